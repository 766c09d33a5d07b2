// The HSBC CNAB 240 return reader, over a plain form and plain lookups.
#include <gtest/gtest.h>

#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "returns/hsbc.h"
#include "returns/support/cnab240_linhas.h"
#include "returns/support/memoria.h"

using namespace returns;
using cnab240::Linha;

namespace {

// Runs lerHsbc through executar with a form and lookups held in memory, so no database or window
// is needed. The helpers build CNAB 240 lines for bank 399, arquivo wraps them in batches with
// headers and trailers, and ler writes the file, reads it and turns the outcome into a string. The
// tests then look at form for the rows, caption, type and button state, and at consulta for the
// lookups made. ler may be called several times in one test, and the rows then are those of the
// last read.
class Hsbc : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Item i belongs to title 9000 + i and modality 500 + i, so item 5 must show as 9005 and
        // 505. Title item 13 and transfer 8 are set as already returned; transfer 7 is open.
        for (int i = 1; i <= 20; ++i) consulta.titulos[i] = {9000.0 + i, 500.0 + i, {}};
        consulta.titulos[13].retorno = "O";
        consulta.transferencias[7] = {};
        consulta.transferencias[8] = "O";
    }

    // Gives an empty string for a complete read, the message for an error and "(silent)" for an
    // interrupted one. Another kind of exception passes through and fails the test.
    std::string ler(const QStringList& linhas)
    {
        form.caminho = pasta.arquivo("retorno.ret", cnab240::arquivo(linhas));
        try {
            executar(form, consulta, lerHsbc);
        } catch (const ErroRetorno& e) {
            return e.what();
        } catch (const LeituraInterrompida&) {
            return "(silent)";
        }
        return {};
    }

    static Linha cabecalho(const QString& tipo)
    {
        Linha h = cnab240::headerArquivo(399);
        // Positions count from 1, as in the messages; the type of confirmation is the single
        // character at 181.
        h.x(181, 1, tipo);
        return h;
    }
    // A file of one title batch (service 20, form 03) and, when given, a transfer batch (service 50, form 41).
    static QStringList arquivo(const QString& tipo, const QStringList& titulos, const QStringList& transferencias = {})
    {
        QStringList l{cabecalho(tipo), cnab240::headerLote(399, 1, "03", "20")};
        l += titulos;
        // The count takes in the batch's own header and trailer, hence the 2.
        l << cnab240::trailerLote(399, 1, int(titulos.size()) + 2);
        if (!transferencias.isEmpty()) {
            l << cnab240::headerLote(399, 2, "41", "50");
            l += transferencias;
            l << cnab240::trailerLote(399, 2, int(transferencias.size()) + 2);
        }
        // The file trailer counts itself, hence the 1. Two title lines and one transfer make 1 + 4
        // + 3 + 1 = 9 lines.
        l << cnab240::trailerArquivo(399, 2, int(l.size()) + 1);
        return cnab240::valido(l);
    }
    // Segment A with the key at 74-89, the amount 120-134 and the date at 94-101.
    static Linha a(const QString& chave, const QString& oc = "00", const QString& data = "10032024")
    {
        cnab240::PagamentoA p;
        p.banco = 399;
        p.chave = chave;
        p.ocorrencias = oc;
        p.vencimento = data;
        // Only this amount is filled and the paid one is 0, so a row showing 1234.56 in both value
        // columns proves that the reader takes both from 120-134.
        p.centavosPrevistos = 123456;
        p.centavos = 0;
        return cnab240::segmentoA(p);
    }
    static Linha j(const QString& chave, const QString& oc = "00")
    {
        cnab240::PagamentoJ p;
        p.banco = 399;
        p.chave = chave;
        p.ocorrencias = oc;
        p.centavos = 4990;
        return cnab240::segmentoJ(p);
    }

    // at() throws when the row does not exist, so a short result fails the test instead of reading
    // past the end.
    QString col(std::size_t linha, Coluna c) const { return form.linhas.at(linha).texto(c); }

    teste::Pasta pasta;
    teste::FormularioMemoria form;
    teste::ConsultaMemoria consulta;
    platform::ui::ScriptedAnswerer::Handle script = platform::ui::ScriptedAnswerer::install();
};

}  // namespace

