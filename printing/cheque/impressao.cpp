// The cheque dialog's prints on its own printer component: faces (numbering
// the movements), backs, and the copies file "Cheque.txt".
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QSaveFile>
#include <stdexcept>

#include "bridge/sessao.h"
#include "platform/text/texto.h"
#include "platform/db/query.h"
#include "printing/formatos.h"
#include "platform/textprint/saida.h"
#include "platform/textprint/text_printer.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "printing/cheque/companheiros.h"
#include "printing/cheque/impressao_cheque_olvenza.h"
#include "printing/cheque/core/copias.h"
#include "printing/cheque/core/extenso_cheque.h"
#include "printing/cheque/core/faces.h"
#include "printing/cheque/core/leiaute.h"
#include "printing/cheque/core/versos.h"

using platform::db::Query;
using namespace printing::cheque;

namespace {

int inteiro(Query& q, const char* campo) { return int(q.fieldByName(QString::fromLatin1(campo)).asInteger()); }

QString texto(Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); }

// A cheque of the work table.
struct LinhaTrabalho {
    QString documento;
    QString nominal;
    double valor = 0;
    QDate data;
};

// Reads the work row of one movement for imprimeFaces and imprimeCopias. A key with no row gives
// the defaults, amount 0 and an invalid date, and is not reported here.
LinhaTrabalho linhaTrabalho(qlonglong chave)
{
    Query q;
    q.setSql(QStringLiteral("SELECT documento, nominal, valor, data FROM work_cheque\n"
                            "WHERE sequencial_movimento_bancario = :sequencial"));
    q.paramByName(QStringLiteral("sequencial")).setInteger(chave);
    q.open();
    LinhaTrabalho l;
    if (q.isEmpty()) return l;
    l.documento = texto(q, "documento");
    l.nominal = texto(q, "nominal");
    l.valor = q.fieldByName(QStringLiteral("valor")).asFloat();
    l.data = q.fieldByName(QStringLiteral("data")).asDate();
    return l;
}

// City of the current company, for the faces. It is the same for the whole run, so imprimeFaces
// reads it once before its loop; no company row gives a null text.
QString cidadeDaEmpresa()
{
    Query q;
    q.setSql(QStringLiteral("SELECT cidade FROM ZELVO_FIS.Empresa WHERE codigo_empresa = :empresa"));
    q.paramByName(QStringLiteral("empresa")).setInteger(EmpresaAtual().toLongLong());
    q.open();
    return q.isEmpty() ? QString() : texto(q, "cidade");
}

}  // namespace

LeiauteCheque TF_Impressao_Cheque_Olvenza::leiauteDoBanco()
{
    // Closed first, so that the open below runs the query again for the bank now in the field, not
    // for the one of an earlier print.
    TB_Banco->close();
    TB_Banco->paramByName(QStringLiteral("banco")).setInteger(AdrockSpinEdit1->value());
    TB_Banco->open();
    // Printing with another bank's layout would waste the forms: an unknown
    // bank is refused.
    if (TB_Banco->isEmpty()) platform::ui::stopWithError(QStringLiteral("Banco Inexistente !"));
    LeiauteCheque l;
    l.codigoBanco = inteiro(*TB_Banco, "codigo_banco");
    l.quantidadeLinhas = inteiro(*TB_Banco, "quantidade_linhas");
    l.largura = inteiro(*TB_Banco, "largura");
    l.quantidadeCheques = inteiro(*TB_Banco, "quantidade_cheques");
    l.oitavos = inteiro(*TB_Banco, "impressao_oitavos") == 1;
    l.valor = {inteiro(*TB_Banco, "linha_valor"), inteiro(*TB_Banco, "coluna_valor")};
    l.extenso1 = {inteiro(*TB_Banco, "linha_extenso1"), inteiro(*TB_Banco, "coluna_extenso1")};
    l.extenso2 = {inteiro(*TB_Banco, "linha_extenso2"), inteiro(*TB_Banco, "coluna_extenso2")};
    l.nominal = {inteiro(*TB_Banco, "linha_nominal"), inteiro(*TB_Banco, "coluna_nominal")};
    l.data = {inteiro(*TB_Banco, "linha_data"), inteiro(*TB_Banco, "coluna_data")};
    l.ano = {inteiro(*TB_Banco, "linha_ano"), inteiro(*TB_Banco, "coluna_ano")};
    // An empty text from problema means the layout can be used. Both imprimeFaces and
    // imprimeVersos come here before Abrir, so a refused layout stops the run with nothing
    // printed.
    const QString problema = l.problema();
    if (!problema.isEmpty()) platform::ui::stopWithError(problema);
    return l;
}

// ---------------------------------------------------------------- faces

