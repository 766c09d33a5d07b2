/*
 * Builds and runs two cheque prints, receipts and a list of issued cheques with totals per
 * supplier, both from the keys of bank movements. The entry points at the end receive those keys;
 * the receipt one goes through a small print dialog, the list one goes straight to its preview.
 * The prepara functions write and bind the SQL but do not open it, so the caller opens the query
 * before it runs the report. Both queries join two halves, cheques that pay titles and cheques
 * that pay none, under the same column names, which the report fields look up. An empty key list
 * stops either path before SQL is built.
 */
#include "printing/cheque/relatorios.h"

#include <QLineEdit>
#include <QToolButton>

#include "bridge/sessao.h"
#include "platform/db/query.h"
#include "printing/formatos.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/words/extenso.h"
#include "printing/cheque/chaves.h"
#include "printing/cheque/core/meses.h"

using platform::db::Query;
using namespace platform::report;

namespace printing::cheque {

namespace {

QString formata(const QString& picture, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    return ok ? printing::formatFloat(picture, d) : v.toString();
}

// A field's date as "dd/mm/yyyy" (the engines hand dates over as dates or as
// ISO text).
QDate comoData(const QVariant& v)
{
    // A null, or a text in neither known form, ends as an invalid date, which the callers must be
    // ready for.
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    // Ten characters hold the date in both forms, so a time after it is dropped: "2024-03-05
    // 00:00:00" is read as "2024-03-05". The ISO form is tried first, then "05/03/2024".
    const QString s = v.toString();
    QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(s.left(10), QStringLiteral("dd/MM/yyyy"));
    return d;
}

// An invalid date turns into an empty text, so a missing date leaves its column blank.
QString dataTexto(const QVariant& v) { return comoData(v).toString(QStringLiteral("dd/MM/yyyy")); }

// A sum in the prints' number form (the same figures as every amount of the list).
class TotalValor : public Total {
public:
    // Must be set before the band prints, since render formats the running sum with it; soma does
    // so.
    QString pictureValor;
    void render(Report& report, QPointF origin, std::vector<PageItem>& out) override
    {
        // The text is made at the moment of printing, when the sum holds the rows so far. The
        // reset must come after Label::render and after result() is read; done earlier, the footer
        // would print zero.
        text = printing::formatFloat(pictureValor, result());
        Label::render(report, origin, out);
        if (resetAfterPrint) reset();
    }
};

// Adds a right-aligned sum of the VALOR column to a band. The list uses it twice over the same
// rows: with porGrupo the sum starts again after it prints, without it the sum runs to the end.
// Rows of 100 and 50 for one supplier and 30 for the next give footers of 150 and 30 and a final
// total of 180.
TotalValor& soma(Band& b, const QString& nome, QRectF r, const QString& picture, bool porGrupo)
{
    auto& t = b.add<TotalValor>(nome, r);
    t.op = Total::Op::Sum;
    t.totalField = QStringLiteral("VALOR");
    t.pictureValor = picture;
    t.alignment = Qt::AlignRight | Qt::AlignTop;
    t.resetAfterPrint = porGrupo;
    return t;
}

// The bank of a movement as "code - name"; a missing name leaves the code.
const char* const kNomeBanco = "CAST(BANCO.CODIGO_BANCO AS VARCHAR(10)) || ' - ' || COALESCE(BANCO.NOME, '') NOME_BANCO";

}  // namespace

// Writes the place and date line of a receipt, with the city in capitals and the month in words.
QString dataDoRecibo(const QString& cidade, const QDate& data)
{
    // The parts are cut from fixed positions of the text: in "05/03/2024" the day is at 0, the
    // month at 3 and the year at 6, so the month name is asked for with 3. The cuts depend on this
    // exact format, and an invalid date gives an empty text and month 0.
    const QString d = data.toString(QStringLiteral("dd/MM/yyyy"));
    return cidade.toUpper() + QStringLiteral(", ") + d.mid(0, 2) + QStringLiteral(" de ") +
           NomeMesMaiusculo(d.mid(3, 2).toInt()) + QStringLiteral(" de ") + d.mid(6, 4);
}

// Prepares the receipt rows of the given movements, limited to one account and one company. A
// cheque that pays titles gives one row per payee description, with the payments summed: two
// titles of 600 and 400 with the same description and supplier data make one row with
// VALOR_LIQUIDO 1000. Titles of different payees give separate rows, hence separate receipts.
// chaves must not be empty, which the caller checks.
void preparaConsultaRecibo(Query& q, const std::vector<qlonglong>& chaves, qlonglong conta, qlonglong empresa,
                           bool exigeBanco)
{
    // The same list of markers goes into both halves, and its length must match the keys bound at
    // the end.
    const QString in = marcadoresIn(int(chaves.size()));
    QStringList s;
    // Cheques that pay titles: one row per movement and payee description.
    s << QStringLiteral("SELECT MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO,")
      << QStringLiteral("       MOVIMENTO_BANCARIO.CODIGO_ESPECIE_MOVIMENTO,")
      << QStringLiteral("       MOVIMENTO_BANCARIO.DOCUMENTO,")
      << QStringLiteral("       MOVIMENTO_BANCARIO.DATA,")
      << QStringLiteral("       SUM(PAGAMENTO_TITULO.VALOR_BRUTO) VALOR_BRUTO,")
      << QStringLiteral("       SUM(PAGAMENTO_TITULO.ACRESCIMO1) ACRESCIMO1,")
      << QStringLiteral("       SUM(PAGAMENTO_TITULO.ACRESCIMO2) ACRESCIMO2,")
      << QStringLiteral("       SUM(PAGAMENTO_TITULO.DESCONTO1) DESCONTO1,")
      << QStringLiteral("       SUM(PAGAMENTO_TITULO.DESCONTO2) DESCONTO2,")
      << QStringLiteral("       SUM(PAGAMENTO_TITULO.VALOR_LIQUIDO) VALOR_LIQUIDO,")
      << QStringLiteral("       MOVIMENTO_BANCARIO.VALOR LIQUIDO,")
      << QStringLiteral("       DESCRICAO_TITULO(PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR) RAZAO_SOCIAL, ")
      << QStringLiteral("       COALESCE(FORNECEDOR.ENDERECO, '') ||' '|| COALESCE(FORNECEDOR.NUMERO, '') ENDERECO,")
      << QStringLiteral("       FORNECEDOR.UF,")
      << QStringLiteral("       FORNECEDOR.CIDADE,")
      << QStringLiteral("       FORNECEDOR.CGC,")
      << QStringLiteral("       EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,")
      << QStringLiteral("       EMPRESA.CIDADE CIDADE_EMPRESA,")
      << QStringLiteral("       F_TITULOS_PAGOS_CHEQUE(MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO) RELACAO_TITULOS, ")
      << QStringLiteral("       ") + QString::fromLatin1(kNomeBanco)
      << QStringLiteral("FROM ZELVO_FIN.MOVIMENTO_BANCARIO MOVIMENTO_BANCARIO")
      << QStringLiteral("JOIN ZELVO_FIN.PAGAMENTO_TITULO PAGAMENTO_TITULO")
      << QStringLiteral("  ON PAGAMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO = MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO")
      << QStringLiteral("JOIN ZELVO_FIN.TITULO_PAGAR TITULO_PAGAR")
      << QStringLiteral("  ON TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR = PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("LEFT JOIN ZELVO_MAT.FORNECEDOR FORNECEDOR ON FORNECEDOR.CODIGO_FORNECEDOR = TITULO_PAGAR.CODIGO_FORNECEDOR")
      << QStringLiteral("LEFT JOIN ZELVO_FIS.CONTA_CONTABIL ACRESCIMO_1")
      << QStringLiteral("  ON ACRESCIMO_1.CODIGO_CONTA_CONTABIL = PAGAMENTO_TITULO.CODIGO_CONTA_ACRESCIMO1")
      << QStringLiteral("LEFT JOIN ZELVO_FIS.CONTA_CONTABIL ACRESCIMO_2")
      << QStringLiteral("  ON ACRESCIMO_2.CODIGO_CONTA_CONTABIL = PAGAMENTO_TITULO.CODIGO_CONTA_ACRESCIMO2")
      << QStringLiteral("LEFT JOIN ZELVO_FIS.CONTA_CONTABIL DESCONTO_1")
      << QStringLiteral("  ON DESCONTO_1.CODIGO_CONTA_CONTABIL = PAGAMENTO_TITULO.CODIGO_CONTA_DESCONTO1")
      << QStringLiteral("LEFT JOIN ZELVO_FIS.CONTA_CONTABIL DESCONTO_2")
      << QStringLiteral("  ON DESCONTO_2.CODIGO_CONTA_CONTABIL = PAGAMENTO_TITULO.CODIGO_CONTA_DESCONTO2")
      << QStringLiteral("JOIN ZELVO_FIS.EMPRESA EMPRESA ON EMPRESA.CODIGO_EMPRESA = TITULO_PAGAR.CODIGO_EMPRESA")
      << QStringLiteral("JOIN ZELVO_FIN.ESPECIE_TITULO ESPECIE_TITULO ON ESPECIE_TITULO.CODIGO_ESPECIE = TITULO_PAGAR.CODIGO_ESPECIE")
      << QStringLiteral("JOIN ZELVO_FIN.CONTA_CORRENTE CONTA_CORRENTE")
      << QStringLiteral("  ON CONTA_CORRENTE.SEQUENCIAL_CONTA_CORRENTE = MOVIMENTO_BANCARIO.SEQUENCIAL_CONTA_CORRENTE")
      << QStringLiteral("JOIN ZELVO_FIN.AGENCIA AGENCIA ON AGENCIA.SEQUENCIAL_AGENCIA = CONTA_CORRENTE.SEQUENCIAL_AGENCIA")
      << QStringLiteral("JOIN ZELVO_FIN.BANCO BANCO ON BANCO.CODIGO_BANCO = AGENCIA.CODIGO_BANCO")
      << QStringLiteral("WHERE 1 = 1");
    // This condition stands in the first half alone. Title payments whose title has no bank drop
    // out of the sums, and a cheque whose titles all lack one gives no row, because the second
    // half leaves out cheques that pay a title.
    if (exigeBanco) s << QStringLiteral("AND TITULO_PAGAR.CODIGO_BANCO IS not NULL");
    // Titles of origin 'F' pass whatever their kind; the others pass unless their kind is 'REC'. A
    // null origin meets neither side and is left out. In the second half NOT EXISTS keeps cheques
    // with title payments from appearing again, the CASTs give the empty columns a type that can
    // be united with the first half, and EMPRESA, which has no join there, is held to one row by
    // its code. The final ORDER BY sorts the united rows by output column names.
    s << QStringLiteral("AND ((ESPECIE_TITULO.CODIGO_ESPECIE <> 'REC' AND TITULO_PAGAR.ORIGEM <> 'F') OR "
                        "(TITULO_PAGAR.ORIGEM = 'F'))")
      << QStringLiteral("AND TITULO_PAGAR.codigo_empresa = :empresa")
      << QStringLiteral("AND MOVIMENTO_BANCARIO.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAl_conta_corrente")
      << QStringLiteral("AND MOVIMENTO_BANCARIO.SEQUENCIAL_movimento_bancario in ") + in
      << QStringLiteral("GROUP BY MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO,")
      << QStringLiteral("         MOVIMENTO_BANCARIO.CODIGO_ESPECIE_MOVIMENTO, MOVIMENTO_BANCARIO.DOCUMENTO,")
      << QStringLiteral("         MOVIMENTO_BANCARIO.DATA, MOVIMENTO_BANCARIO.VALOR,")
      << QStringLiteral("         DESCRICAO_TITULO(PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR),")
      << QStringLiteral("         FORNECEDOR.ENDERECO, FORNECEDOR.NUMERO, FORNECEDOR.UF, FORNECEDOR.CIDADE, FORNECEDOR.CGC,")
      << QStringLiteral("         EMPRESA.RAZAO_SOCIAL, EMPRESA.CIDADE, BANCO.CODIGO_BANCO, BANCO.NOME")
      << QStringLiteral("UNION ALL")
      // Cheques that pay no title (a commitment): the payee is the nominal.
      << QStringLiteral("SELECT MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO,")
      << QStringLiteral("       MOVIMENTO_BANCARIO.CODIGO_ESPECIE_MOVIMENTO,")
      << QStringLiteral("       MOVIMENTO_BANCARIO.DOCUMENTO,")
      << QStringLiteral("       MOVIMENTO_BANCARIO.DATA,")
      << QStringLiteral("       MOVIMENTO_BANCARIO.VALOR VALOR_BRUTO,")
      << QStringLiteral("       0 ACRESCIMO1,")
      << QStringLiteral("       0 ACRESCIMO2,")
      << QStringLiteral("       0 DESCONTO1,")
      << QStringLiteral("       0 DESCONTO2,")
      << QStringLiteral("       MOVIMENTO_BANCARIO.VALOR VALOR_LIQUIDO,")
      << QStringLiteral("       MOVIMENTO_BANCARIO.VALOR LIQUIDO,")
      << QStringLiteral("       MOVIMENTO_BANCARIO.NOMINAL RAZAO_SOCIAL, ")
      << QStringLiteral("       CAST(NULL AS VARCHAR(71)) ENDERECO,")
      << QStringLiteral("       CAST(NULL AS VARCHAR(2)) UF,")
      << QStringLiteral("       CAST(NULL AS VARCHAR(40)) CIDADE,")
      << QStringLiteral("       CAST(NULL AS VARCHAR(18)) CGC,")
      << QStringLiteral("       EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,")
      << QStringLiteral("       EMPRESA.CIDADE CIDADE_EMPRESA,")
      << QStringLiteral("       F_TITULOS_PAGOS_CHEQUE(MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO) RELACAO_TITULOS, ")
      << QStringLiteral("       ") + QString::fromLatin1(kNomeBanco)
      << QStringLiteral("FROM ZELVO_FIN.MOVIMENTO_BANCARIO MOVIMENTO_BANCARIO, ZELVO_FIS.EMPRESA EMPRESA,")
      << QStringLiteral("     ZELVO_FIN.CONTA_CORRENTE CONTA_CORRENTE, ZELVO_FIN.AGENCIA AGENCIA, ZELVO_FIN.BANCO BANCO")
      << QStringLiteral("WHERE CONTA_CORRENTE.SEQUENCIAL_CONTA_CORRENTE = MOVIMENTO_BANCARIO.SEQUENCIAL_CONTA_CORRENTE")
      << QStringLiteral("AND AGENCIA.SEQUENCIAL_AGENCIA = CONTA_CORRENTE.SEQUENCIAL_AGENCIA")
      << QStringLiteral("AND BANCO.CODIGO_BANCO = AGENCIA.CODIGO_BANCO")
      << QStringLiteral("AND MOVIMENTO_BANCARIO.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAl_conta_corrente")
      << QStringLiteral("AND EMPRESA.CODIGO_EMPRESA = :empresa")
      << QStringLiteral("AND MOVIMENTO_BANCARIO.SEQUENCIAL_movimento_bancario in ") + in
      << QStringLiteral("AND NOT EXISTS (SELECT P.VALOR_LIQUIDO FROM ZELVO_FIN.PAGAMENTO_TITULO P ")
      << QStringLiteral("WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO ")
      << QStringLiteral("AND P.SEQUENCIAL_TITULO_PAGAR > 0 ) ")
      << QStringLiteral("ORDER BY DOCUMENTO, DATA, SEQUENCIAL_MOVIMENTO_BANCARIO, RAZAO_SOCIAL");
    // The query is closed before its text is replaced, so the function can be called again on a
    // query that has already run. Values are bound after the SQL is set, since the parameters
    // belong to that text; each name occurs in both halves and is set once.
    q.close();
    q.setSqlLines(s);
    q.paramByName(QStringLiteral("empresa")).setInteger(empresa);
    q.paramByName(QStringLiteral("SEQUENCIAl_conta_corrente")).setInteger(conta);
    vinculaChaves(q, chaves);
}

// Prepares the list with one row per title payment, not per cheque, so a cheque that pays three
// titles fills three lines, each with its own net value. The payee is the title's supplier, or its
// client when it has no supplier. A cheque without titles gives one line with its nominal, its own
// value and 0 as the supplier code. Account and company are not filtered here: the keys alone
// decide what is listed.
void preparaConsultaRelacao(Query& q, const std::vector<qlonglong>& chaves)
{
    // Both halves use this marker list, so a change in how keys are passed has to reach both. The
    // ORDER BY below also matters to the layout: the report groups on Codigo_Fornecedor, and
    // sorting by it within the date keeps one supplier's rows of a day together under one heading
    // and one subtotal.
    const QString in = marcadoresIn(int(chaves.size()));
    QStringList s;
    s << QStringLiteral("SELECT movimento.documento, ")
      << QStringLiteral("       CASE WHEN Titulo.codigo_cliente IS NULL THEN Fornecedor.Codigo_Conta_Contabil")
      << QStringLiteral("            ELSE Cliente.Codigo_conta_contabil END Codigo_conta_contabil, ")
      << QStringLiteral("       CASE WHEN Titulo.Codigo_Fornecedor IS NULL THEN Cliente.razao_social")
      << QStringLiteral("            ELSE Fornecedor.Razao_Social END RAZAO_SOCIAL_FORNECEDOR, ")
      << QStringLiteral("       CASE WHEN Titulo.Codigo_Fornecedor IS NULL THEN Titulo.codigo_cliente")
      << QStringLiteral("            ELSE Titulo.Codigo_Fornecedor END Codigo_Fornecedor, ")
      << QStringLiteral("       movimento.nominal, ")
      << QStringLiteral("       Pagamento.Valor_Liquido valor, ")
      << QStringLiteral("       Titulo.Sequencial_Titulo_Pagar, ")
      << QStringLiteral("       Titulo.Numero_Titulo, ")
      << QStringLiteral("       Titulo.Numero_Titulo_Banco, ")
      << QStringLiteral("       Titulo.Data_Vencimento, ")
      << QStringLiteral("       Movimento.Data ")
      << QStringLiteral("FROM ZELVO_FIN.Movimento_Bancario Movimento")
      << QStringLiteral("JOIN ZELVO_FIN.Pagamento_Titulo Pagamento")
      << QStringLiteral("  ON Pagamento.Sequencial_Movimento_Bancario = Movimento.Sequencial_Movimento_Bancario")
      << QStringLiteral("JOIN ZELVO_FIN.Titulo_Pagar Titulo ON Titulo.Sequencial_Titulo_Pagar = Pagamento.Sequencial_Titulo_Pagar")
      << QStringLiteral("LEFT JOIN ZELVO_MAT.Fornecedor Fornecedor ON Fornecedor.Codigo_Fornecedor = Titulo.Codigo_Fornecedor")
      << QStringLiteral("LEFT JOIN ZELVO_FIN.cliente Cliente ON Cliente.Codigo_Cliente = Titulo.Codigo_Cliente")
      << QStringLiteral("WHERE MOVIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO IN ") + in + u' '
      << QStringLiteral("UNION ALL ")
      << QStringLiteral("SELECT Movimento.documento, ")
      << QStringLiteral("       0 Codigo_Conta_Contabil, ")
      << QStringLiteral("       Movimento.Nominal RAZAO_SOCIAL_FORNECEDOR, ")
      << QStringLiteral("       0 Codigo_Fornecedor, ")
      << QStringLiteral("       Movimento.nominal, ")
      << QStringLiteral("       movimento.Valor valor, ")
      << QStringLiteral("       0 Sequencial_Titulo_Pagar, ")
      << QStringLiteral("       CAST(NULL AS VARCHAR(20)) Numero_Titulo, ")
      << QStringLiteral("       CAST(NULL AS VARCHAR(20)) Numero_Titulo_Banco, ")
      << QStringLiteral("       CAST(NULL AS DATE) Data_Vencimento, ")
      << QStringLiteral("       Movimento.Data ")
      << QStringLiteral("FROM ZELVO_FIN.Movimento_Bancario Movimento")
      << QStringLiteral("WHERE NOT EXISTS (SELECT P.Valor_Liquido FROM ZELVO_FIN.Pagamento_Titulo P ")
      << QStringLiteral("                  WHERE P.Sequencial_Movimento_Bancario = Movimento.Sequencial_Movimento_Bancario")
      << QStringLiteral("                  AND P.Sequencial_Titulo_Pagar > 0 )")
      << QStringLiteral("   AND MOVIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO IN ") + in + u' '
      << QStringLiteral("ORDER BY Data, Codigo_Fornecedor, Documento, Nominal, Sequencial_Titulo_Pagar ");
    // Same order as for the receipts: close, set the text, then bind the keys to its markers.
    q.close();
    q.setSqlLines(s);
    vinculaChaves(q, chaves);
}

}  // namespace printing::cheque

using namespace printing::cheque;

// ---------------------------------------------------------------- receipt report

TF_Recibo_Cheque::TF_Recibo_Cheque()
    : consulta_(std::make_unique<Query>()), extenso_(std::make_unique<platform::words::Extenso>())
{
    // consulta_ and extenso_ own the objects; these pointers only lend them to the callers and
    // handlers, and must not be deleted or kept longer than the report.
    Q_Recibo = consulta_.get();
    Q_Recibo->setObjectName(QStringLiteral("Q_Recibo"));
    Extenso1 = extenso_.get();
    title = QStringLiteral("Recibos de Cheques");
    page.size = QPageSize::A4;
    page.orientation = QPageLayout::Portrait;
    options.firstPageHeader = true;
    options.lastPageFooter = true;
    // A selection whose query finds no row gives no page, rather than a receipt with blank fields.
    options.printIfEmpty = false;
    font = reportFont(QStringLiteral("Courier New"), 9);
    setQuery(*Q_Recibo);

    const QString valor = QStringLiteral("##,###,##0.00");
    // The picture is captured by value because the function is stored in the fields and called
    // long after this constructor has returned.
    auto money = [valor](const QVariant& v) { return formata(valor, v); };
    // One band is one whole receipt, so a query row becomes a receipt. Positions are in
    // millimetres on a width of 190, and at a height of 128 at most two receipts fit on an A4 page
    // of 297.
    QRBand1 = &addBand(BandKind::Detail, 128, QStringLiteral("QRBand1"));
    Band& b = *QRBand1;
    Label& titulo = b.addLabel(QStringLiteral("QRLabel5"), {0, 0, 60, 9}, QStringLiteral("R E C I B O"));
    titulo.font = reportFont(QStringLiteral("Arial"), 16, true);
    QFont negrito = reportFont(QStringLiteral("Courier New"), 9, true);
    b.addLabel(QStringLiteral("QRLabel6"), {62, 3, 42, 5}, QStringLiteral("NUMERO DO CHEQUE:")).font = negrito;
    b.addField(QStringLiteral("QRDBText1"), {104, 3, 24, 5}, QStringLiteral("DOCUMENTO")).font = negrito;
    b.addLabel(QStringLiteral("QRLabel7"), {128, 3, 15, 5}, QStringLiteral("Banco: ")).font = negrito;
    b.addField(QStringLiteral("QRDBText2"), {143, 3, 47, 5}, QStringLiteral("NOME_BANCO")).font = negrito;
    b.addLine(QStringLiteral("QRShape1"), {0, 10, 190, 1});
    const struct {
        const char* rotulo;
        const char* campo;
    } valores[] = {{"VALOR............... R$", "VALOR_BRUTO"}, {"ACRÉSCIMOS.......... R$", "ACRESCIMO1"},
                   {".....................R$", "ACRESCIMO2"},  {"DESCONTOS........... R$", "DESCONTO1"},
                   {".....................R$", "DESCONTO2"},   {"LÍQUIDO............. R$", "VALOR_LIQUIDO"}};
    // Six rows, 5 apart, start at 13, 18, 23, 28, 33 and 38, so the last ends at 43, just above
    // the line drawn at 45. A seventh row would need everything below it moved down.
    double y = 13;
    int n = 10;
    for (const auto& v : valores) {
        b.addLabel(QStringLiteral("QRLabel%1").arg(n++), {0, y, 55, 5}, QString::fromUtf8(v.rotulo));
        Label& f = b.addField(QStringLiteral("QRDBText%1").arg(n++), {55, y, 35, 5}, QString::fromLatin1(v.campo),
                              Qt::AlignRight | Qt::AlignTop);
        f.format = money;
        y += 5;
    }
    b.addLine(QStringLiteral("QRShape2"), {0, 45, 190, 1});
    // Left empty here, as are QRRichText1 and QRLabel4: their texts depend on the row and are
    // filled in by QRBand1BeforePrint.
    QRLabel1 = &b.addLabel(QStringLiteral("QRLabel1"), {0, 49, 190, 5}, QString());
    b.addLabel(QStringLiteral("QRLabel2"), {0, 56, 40, 5}, QString::fromUtf8("A Importância de :"));
    QRRichText1 = &b.addMemo(QStringLiteral("QRRichText1"), {40, 56, 150, 10});
    QRRichText1->font = font;
    b.addLabel(QStringLiteral("QRLabel3"), {0, 68, 25, 5}, QStringLiteral("Referente a:"));
    Memo& relacao = b.addMemo(QStringLiteral("QRDBRichText1"), {25, 68, 165, 10});
    relacao.field = QStringLiteral("RELACAO_TITULOS");
    relacao.font = font;
    QRLabel4 = &b.addLabel(QStringLiteral("QRLabel4"), {95, 84, 95, 5}, QString());
    b.addLine(QStringLiteral("QRShape3"), {95, 100, 95, 1});
    b.addField(QStringLiteral("QRDBText20"), {95, 102, 95, 5}, QStringLiteral("RAZAO_SOCIAL"));
    b.addField(QStringLiteral("QRDBText21"), {95, 107, 95, 5}, QStringLiteral("ENDERECO"));
    b.addField(QStringLiteral("QRDBText22"), {95, 112, 70, 5}, QStringLiteral("CIDADE"));
    b.addField(QStringLiteral("QRDBText23"), {167, 112, 23, 5}, QStringLiteral("UF"));
    b.addLabel(QStringLiteral("QRLabel24"), {95, 117, 20, 5}, QStringLiteral("CNPJ/CPF"));
    b.addField(QStringLiteral("QRDBText24"), {115, 117, 75, 5}, QStringLiteral("CGC"));

    // The handlers hold this, which is sound because they are stored in the report and its own
    // band. The first runs once for the report and the second before each receipt.
    beforePrint = [this](Report&) { F_Recibo_ChequeBeforePrint(); };
    QRBand1->beforePrint = [this](Band&, bool&) { QRBand1BeforePrint(); };
}

// Defined here, where Query and Extenso are complete types, as the unique_ptr members need in
// order to delete them.
TF_Recibo_Cheque::~TF_Recibo_Cheque() = default;

// Reads the rows again at the start of a run, from the first one. The SQL and its parameters must
// already be in place, since nothing here sets them.
void TF_Recibo_Cheque::F_Recibo_ChequeBeforePrint()
{
    Q_Recibo->close();
    Q_Recibo->open();
}

// Fills the texts that no single field can supply, from the row about to be printed.
void TF_Recibo_Cheque::QRBand1BeforePrint()
{
    QRLabel1->text = QStringLiteral("Recebemos de ") + value(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).toString().toUpper();
    // The value has to be set before Texto is asked for the words. It comes from LIQUIDO, the
    // movement's own value, and a null counts as 0.
    Extenso1->setValor(value(QStringLiteral("LIQUIDO")).toString().toDouble());
    QRRichText1->setText(Extenso1->Texto().toUpper());
    // The receipt carries the date of the movement, not the day it is printed, and the city of the
    // company, not of the payee.
    QRLabel4->text = dataDoRecibo(value(QStringLiteral("CIDADE_EMPRESA")).toString(),
                                  comoData(value(QStringLiteral("DATA"))));
}

// ---------------------------------------------------------------- receipt print dialog

TF_Relatorio_Recibo::TF_Relatorio_Recibo(QWidget* pai, printing::cheque::SelecaoRecibo selecao)
    : TF_Print_Form(pai), selecao_(std::move(selecao))
{
    // The selection is kept as the dialog's own copy, and is turned into a query only when a
    // button is pressed.
    setObjectName(QStringLiteral("F_Relatorio_Recibo"));
    setWindowTitle(QString::fromUtf8("Impressão de Recibos"));
    resize(360, 80);
}

void TF_Relatorio_Recibo::FormShow()
{
    TF_Print_Form::FormShow();
    // Set after the base class has run, so both buttons end up enabled whatever state it left them
    // in.
    B_Visualiza->setEnabled(true);
    B_Imprime->setEnabled(true);
}

// Shares the print handler; the sender is passed on because it is what tells a preview from a
// print.
void TF_Relatorio_Recibo::B_VisualizaClick(QObject* sender) { B_ImprimeClick(sender); }

// Prints or previews the receipts. The report is built anew on each click, so a preview followed
// by a print runs the query again.
void TF_Relatorio_Recibo::B_ImprimeClick(QObject* sender)
{
    TF_Print_Form::B_ImprimeClick(sender);
    // Just the print button counts as printing; a call with another sender, or none, leads to the
    // preview.
    const bool imprime = sender == B_Imprime;
    PrintOptions impressora;
    if (imprime) {
        const auto escolha = platform::ui::choosePrinter(QString::fromUtf8("Impressão de Recibos"), false, 1, 1, this);
        // Cancelling the printer choice ends here, before the database is read; the dialog stays
        // open for another try.
        if (!escolha) return;
        impressora.printerName = escolha->printerName;
        impressora.copies = escolha->copies;
    }
    // The report lives on the stack, so print and preview must be done with it before this method
    // returns.
    TF_Recibo_Cheque recibo;
    if (selecao_.chaves.empty()) return;
    // Titles without a bank are left out only when the setting is exactly 1; a setting that is
    // missing or has another value keeps them.
    const QVariant exige = LeConfiguracao(QStringLiteral("obrigatorio_banco_pagar"));
    preparaConsultaRecibo(*recibo.Q_Recibo, selecao_.chaves, selecao_.conta, EmpresaAtual().toLongLong(),
                          !exige.isNull() && exige.toInt() == 1);
    // The report's own beforePrint closes this query and opens it again, with the same SQL and
    // values.
    recibo.Q_Recibo->open();
    if (imprime) recibo.print(impressora);
    else recibo.preview(this);
}

// ---------------------------------------------------------------- list of issued cheques

TF_Rel_Cheque_Emitido::TF_Rel_Cheque_Emitido(QWidget* parent)
    : TF_Relatorio_Default(parent), consulta_(std::make_unique<Query>())
{
    // A borrowed pointer to the query owned by consulta_, through which the entry point sets the
    // SQL. The bands and labels used below without being created come from the base class, so this
    // body adjusts them and adds its own.
    Q_Relatorio = consulta_.get();
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    title = QString::fromUtf8("Relação Cheques Emitidos");
    page.size = QPageSize::Letter;
    options.firstPageHeader = true;
    QRBand4->enabled = false;   // no page footer
    QRLabel1->text = QString::fromUtf8("Relação Cheques Emitidos");
    setQuery(*Q_Relatorio);

    // The right edge for the lines, the title and the totals. The last column, at 172 and 24 wide,
    // ends exactly here.
    const double w = 196;   // Letter width inside the margins
    // Makes room for the column headings at 26 and the line under them at 31, which the header
    // must hold together with the title and the bank.
    QRBand2->height = 34;
    QRLabel1->rect.setWidth(w - 45);
    QRShape1->rect.setWidth(w);
    QRLabel2 = &QRBand2->addLabel(QStringLiteral("QRLabel2"), {45, 12, w - 45, 5}, QStringLiteral("Banco: "));
    // Position and width of each heading. The detail fields further down repeat these figures, so
    // a column that is moved or widened has to be changed in both places to stay under its
    // heading.
    const struct {
        const char* texto;
        double x, largura;
        bool direita;
    } colunas[] = {{"Cta. Contabil", 0, 22, true}, {"No. Título", 24, 26, false}, {"No. Tit. Banco", 52, 28, false},
                   {"Data", 82, 20, false},         {"Cheque", 104, 18, false},   {"Favorecido", 124, 48, false},
                   {"Valor", 172, 24, true}};
    int n = 10;
    for (const auto& c : colunas)
        QRBand2->addLabel(QStringLiteral("QRLabel%1").arg(n++), {c.x, 26, c.largura, 5}, QString::fromUtf8(c.texto),
                          c.direita ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    QRBand2->addLine(QStringLiteral("QRShape3"), {0, 31, w, 1});
    QRBand2->beforePrint = [this](Band&, bool&) { QRBand2BeforePrint(); };

    // A new group opens when the supplier code differs from the row before, so it relies on the
    // order of the query.
    Band& grupo = addBand(BandKind::GroupHeader, 6, QStringLiteral("QRGroup1"));
    grupo.groupField = QStringLiteral("CODIGO_FORNECEDOR");
    grupo.addLabel(QStringLiteral("QRLabel20"), {0, 1, 22, 5}, QStringLiteral("Fornecedor"));
    grupo.addField(QStringLiteral("QRDBText20"), {24, 1, w - 24, 5}, QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));

    Band& detalhe = addBand(BandKind::Detail, 5, QStringLiteral("QRBand3"));
    detalhe.addField(QStringLiteral("QRDBText1"), {0, 0, 22, 5}, QStringLiteral("CODIGO_CONTA_CONTABIL"),
                     Qt::AlignRight | Qt::AlignTop);
    detalhe.addField(QStringLiteral("QRDBText2"), {24, 0, 26, 5}, QStringLiteral("NUMERO_TITULO"));
    detalhe.addField(QStringLiteral("QRDBText3"), {52, 0, 28, 5}, QStringLiteral("NUMERO_TITULO_BANCO"));
    // DATA is the date of the movement; dataTexto accepts it as a date or as text, depending on
    // what the engine delivers.
    detalhe.addField(QStringLiteral("QRDBText4"), {82, 0, 20, 5}, QStringLiteral("DATA")).format = dataTexto;
    detalhe.addField(QStringLiteral("QRDBText5"), {104, 0, 18, 5}, QStringLiteral("DOCUMENTO"));
    detalhe.addField(QStringLiteral("QRDBText6"), {124, 0, 48, 5}, QStringLiteral("NOMINAL"));
    const QString picture = QStringLiteral("###,###,##0.00");
    detalhe.addField(QStringLiteral("QRDBText7"), {172, 0, 24, 5}, QStringLiteral("VALOR"), Qt::AlignRight | Qt::AlignTop)
        .format = [picture](const QVariant& v) { return formata(picture, v); };

    Band& rodape = addBand(BandKind::GroupFooter, 7, QStringLiteral("QRBand5"));
    // Ties the footer to this group, so that the subtotal closes each supplier before the next
    // heading.
    grupo.groupFooter = &rodape;
    rodape.addLine(QStringLiteral("QRShape4"), {150, 0, w - 150, 1});
    // The subtotal resets once printed; without that, the next supplier's footer would include
    // this one's amounts.
    soma(rodape, QStringLiteral("QRExpr1"), {150, 1.5, w - 150, 5}, picture, true);

    Band& resumo = addBand(BandKind::Summary, 8, QStringLiteral("QRBand6"));
    resumo.addLine(QStringLiteral("QRShape5"), {0, 0, w, 1});
    // This total is not reset by the groups, so it covers the whole list.
    soma(resumo, QStringLiteral("QRExpr2"), {150, 2, w - 150, 5}, picture, false);
}

// Here too the owned query must be a complete type when it is deleted.
TF_Rel_Cheque_Emitido::~TF_Rel_Cheque_Emitido() = default;

// Composed when the header prints, because nomeBanco is set after the constructor has run; it must
// be set before the preview starts.
void TF_Rel_Cheque_Emitido::QRBand2BeforePrint() { QRLabel2->text = QStringLiteral("Banco: ") + nomeBanco; }

// ---------------------------------------------------------------- the dialog's entry points

namespace printing::cheque {

// Opens the receipt dialog and returns when the user closes it. An empty selection still shows the
// dialog, but its buttons then produce nothing.
void mostraRelatorioRecibo(QWidget* pai, const SelecaoRecibo& selecao)
{
    TF_Relatorio_Recibo recibo(pai, selecao);
    recibo.exec();
}

// Shows the list of issued cheques for the given movements; nomeBanco is used for the heading
// alone and does not filter the rows.
void mostraRelacaoChequesEmitidos(QWidget* pai, const std::vector<qlonglong>& chaves, const QString& nomeBanco)
{
    // Without keys the IN list would have no values, so the user gets a message and no query is
    // built.
    if (chaves.empty()) {
        platform::ui::information(QString::fromUtf8("Não há cheques para a relação de cheques emitidos."), {}, pai);
        return;
    }
    TF_Rel_Cheque_Emitido relacao(pai);
    relacao.nomeBanco = nomeBanco;
    preparaConsultaRelacao(*relacao.Q_Relatorio, chaves);
    relacao.Q_Relatorio->open();
    relacao.font = reportFont(QStringLiteral("Arial"), 8);
    // Brings the labels to 8 points after the constructor has created them, keeping their family
    // and weight. The cast passes over lines and other elements that are not labels, takes in the
    // totals, which derive from Label, and the title QRLabel1 keeps its own size.
    for (const auto& b : relacao.bands())
        for (const auto& e : b->elements())
            if (auto* l = dynamic_cast<Label*>(e.get()); l && e.get() != relacao.QRLabel1) l->font.setPointSizeF(8);
    // Comes last, since the heading, the rows and the fonts must be settled before pages are laid
    // out.
    relacao.Preview();
}

}  // namespace printing::cheque