TEST_F(Hsbc, ColumnsOfTitleAndTransferRows)
{
    // The item numbers differ from the row numbers, so a mix-up of ID and key would show.
    ASSERT_EQ(ler(arquivo("0", {a("5"), j("6")}, {a("7")})), "");
    ASSERT_EQ(form.linhas.size(), 3u);
    // Segment A of a title batch.
    EXPECT_EQ(col(0, Coluna::ID), "1");
    EXPECT_EQ(col(0, Coluna::FORNECEDOR), "FORNECEDOR DEMONSTRACAO");
    EXPECT_EQ(col(0, Coluna::CAMPO_TOTAL), "341/01234-/123456-7");
    // The agency has no check digit in this line: the column stays unwritten, while CAMPO_TOTAL
    // keeps the hyphen, "01234-".
    EXPECT_FALSE(form.linhas[0].escrita(Coluna::DIGITO_AGENCIA));
    EXPECT_EQ(col(0, Coluna::NUMERO_PAGAMENTO), "5");
    EXPECT_EQ(col(0, Coluna::TIPO), "D");
    EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_DOCUMENTO), 1234.56);
    EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_PAGAMENTO), 1234.56);
    EXPECT_EQ(col(0, Coluna::TIPO_DOCUMENTO), "20");
    // The batch header has "03" and the column shows "3", so the form is stored as a number.
    EXPECT_EQ(col(0, Coluna::FORMA_PAGAMENTO), "3");
    EXPECT_EQ(col(0, Coluna::IR1), "00");
    // One occurrence was given, so the columns after IR1 are not written at all, which differs
    // from holding an empty text.
    EXPECT_FALSE(form.linhas[0].escrita(Coluna::IR2));
    EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "9005");
    EXPECT_EQ(col(0, Coluna::ID_TITULO_PAGAR_MODALIDADE), "505");
    EXPECT_EQ(col(0, Coluna::DATA_VENCIMENTO), "10/03/2024");
    EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), "10/03/2024");   // the same field
    EXPECT_EQ(col(0, Coluna::SITUACAO), "OK");
    EXPECT_EQ(col(0, Coluna::CODIGO_BANCO), "399");
    // Segment J: key 183-202, amount 155-167, paid 145-152.
    EXPECT_EQ(col(1, Coluna::NUMERO_PAGAMENTO), "6");
    EXPECT_EQ(col(1, Coluna::CAMPO_TOTAL), "341/FORNECEDOR DEMONSTRACAO");
    EXPECT_DOUBLE_EQ(form.linhas[1].numero(Coluna::VALOR_PAGAMENTO), 49.90);
    EXPECT_EQ(col(1, Coluna::DATA_PAGAMENTO), "15/03/2024");
    // Service 50 after a title batch: a transfer.
    EXPECT_EQ(col(2, Coluna::TIPO), "T");
    EXPECT_EQ(col(2, Coluna::TIPO_DOCUMENTO), "50");
    EXPECT_EQ(col(2, Coluna::FORMA_PAGAMENTO), "41");
    // A transfer has no title: its own number takes the place of the title's, and the modality is
    // 0.
    EXPECT_EQ(col(2, Coluna::NUMERO_TITULO), "7");
    EXPECT_EQ(col(2, Coluna::ID_TITULO_PAGAR_MODALIDADE), "0");
    // The last lookup recorded must name the transfer table, which shows that service 50 chose the
    // table and not just the letter in TIPO.
    EXPECT_NE(consulta.chamadas.back().first.indexOf("zelvo_fin.item_pagamento_transferencia"), -1);
    EXPECT_EQ(form.caption, "Confirmação de Pagamentos");
    EXPECT_EQ(form.tipo, 0);
}