void TF_Impressao_Cheque_Olvenza::imprimeFaces(const std::vector<qlonglong>& chaves)
{
    // The counter restarts at the initial number on every call, even with an empty list, because
    // an earlier run leaves it one past its last cheque.
    NumeroChequeAtual = AdrockSpinEdit3->value();
    if (chaves.empty()) return;   // no report is opened
    const LeiauteCheque leiaute = leiauteDoBanco();

    // Everything the faces print is read and checked before the report opens:
    // an amount whose words do not fit the cheque's two lines stops the run
    // with nothing printed and no movement numbered.
    struct Cheque {
        qlonglong chave;
        Face face;
    };
    // Faces are built in the order of the keys, and that order decides the numbers: the first key
    // takes the initial number, the second the next. numeroJaEmitido and numeraCheques count along
    // the same list, so sorting or skipping here would make them disagree.
    std::vector<Cheque> cheques;
    const QString cidade = cidadeDaEmpresa();
    for (qlonglong chave : chaves) {
        const LinhaTrabalho w = linhaTrabalho(chave);
        Q_Parametros->close();
        Q_Parametros->paramByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).setInteger(chave);
        Q_Parametros->open();
        Face f;
        f.valor = w.valor;
        f.nominal = w.nominal;
        f.data = w.data;
        f.cidade = cidade;
        f.valorNoExtenso = !Q_Parametros->isEmpty() && Q_Parametros->field(0).asInteger() != 0;
        if (!cabeNoCheque(palavrasDoValor(f.valor)))
            platform::ui::stopWithError(
                QString::fromUtf8("O valor por extenso do cheque de R$ %1 (%2) não cabe nas duas linhas do cheque. "
                                  "Nenhum cheque foi impresso.")
                    .arg(valorEmAlgarismos(f.valor), w.nominal));
        cheques.push_back({chave, f});
    }

    // B_PrintClick has made this test before its first question, but Imprime_Cheque comes here
    // directly. It stands before Abrir and the first update, so a clash leaves both paper and
    // movements as they were.
    if (const qlonglong repetido = numeroJaEmitido(chaves))
        platform::ui::stopWithError(
            QString::fromUtf8("O cheque número %1 já foi emitido para esta conta! Informe outro número inicial.").arg(repetido));

    configurarPagina(*RDprint1, leiaute, true);
    RDprint1->Abrir();
    if (!RDprint1->Setup()) {
        // Not printed: no movement may carry a number it never got on paper.
        RDprint1->Fechar();
        // A plain return would let B_PrintClick go on to numeraCheques and fechaConjunto, and the
        // unprinted cheques would leave the print set.
        platform::ui::abortSilently();
    }
    // Applied a second time because Setup runs in between: the faces need the bank's page,
    // whatever that call leaves set in the printer.
    configurarPagina(*RDprint1, leiaute, true);

    // The dialog's printer takes its texts with the accents transliterated.
    ComposicaoFaces composicao(*RDprint1, leiaute, TiraAcentos);
    for (const Cheque& c : cheques) {
        composicao.face(c.face);
        // Each movement gets its number and payee as its face is composed.
        Q_Update_Movimento->paramByName(QStringLiteral("sequencial")).setInteger(c.chave);
        // The counter is turned into a whole number so the text is digits alone, the form
        // numerosEmitidos can read back. With an initial number of 120, three cheques get 120, 121
        // and 122.
        Q_Update_Movimento->paramByName(QStringLiteral("doc")).setString(QString::number(qlonglong(NumeroChequeAtual)));
        // The payee comes from the work row, so a name changed in the work table reaches the
        // movement here.
        Q_Update_Movimento->paramByName(QStringLiteral("nome")).setString(c.face.nominal);
        Q_Update_Movimento->execSql();
        NumeroChequeAtual += 1;
    }
    RDprint1->Fechar();
}

// ---------------------------------------------------------------- backs

