// The readers through the host's return-processing form, over SQLite and the
// return files of tests/fixtures/returns.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <map>
#include <string>

#include "bridge/services.h"
#include "host/objects/processar_retorno.h"
#include "platform/db/query.h"
#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "returns/support/banco_teste.h"

namespace {

// The form gets this function in SetUp and calls it with the reader's name and the address of its
// own pointer.
void chamaNoProcesso(const char* nome, QWidget** form)
{
    // The keys are std::string, so the lookup compares text; the table is built once, on the first
    // call.
    static const std::map<std::string, void (*)(QWidget**)> leitores = {
        {"ex_processar_retorno_cnab240", ProcessarRetornoCNAB240},
        {"ex_processar_retorno_brasil", ProcessarRetornoBrasil},
        {"ex_processar_retorno_bradescocnab240", ProcessarRetornoBradescoCNAB240},
        {"ex_processar_retorno_real", ProcessarRetornoREAL},
    };
    auto it = leitores.find(nome);
    // ler() turns this exception into its text, so a reader that is not linked shows up as a
    // failed comparison with the expected message.
    if (it == leitores.end()) throw std::runtime_error(std::string("reader not linked in this test: ") + nome);
    it->second(form);
}

QString fixture(const char* nome) { return QStringLiteral(TES_FIXTURES "/returns/") + QLatin1String(nome); }

// Each test gets its own database, form and message script. The usual course is ler(), which fills
// Q_Retorno or returns the error, then linhas(), which turns the rows into text that can be
// compared whole.
class ProcessarRetorno : public ::testing::Test {
protected:
    void SetUp() override { form.setChamaLeitor(chamaNoProcesso); }