TEST_F(Hsbc, ClassificationByTheFirstCodeAndEndState)
{
    // The code that means OK depends on the header's type: BD for type 1, 00 for types 0 and 2.
    // For type 1 the button ends enabled only when some row was rejected; for the other two it is
    // enabled in every case here.
    const struct {
        const char* tipo;
        QStringList codigos;
        QStringList situacoes;
        const char* legenda;
        bool processa;
    } casos[] = {
        {"1", {"BD", "BD"}, {"OK", "OK"}, "Consistência de Arquivo", false},
        {"1", {"BD", "00"}, {"OK", "REJEITADO"}, "Consistência de Arquivo", true},
        {"1", {"BD", "  BD"}, {"OK", "REJEITADO"}, "Consistência de Arquivo", true},   // only IR1 counts
        {"0", {"00", "BD"}, {"OK", "REJEITADO"}, "Confirmação de Pagamentos", true},
        {"0", {"BW", "BD"}, {"REJEITADO", "REJEITADO"}, "Confirmação de Pagamentos", true},
        {"2", {"00", "00"}, {"OK", "OK"}, "Confirmação de Pagamentos", true},
    };
    for (const auto& c : casos) {
        // Set to the opposite of what is expected, so a reader that left the button alone would
        // fail.
        form.processa = !c.processa;
        ASSERT_EQ(ler(arquivo(c.tipo, {a("1", c.codigos[0]), a("2", c.codigos[1])})), "");
        ASSERT_EQ(form.linhas.size(), 2u);
        const std::string what = std::string(c.tipo) + " " + c.codigos.join('|').toStdString();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(col(i, Coluna::SITUACAO), c.situacoes[i]) << what;
            // A rejected row keeps its payment date empty, although the line carries one.
            EXPECT_EQ(col(i, Coluna::DATA_PAGAMENTO), c.situacoes[i] == "OK" ? "10/03/2024" : "") << what;
        }
        EXPECT_EQ(form.tipo, QString(c.tipo).toInt()) << what;
        EXPECT_EQ(form.caption, c.legenda) << what;
        EXPECT_EQ(form.processa, c.processa) << what;
    }
    // A zero date leaves the situation empty and rejects nothing.
    ASSERT_EQ(ler(arquivo("1", {a("1", "BW", "00000000")})), "");
    ASSERT_EQ(form.linhas.size(), 1u);
    EXPECT_FALSE(form.linhas[0].escrita(Coluna::SITUACAO));
    EXPECT_FALSE(form.processa);
}

TEST_F(Hsbc, SegmentsAndLinesThatAreNoCandidates)
{
    cnab240::PagamentoJ pj;
    pj.banco = 399;
    Linha j52 = cnab240::segmentoJ52(pj);
    j52.x(183, 20, "3");   // a drawer's name ending in digits is no item key
    Linha o;
    // Built by hand with a 4 in two key fields, so that a reader treating segment O as a payment
    // would find item 4 and add a row.
    o.n(1, 3, 399).x(8, 1, "3").x(14, 1, "O").x(74, 16, "4").x(183, 20, "4").x(231, 2, "00");
    // The numbering runs 99, 13, X1, 2, so the J line gets ID 4 while the three before it leave no
    // row.
    ASSERT_EQ(ler(arquivo("0", {a("99"), j52, o, a("13"), a("X1"), j("2")})), "");
    ASSERT_EQ(form.linhas.size(), 1u);
    EXPECT_EQ(col(0, Coluna::ID), "4") << "not found, already returned and not a number still count; J-52 and O do not";
    EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "9002");
}