void TF_Impressao_Cheque_Olvenza::imprimeVersos(const std::vector<qlonglong>& chaves)
{
    if (chaves.empty()) return;
    const LeiauteCheque leiaute = leiauteDoBanco();
    // One row for each payment of a title by the movement :seq. The document is the same in all of
    // them, so the payment's sequence decides the order of the titles on the back. The columns are
    // trimmed in the query because a padded dot or dash would not match the test in listaDoVerso.
    Q_Impressao_Verso->setSqlLines(
        {QStringLiteral("SELECT LTRIM(RTRIM(Titulo_Pagar.Numero_Titulo)) NUMERO_TITULO,"),
         QStringLiteral("LTRIM(RTRIM(Titulo_Pagar.Numero_Titulo_Banco)) NUMERO_TITULO_BANCO,"),
         QStringLiteral("LTRIM(RTRIM(Especie_Titulo.Codigo_Especie)) CODIGO_ESPECIE"),
         QStringLiteral("FROM Zelvo_Fin.Pagamento_Titulo, Zelvo_Fin.Titulo_Pagar, Zelvo_Fin.Movimento_Bancario,"),
         QStringLiteral("     Zelvo_Fin.Especie_Titulo"),
         QStringLiteral("WHERE Pagamento_Titulo.Sequencial_Titulo_Pagar = Titulo_Pagar.Sequencial_Titulo_Pagar"),
         QStringLiteral("AND Pagamento_Titulo.Sequencial_Movimento_Bancario = "
                        "Movimento_Bancario.Sequencial_Movimento_Bancario"),
         QStringLiteral("AND Titulo_Pagar.Codigo_Especie = Especie_Titulo.Codigo_Especie"),
         QStringLiteral("AND Movimento_Bancario.Sequencial_Movimento_Bancario = :seq"),
         QStringLiteral("ORDER BY Movimento_Bancario.Documento, Pagamento_Titulo.Sequencial_Pagamento_Titulo")});

    configurarPagina(*RDprint1, leiaute, false);
    RDprint1->Abrir();
    if (!RDprint1->Setup()) {
        // Here refusal is a return and not an abort: backs change no movement, so B_PrintClick can
        // still ask about the copies and the list.
        RDprint1->Fechar();
        return;
    }
    configurarPagina(*RDprint1, leiaute, false);
    // Made once, outside the loop: it remembers the position in the row and the pending page
    // break. A new one per cheque would print every back at the first position.
    ComposicaoVersos versos(*RDprint1, leiaute, TiraAcentos);
    for (qlonglong chave : chaves) {
        Q_Impressao_Verso->close();
        Q_Impressao_Verso->paramByName(QStringLiteral("seq")).setInteger(chave);
        Q_Impressao_Verso->open();
        if (Q_Impressao_Verso->isEmpty()) {
            versos.semVerso();   // no title: a blank back behind its face
            continue;
        }
        std::vector<TituloVerso> titulos;
        for (Q_Impressao_Verso->first(); !Q_Impressao_Verso->eof(); Q_Impressao_Verso->next())
            titulos.push_back({texto(*Q_Impressao_Verso, "NUMERO_TITULO"),
                               texto(*Q_Impressao_Verso, "NUMERO_TITULO_BANCO"),
                               texto(*Q_Impressao_Verso, "CODIGO_ESPECIE")});
        versos.verso(listaDoVerso(titulos));
    }
    RDprint1->Fechar();
}

// ---------------------------------------------------------------- copies