    // The error text; "" when the read ran to its end; "(silent)" on the silent stop.
    std::string ler(int banco, const QString& arquivo)
    {
        // Bank and path go in through the edit boxes, as a user would enter them, so the form's
        // own checks of the bank number are part of the read.
        form.Edit1->setText(QString::number(banco));
        form.Edit2->setText(arquivo);
        try {
            form.lerRetorno();
        } catch (const platform::ui::SilentAbort&) {
            // This handler stands before the general one so that a silent stop keeps its own mark
            // and is not reported by the text of an exception.
            return "(silent)";
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    // One text per row: ID|SITUACAO|NUMERO_PAGAMENTO|NUMERO_TITULO|TIPO|AGENDAMENTO|DATA_PAGAMENTO|VALOR_PAGAMENTO|CAMPO_TOTAL|FORMA_PAGAMENTO
    std::vector<std::string> linhas()
    {
        std::vector<std::string> out;
        platform::db::Query& q = *form.Q_Retorno;
        // Walking the rows moves the cursor. The position is kept and put back, because a test
        // checks after this call that the read left the cursor on row 1.
        const int atual = q.recNo();
        for (q.first(); !q.eof(); q.next()) {
            QStringList l;
            // A column without a value gives an empty piece between two bars, as in
            // "2||910007|810007|D|||20|...", where situation, scheduling and payment date are all
            // missing.
            for (const char* c : {"ID", "SITUACAO", "NUMERO_PAGAMENTO", "NUMERO_TITULO", "TIPO", "AGENDAMENTO", "DATA_PAGAMENTO",
                                  "VALOR_PAGAMENTO", "CAMPO_TOTAL", "FORMA_PAGAMENTO"})
                l << q.fieldByName(QLatin1String(c)).asString();
            out.push_back(l.join(u'|').toStdString());
        }
        // Without a current row there is no position to go back to.
        if (atual > 0) q.setRecNo(atual);
        return out;
    }

    // Declared ahead of the form: members are built in this order and destroyed in reverse, so the
    // database is open before the form exists and closes after it is gone.
    teste::BancoTeste banco;
    TF_Processar_Retorno form;
    // Records the messages shown during a test, which lets the tests check that there were none or
    // read their wording.
    platform::ui::ScriptedAnswerer::Handle script = platform::ui::ScriptedAnswerer::install();
};

}  // namespace

TEST_F(ProcessarRetorno, FixturesGiveTheirRows)
{
    using V = std::vector<std::string>;
    // The ID counts the payments in the file, not the rows kept: where the first payment is not
    // found or was already returned, the one row left has ID 2. A rejected payment keeps its
    // amount but has no payment date.
    const struct {
        int banco;
        const char* arquivo;
        V esperado;
    } casos[] = {
        {1, "cnab240_ok.ret",
         V{"1|OK|910001|810001|D|0|15/03/2024|1500.75|341/01234-5/123456-7|3", "2|OK|910002|810002|D|0|15/03/2024|980|341/01234-5/123456-7|3"}},
        {1, "cnab240_ok_lf.ret",
         V{"1|OK|910001|810001|D|0|15/03/2024|1500.75|341/01234-5/123456-7|3", "2|OK|910002|810002|D|0|15/03/2024|980|341/01234-5/123456-7|3"}},
        {1, "cnab240_rejeitado.ret", V{"1|REJEITADO|910003|810003|D|0||500|341/01234-5/123456-7|3"}},
        {1, "cnab240_agendado.ret",
         V{"1|OK|910004|810004|D|1|25/03/2024|720.5|341/01234-5/123456-7|3", "2|OK|910005|810005|D|0|15/03/2024|49.9|341/CEDENTE DEMONSTRACAO|3"}},
        {1, "cnab240_sem_data.ret", V{"1||910006|810006|D|||100|341/01234-5/123456-7|3", "2||910007|810007|D|||20|341/CEDENTE DEMONSTRACAO|3"}},
        {1, "cnab240_segmentos.ret",
         V{"1|OK|910008|810008|D|0|15/03/2024|1234.56|1/01234-5/1234567-8|3", "2|OK|910009|810009|D|0|15/03/2024|49.9|341/CEDENTE DEMONSTRACAO|31",
           "3|OK|910010|810010|D|0|15/03/2024|123.45|356/1234-/1234567-|11", "4|OK|910011|810011|D|0|15/03/2024|66.78|836/COMPANHIA DE SANEAMENTO|11",
           "5|OK|910012|810012|D|0|20/03/2024|1000|1/-/-|16"}},
        {1, "cnab240_nao_encontrado.ret", V{"2|OK|910013|810013|D|0|15/03/2024|20|341/01234-5/123456-7|3"}},
        {1, "cnab240_ja_retornado.ret", V{"2|OK|910015|810015|D|0|15/03/2024|20|341/01234-5/123456-7|3"}},
        {1, "cnab240_transferencia.ret", V{"1|OK|920001|920001|T|0|15/03/2024|3000|341/01234-5/123456-7|41"}},
        {237, "bradesco240_ok.ret",
         V{"1|OK|910016|810016|D|0|15/03/2024|250|341/01234-5/123456-7|45", "2|OK|910017|810017|D|1|15/03/2024|89.9|341/CEDENTE DEMONSTRACAO|31"}},
        {356, "real240_ok.ret", V{"1|OK|910018|810018|D||14/03/2024|440|341/01234-5/123456-7|3"}},
    };
    for (const auto& c : casos) {
        // The button and the 5 on the next line are set to values that a good read must change, so
        // the checks below prove that this read did it and not the one before.
        form.b_processa->setEnabled(false);
        form.TipoConfirmacao = 5;
        ASSERT_EQ(ler(c.banco, fixture(c.arquivo)), "") << c.arquivo;
        EXPECT_EQ(linhas(), c.esperado) << c.arquivo;
        EXPECT_EQ(form.Label8->text(), "Confirmação de Pagamentos");
        // Set as a member above and read here as a Qt property: both ways must reach the same
        // value.
        EXPECT_EQ(form.property("TipoConfirmacao").toInt(), 0);
        EXPECT_TRUE(form.b_processa->isEnabled());
        // The read must leave the cursor on the first row; linhas() has put it back where it found
        // it.
        EXPECT_EQ(form.Q_Retorno->recNo(), 1);
        EXPECT_TRUE(form.Q_Retorno->cachedUpdates());
    }
    // A good read finishes without showing a message, and this covers all the files of the loop
    // together.
    EXPECT_TRUE(script->shown().empty());
    // The file of one bank read for another: refused, nothing to process.
    EXPECT_NE(ler(999, fixture("cnab240_ok.ret")).find("linha 1: o cabeçalho é do banco \"001\" (posições 1-3) e o banco escolhido é 999"),
              std::string::npos);
    // The row of the last good read must be gone too, not only the button disabled.
    EXPECT_EQ(linhas(), std::vector<std::string>{});
    EXPECT_FALSE(form.b_processa->isEnabled());
}

TEST_F(ProcessarRetorno, TextOfTheFileIsWindows1252)
{
    ASSERT_EQ(ler(1, fixture("cnab240_ok.ret")), "");
    // Record numbers start at 1, so this is the second payment, the one with accented letters in
    // its name.
    form.Q_Retorno->setRecNo(2);
    EXPECT_EQ(form.Q_Retorno->fieldByName("FORNECEDOR").asString(), QStringLiteral("JOSÉ DA CONCEIÇÃO PEÇAS"));
    // This is the bank that sent the file; the bank of the account paid is the 341 that opens
    // CAMPO_TOTAL.
    EXPECT_EQ(form.Q_Retorno->fieldByName("CODIGO_BANCO").asInteger(), 1);
    EXPECT_EQ(form.Q_Retorno->fieldByName("DATA_VENCIMENTO").asDate(), QDate(2024, 3, 10));
    // The column has to be null, which is not the same as an empty text.
    EXPECT_TRUE(form.Q_Retorno->fieldByName("CGC").isNull());
}

TEST_F(ProcessarRetorno, ASecondReadReplacesTheFirstAndThePlaceholderNeverShows)
{
    // Five rows first and then one: if the second read added to the first, the list below would
    // have six.
    ASSERT_EQ(ler(1, fixture("cnab240_segmentos.ret")), "");
    ASSERT_EQ(form.Q_Retorno->recordCount(), 5);
    ASSERT_EQ(ler(1, fixture("cnab240_rejeitado.ret")), "");
    EXPECT_EQ(linhas(), std::vector<std::string>{"1|REJEITADO|910003|810003|D|0||500|341/01234-5/123456-7|3"});
    ASSERT_EQ(ler(1, fixture("cnab240_nao_encontrado.ret")), "");
    EXPECT_EQ(form.Q_Retorno->recordCount(), 1);
    // The rows stay in the cache; nothing is pending but them.
    EXPECT_TRUE(form.Q_Retorno->updatesPending());
}

TEST_F(ProcessarRetorno, TheReadersWriteNothingToTheDatabase)
{
    // Building the database already made changes, so only the difference between two counts says
    // anything about the readers.
    const int antes = banco.mudancas();
    // Good files and refused ones are mixed and the result is ignored on purpose: nothing may be
    // written however the read ends.
    for (const char* f : {"cnab240_ok.ret", "cnab240_segmentos.ret", "cnab240_transferencia.ret", "letras.ret", "curto.ret", "utf8.ret",
                          "truncado.ret", "remessa_cnab240.rem"})
        ler(1, fixture(f));
    ler(237, fixture("bradesco240_ok.ret"));
    ler(356, fixture("real240_ok.ret"));
    EXPECT_EQ(banco.mudancas(), antes);
    QSqlQuery q(banco.conexao());
    ASSERT_TRUE(q.exec("select count(*) from zelvo_fin.item_pagamento_eletronico where retorno is not null"));
    ASSERT_TRUE(q.next());
    // The one marked item comes from the fixture data; a second would mean that a reader had
    // marked a payment.
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_F(ProcessarRetorno, BadInputEndsTheReadWithAMessageAndNothingToProcess)
{
    // The 244 bytes in the second case are 240 characters plus four: letters such as É and Ç take
    // one byte in Windows-1252 and two in UTF-8, and a name like "JOSÉ DA CONCEIÇÃO PEÇAS" has
    // four of them.
    const struct {
        const char* arquivo;
        const char* trecho;   // part of the message after the file's name
        int linhasFicam;
    } casos[] = {
        {"curto.ret", "\", linha 4: a linha tem 150 bytes e as linhas do leiaute CNAB 240 têm 240; o arquivo não é deste leiaute ou está truncado.", 0},
        {"utf8.ret", "\", linha 5: a linha tem 244 bytes e as linhas do leiaute CNAB 240 têm 240; o arquivo foi gravado novamente como UTF-8", 0},
        {"truncado.ret", "\": o arquivo termina na linha 6 com o lote \"0001\" aberto na linha 2 sem trailer de lote", 0},
        {"letras.ret", "\", linha 3: VALOR_DOCUMENTO (posições 163-177): \"00000001500,75\" não é um valor em dígitos.", 0},
        {"binario.ret", "\", linha 2: coluna 3: o byte 0x03 não é texto Windows-1252", 0},
        {"vazio.ret", "\": o arquivo está vazio.", 0},
        {"nao_existe.ret", "\": o arquivo não existe.", 0},
    };
    for (const auto& c : casos) {
        // An earlier good read left the button enabled.
        ASSERT_EQ(ler(1, fixture("cnab240_ok.ret")), "");
        // Without this the later check for a disabled button would prove nothing, since it could
        // have been disabled all along.
        ASSERT_TRUE(form.b_processa->isEnabled());
        const std::string erro = ler(1, fixture(c.arquivo));
        const std::string esperado = "Arquivo retorno \"" + fixture(c.arquivo).toStdString() + c.trecho;
        // rfind with position 0 can match only at the start, so this is a prefix test: the message
        // has to begin with the file name and the expected text and may go on after it.
        EXPECT_EQ(erro.rfind(esperado, 0), 0u) << erro;
        EXPECT_FALSE(form.b_processa->isEnabled()) << c.arquivo;
        EXPECT_EQ(form.Q_Retorno->state(), platform::db::Query::State::Browse) << "no row left half-written";
        // The two rows of the good read are gone and no part of the failed file stays, even for
        // truncado.ret, whose error is found only at the end of the file.
        EXPECT_EQ(form.Q_Retorno->recordCount(), c.linhasFicam) << c.arquivo;
    }
}

TEST_F(ProcessarRetorno, ARemittanceFileIsRefused)
{
    ASSERT_EQ(ler(1, fixture("cnab240_ok.ret")), "");
    // A marker: the refusal must come before the reader sets its caption, so this text has to
    // survive.
    form.Label8->setText("(antes)");
    // The three banks lead to three different readers, and each must refuse the file by itself.
    for (int b : {1, 237, 356}) {
        // Emptied on each pass so that the count of one below is the message of this read alone.
        script->clear();
        EXPECT_EQ(ler(b, fixture("remessa_cnab240.rem")), "(silent)");
        ASSERT_EQ(script->texts().size(), 1u);
        EXPECT_EQ(script->texts()[0], "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
        EXPECT_EQ(form.Q_Retorno->recordCount(), 0);
        EXPECT_EQ(form.Label8->text(), "(antes)");
        EXPECT_FALSE(form.b_processa->isEnabled());
    }
}

TEST_F(ProcessarRetorno, ADatabaseErrorIsNotANotFound)
{
    // The table goes after the fixture is loaded, so it is the lookup of the payment that fails.
    // The reader must report this and not drop the line, as it does for a payment that is simply
    // not there.
    banco.exec("drop table zelvo_fin.item_pagamento_eletronico");
    const std::string erro = ler(1, fixture("cnab240_ok.ret"));
    EXPECT_NE(erro.find("\", linha 3: erro do banco de dados ao localizar o pagamento: "), std::string::npos) << erro;
    EXPECT_FALSE(form.b_processa->isEnabled());
}

TEST_F(ProcessarRetorno, OnlyReturnReadersAreCalled)
{
    EXPECT_EQ(form.leitorDoBanco(1), "ex_processar_retorno_brasil");   // stored with blanks around it
    // Only the name is looked up here; this reader is not in the table above, so a read for bank
    // 341 would throw.
    EXPECT_EQ(form.leitorDoBanco(341), "ex_processar_retorno_itau");
    // The name is refused before the form calls chamaNoProcesso, whose own message would be
    // "reader not linked in this test".
    EXPECT_EQ(ler(33, fixture("cnab240_ok.ret")), "\"LibExit\", cadastrado para o banco 33, não é um leitor de arquivo retorno.");
    EXPECT_EQ(ler(104, fixture("cnab240_ok.ret")),
              "O banco 104 não tem leitor de arquivo retorno cadastrado (RETORNO_PAGAMENTO_ELETRONICO).");
    // Three different failures with three texts: a bank whose reader column is null (104), a bank
    // with no record (555) and a number that cannot be a bank (0).
    EXPECT_EQ(ler(555, fixture("cnab240_ok.ret")), "Banco 555 não cadastrado.");
    EXPECT_EQ(ler(0, fixture("cnab240_ok.ret")), "Banco inválido: \"0\".");
    EXPECT_EQ(TF_Processar_Retorno::leitoresRetorno().size(), 10);
}

TEST_F(ProcessarRetorno, AFormWithoutItsMembersIsAClearError)
{
    // A bare widget has none of the form's components. The reader looks them up by name and must
    // say which one is missing instead of using a null pointer.
    QWidget vazio;
    QWidget* p = &vazio;
    try {
        ProcessarRetornoCNAB240(&p);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O formulário de retorno não tem o componente Edit2.");
    }
    // Both levels of the pointer are covered: a valid address holding null, and no address at all.
    QWidget* nulo = nullptr;
    EXPECT_THROW(ProcessarRetornoCNAB240(&nulo), std::exception);
    EXPECT_THROW(ProcessarRetornoCNAB240(nullptr), std::exception);
}

TEST_F(ProcessarRetorno, TableForTheCommandLine)
{
    ASSERT_EQ(ler(1, fixture("cnab240_rejeitado.ret")), "");
    const QStringList t = TF_Processar_Retorno::tabela(*form.Q_Retorno).split(u'\n');
    // Ends the test here if lines are missing, since t[2] would otherwise be read out of range.
    ASSERT_GE(t.size(), 3);
    // Columns are padded to their widest cell: "REJEITADO" has nine letters, so "SITUACAO" gets
    // one more blank, and the empty CGC is filled to the width of its title.
    EXPECT_TRUE(t[0].startsWith("ID | SITUACAO  | CGC | FORNECEDOR")) << t[0].toStdString();
    EXPECT_TRUE(t[2].startsWith("1  | REJEITADO |     | FORNECEDOR DEMONSTRACAO")) << t[2].toStdString();
    // The stored 500 is printed with a decimal comma and two places, in two neighbouring columns;
    // the pattern leaves the padding open.
    EXPECT_TRUE(t[2].contains(QRegularExpression("\\| 500,00 +\\| 500,00 +\\|"))) << t[2].toStdString();
}
