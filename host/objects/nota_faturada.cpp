/*
 * Sets up a widget that works as a container of named parts for the trade-bill prints: queries,
 * the amount-in-words component, a printer and dynamic properties. The constructor creates and
 * names the parts and gives the fixed queries their SQL, but opens none of them. The two bill
 * selects share one column list and differ in how they reach the invoices. A caller positions the
 * invoice query through abrirNotaFiscal and may then read its load list number.
 */
#include "host/objects/nota_faturada.h"

#include "platform/db/query.h"
#include "platform/textprint/text_printer.h"
#include "platform/words/extenso.h"

namespace host {

namespace {
// The columns both trade-bill queries give the print: the title, its invoice
// and the client's address.
const char* const kColunas =
    "select /*PRG# 4490*/ tr.sequencial_titulo_receber, tr.data_emissao, tr.numero_titulo, tr.data_vencimento,\n"
    " tr.valor, %1.nota_saida, cli.razao_social, coalesce(cli.endereco, '') || ' ' || coalesce(cli.numero, '') endereco,\n"
    " cli.cep, cli.cgc, cli.inscricao_estadual, cli.cidade descricao, cli.uf\n";
}  // namespace

QString TF_Nota_Faturada::sqlDuplicatas()
{
    // The argument fills the %1 in the column list, the alias whose invoice number is printed.
    // Here the invoice being selected is also the one that carries the bill.
    return QString::fromLatin1(kColunas).arg(QStringLiteral("nf")) +
           QStringLiteral("from zelvo_mat.nota_saida nf\n"
                          "join zelvo_fin.relacionamento_titulo_receber r on r.sequencial_nota_saida = nf.sequencial_nota_saida\n"
                          "join zelvo_fin.titulo_receber tr on tr.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
                          "join zelvo_fin.cliente cli on cli.codigo_cliente = tr.codigo_cliente\n"
                          "where tr.data_baixa is null");
}

// A distributed load list carries its bills on one of its invoices: the bills
// of every invoice of the list.
QString TF_Nota_Faturada::sqlDuplicatasRomaneio()
{
    // nf is the invoice the added conditions pick and nr each invoice on the same load list. If
    // invoices 10, 11 and 12 share a list and the condition picks 10, the bills of all three come
    // back, each with its own number from nr. Conditions that pick two invoices of one list would
    // return each bill twice. An invoice with a null list number matches nothing.
    return QString::fromLatin1(kColunas).arg(QStringLiteral("nr")) +
           QStringLiteral("from zelvo_mat.nota_saida nf\n"
                          "join zelvo_mat.nota_saida nr on nr.sequencial_romaneio = nf.sequencial_romaneio\n"
                          "join zelvo_fin.relacionamento_titulo_receber r on r.sequencial_nota_saida = nr.sequencial_nota_saida\n"
                          "join zelvo_fin.titulo_receber tr on tr.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
                          "join zelvo_fin.cliente cli on cli.codigo_cliente = tr.codigo_cliente\n"
                          "where tr.data_baixa is null");
}

TF_Nota_Faturada::TF_Nota_Faturada(QWidget* parent, const QString& databaseName) : QWidget(parent)
{
    setObjectName(QStringLiteral("TF_Nota_Faturada"));
    // The parent owns the query, and the object name is what outside code finds it by, so it must
    // match the member's name.
    auto consulta = [&](const char* nome) {
        auto* q = new platform::db::Query(this, databaseName);
        q->setObjectName(QString::fromLatin1(nome));
        return q;
    };
    // Gets no SQL here; its starting text is kept in the SQL_Impressao_Duplicata property below.
    Q_Impressao_Duplicata = consulta("Q_Impressao_Duplicata");
    Q_Impressao_Duplicata_Romaneio = consulta("Q_Impressao_Duplicata_Romaneio");
    Q_Impressao_Duplicata_Romaneio->setSql(sqlDuplicatasRomaneio());
    Q_Nota_Fiscal = consulta("Q_Nota_Fiscal");
    Q_Nota_Fiscal->setSql(QStringLiteral("select /*PRG# 4491*/ nf.sequencial_nota_saida, nf.nota_saida, nf.sequencial_romaneio\n"
                                         "from zelvo_mat.nota_saida nf\n"
                                         "where nf.sequencial_nota_saida = :sequencial_nota_saida"));
    Q_VerificaDistribuicao = consulta("Q_VerificaDistribuicao");
    // A count without grouping gives one row even when nothing matches, so the result to test is
    // QUANTIDADE, not whether a row exists.
    Q_VerificaDistribuicao->setSqlLines({QStringLiteral("SELECT /*PRG#4492*/ COUNT(1) QUANTIDADE"),
                                         QStringLiteral("FROM ZELVO_VEN.ROMANEIO "),
                                         QStringLiteral("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                                         QStringLiteral("AND DISTRIBUIR = 'C'")});
    Q_Titulo_Observacao = consulta("Q_Titulo_Observacao");

    Extenso1 = new platform::words::Extenso(this);
    Extenso1->setObjectName(QStringLiteral("Extenso1"));

    // The continuous trade-bill form: 36 lines of 96 columns at 10 cpi, 6 lpi.
    RDPrintDup = new platform::textprint::TextPrinter(this);
    RDPrintDup->setObjectName(QStringLiteral("RDPrintDup"));
    RDPrintDup->setTamanhoQteLinhas(36);
    RDPrintDup->setTamanhoQteColunas(96);
    RDPrintDup->setFonteTamanhoPadrao(platform::textprint::Fonte::S10cpp);
    RDPrintDup->setTamanhoQteLPP(platform::textprint::LinhasPorPolegada::Seis);
    RDPrintDup->setTitulo(QStringLiteral("Duplicatas"));

    // These names are not declared as Q_PROPERTY, so setProperty creates them on the object.
    // Setting them now gives a reader a typed empty text or false where an absent property would
    // give an invalid QVariant.
    setProperty("SQL_Impressao_Duplicata", sqlDuplicatas());
    setProperty("Texto_Extenso", QString());
    setProperty("Extenso_Linha1", QString());
    setProperty("Extenso_Linha2", QString());
    setProperty("Extenso_Linha3", QString());
    setProperty("Arquivo_Duplicata", QString());
    setProperty("Condicoes_Especiais", QString());
    setProperty("Condicoes_Informadas", false);
}

// The members are children of this widget, so the base class deletes them.
TF_Nota_Faturada::~TF_Nota_Faturada() = default;

void TF_Nota_Faturada::abrirNotaFiscal(qlonglong sequencialNotaSaida)
{
    // Closed first so that the reopened query reads with the new key and not the previous
    // invoice's row. Whether a row was found is left for the caller to check.
    Q_Nota_Fiscal->close();
    Q_Nota_Fiscal->paramByName(QStringLiteral("sequencial_nota_saida")).setInteger(sequencialNotaSaida);
    Q_Nota_Fiscal->open();
}

}  // namespace host