void TF_Impressao_Cheque_Olvenza::imprimeCopias(const std::vector<qlonglong>& chaves)
{
    int primeiro = 0;
    {
        // The number of the first copy is asked in a dialog that is destroyed at the end of this
        // block. Refusing it leaves before any query runs and before Cheque.txt is touched.
        TF_Impressao_Cheque_Olvenza_Numero numero(this);
        if (numero.exec() != QDialog::Accepted) return;
        primeiro = numero.AdrockSpinEdit1->value();
    }
    // Two halves joined by UNION. The first gives the titles the cheque pays, with the net value
    // of each payment. The second serves a cheque tied to an Empenho and gives its whole value
    // with a dash for the title. NOT EXISTS keeps a cheque that has titles out of the second half,
    // or its full value would be listed beside them. Both halves must keep the same columns in the
    // same order.
    Q_Impressao->setSqlLines(
        {QStringLiteral("SELECT Movimento_Bancario.Codigo_Especie_Movimento, Movimento_Bancario.Data,"),
         QStringLiteral("RPAD(Titulo_Pagar.numero_titulo,10) NUMERO_TITULO, Titulo_Pagar.Codigo_Fornecedor,"),
         QStringLiteral("RPAD(Descricao_Titulo(Titulo_Pagar.Sequencial_Titulo_Pagar),40) Razao_Social,"),
         QStringLiteral("Movimento_Bancario.Nominal, Pagamento_Titulo.Valor_Liquido, Banco.Nome Nome_Banco,"),
         QStringLiteral("Especie_Titulo.Codigo_Especie, Movimento_Bancario.Documento"),
         QStringLiteral("FROM Zelvo_Fin.Movimento_Bancario, Zelvo_Fin.Pagamento_Titulo, Zelvo_Fin.Titulo_Pagar,"),
         QStringLiteral("     Zelvo_Fin.Especie_Titulo, Zelvo_Fin.Conta_Corrente, Zelvo_Fin.Agencia, Zelvo_Fin.Banco"),
         QStringLiteral("WHERE Pagamento_Titulo.Sequencial_Movimento_Bancario = "
                        "Movimento_Bancario.Sequencial_Movimento_Bancario"),
         QStringLiteral("AND Pagamento_Titulo.Sequencial_Titulo_Pagar = Titulo_Pagar.Sequencial_Titulo_Pagar"),
         QStringLiteral("AND Titulo_Pagar.Codigo_Especie = Especie_Titulo.Codigo_Especie"),
         QStringLiteral("AND Conta_Corrente.Sequencial_Conta_Corrente = Movimento_Bancario.Sequencial_Conta_Corrente"),
         QStringLiteral("AND Agencia.Sequencial_Agencia = Conta_Corrente.Sequencial_Agencia"),
         QStringLiteral("AND Banco.Codigo_Banco = Agencia.Codigo_Banco"),
         QStringLiteral("AND Movimento_Bancario.Sequencial_Movimento_Bancario = :seq"),
         QStringLiteral("UNION"),
         QStringLiteral("SELECT Movimento_Bancario.Codigo_Especie_Movimento, Movimento_Bancario.Data,"),
         QStringLiteral("' -        ' NUMERO_TITULO, 0 Codigo_Fornecedor,"),
         QStringLiteral("RPAD(Empenho.Descricao,38) Razao_Social,"),
         QStringLiteral("Movimento_Bancario.Nominal, Movimento_bancario.Valor Valor_Liquido, Banco.Nome Nome_Banco,"),
         QStringLiteral("'-' Codigo_Especie, Movimento_Bancario.Documento"),
         QStringLiteral("FROM Zelvo_Fin.Movimento_Bancario, Zelvo_Ger.Empenho, Zelvo_Fin.Banco"),
         QStringLiteral("WHERE Empenho.Id_Empenho = Movimento_Bancario.Id_Empenho"),
         QStringLiteral("AND (Banco.Codigo_Banco = :codigo_banco)"),
         QStringLiteral("AND Movimento_Bancario.Sequencial_Movimento_Bancario = :seq"),
         QStringLiteral("AND Movimento_Bancario.Codigo_Especie_Movimento = 'CHE'"),
         QStringLiteral("AND NOT EXISTS (SELECT 1 FROM Zelvo_Fin.Pagamento_Titulo P"),
         QStringLiteral("                WHERE P.Sequencial_Movimento_Bancario = "
                        "Movimento_Bancario.Sequencial_Movimento_Bancario)"),
         QStringLiteral("ORDER BY Documento, NUMERO_TITULO")});

    ArquivoCopias arquivo(primeiro);
    for (qlonglong chave : chaves) {
        Q_Impressao->close();
        // Both placeholders are filled on every pass. :codigo_banco serves the second half only,
        // where no account or agency is joined and the bank name comes from the bank in the
        // dialog's field.
        Q_Impressao->paramByName(QStringLiteral("seq")).setInteger(chave);
        Q_Impressao->paramByName(QStringLiteral("codigo_banco")).setInteger(AdrockSpinEdit1->value());
        Q_Impressao->open();
        if (Q_Impressao->isEmpty()) continue;   // no copy, no number
        Q_Impressao->first();
        Copia c;
        c.nomeBanco = texto(*Q_Impressao, "Nome_Banco");
        c.agencia = Edit1->text();
        c.data = Q_Impressao->fieldByName(QStringLiteral("Data")).asDate();
        c.documento = texto(*Q_Impressao, "Documento");
        c.nominal = texto(*Q_Impressao, "Nominal");
        // The cheque's amount comes from the work table because Valor_Liquido is the value of a
        // single title: a cheque of 300.00 paying titles of 100.00 and 200.00 has two rows and
        // neither holds 300.00.
        c.valor = linhaTrabalho(chave).valor;
        for (; !Q_Impressao->eof(); Q_Impressao->next())
            c.linhas.push_back({texto(*Q_Impressao, "Codigo_Especie"), texto(*Q_Impressao, "NUMERO_TITULO"),
                                texto(*Q_Impressao, "Razao_Social"),
                                Q_Impressao->fieldByName(QStringLiteral("Valor_Liquido")).asFloat()});
        arquivo.copia(c);
    }

    // "Cheque.txt" in the user's private print folder, written whole under a
    // temporary name, then copied raw to the cheque printer and waited for.
    const QString caminho = QDir(platform::textprint::pastaPrivada()).filePath(QStringLiteral("Cheque.txt"));
    QSaveFile f(caminho);
    const QByteArray dados = arquivo.bytes();
    // The conditions run left to right: open, write, commit. A short write is caught by comparing
    // the size, and in that case commit is not reached.
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit())
        throw std::runtime_error(("Não foi possível gravar o arquivo " + caminho + ": " + f.errorString()).toStdString());
    // Tested after the commit, so a run without copies still replaces the file and none of the
    // previous run's copies remain in it.
    if (arquivo.copias() == 0) return;   // an empty file wastes no form
    // Through the printer component: a print file of the run keeps the faces
    // and backs sent before the copies.
    RDprint1->enviarArquivo(caminho, QStringLiteral("Cheque.txt"));
}