TEST_F(Hsbc, ARemittanceFileIsRefused)
{
    // Starts from a file that reads well and swaps its first line only, so the header alone causes
    // the refusal.
    QStringList remessa = arquivo("0", {a("1")});
    Linha h = cnab240::headerArquivo(399, false);
    remessa[0] = h;
    form.caption = "(antes)";
    EXPECT_EQ(ler(remessa), "(silent)");
    EXPECT_TRUE(form.linhas.empty());
    // The caption set before the read must survive, so the refusal comes before the form is
    // touched.
    EXPECT_EQ(form.caption, "(antes)");
    EXPECT_FALSE(form.processa);
}

TEST_F(Hsbc, BadInputEndsTheReadNamingFileAndLine)
{
    form.caption = "(antes)";
    std::string erro = ler(arquivo(" ", {a("1")}));
    EXPECT_NE(erro.find("linha 1: tipo de confirmação (posição 181 do cabeçalho): vazio não é um dígito."), std::string::npos) << erro;
    EXPECT_EQ(form.caption, "(antes)");
    EXPECT_TRUE(form.linhas.empty());

    Linha letras = a("2");
    // Puts a letter O in the last whole-number place. The message adds the comma before the two
    // decimals, so 1234O and 56 appear as "1234O,56".
    letras.x(122, 11, "0000001234O");
    const struct {
        QString linha;
        const char* esperado;
    } casos[] = {
        {letras, "linha 4: VALOR_DOCUMENTO (posições 122-134): \"0000001234O,56\" não é um valor válido."},
        {a("2", "00", "31022024"), "linha 4: DATA_PAGAMENTO (posições 94-101): \"31/02/2024\" não é uma data válida."},
    };
    for (const auto& c : casos) {
        form.processa = true;
        erro = ler(arquivo("0", {a("1"), c.linha}));
        // rfind with position 0 looks only at the start, so the message must begin with the path.
        EXPECT_EQ(erro.rfind("Arquivo retorno \"" + form.caminho.toStdString() + "\", ", 0), 0u) << erro;
        EXPECT_NE(erro.find(c.esperado), std::string::npos) << erro;
        EXPECT_FALSE(form.processa);
        // The good row before the bad line stays, and the row begun for the bad line is taken
        // away.
        EXPECT_EQ(form.linhas.size(), 1u);
    }
}

TEST_F(Hsbc, OutsideATransferBatchABareNumberMayStillBeATransfer)
{
    // Transfer 7 and title item 7 are both open; transfer 30 has no title of
    // its number. In a title batch (service 20) the credits' numbers are
    // looked up among both; a J line is the title's.
    consulta.transferencias[30] = {};
    // Hides the fixture's member of the same name, so the texts counted below are those of this
    // handle.
    auto script = platform::ui::ScriptedAnswerer::install();
    ASSERT_EQ(ler(arquivo("0", {a("7"), a("30"), a("5"), j("7")})), "");
    // Four payments give three rows: 7 on a credit line fits both a transfer and a title, so it is
    // left out for the user to settle. 30 exists only as a transfer and 5 only as a title, so
    // those two are certain.
    ASSERT_EQ(form.linhas.size(), 3u);
    EXPECT_EQ(col(0, Coluna::TIPO), "T");
    EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "30");
    EXPECT_EQ(col(0, Coluna::ID_TITULO_PAGAR_MODALIDADE), "0");
    EXPECT_EQ(col(1, Coluna::TIPO), "D");
    EXPECT_EQ(col(1, Coluna::NUMERO_TITULO), "9005");
    EXPECT_EQ(col(2, Coluna::TIPO), "D");
    // The same number 7 is not in doubt on a J line, which belongs to a title, so it finds 9007.
    EXPECT_EQ(col(2, Coluna::NUMERO_TITULO), "9007");
    ASSERT_EQ(script->texts().size(), 1u);
    EXPECT_TRUE(script->texts()[0].endsWith("dê a baixa à mão:\nlinha 3 (número 7)")) << script->texts()[0].toStdString();
}
