// Safra's return reader, over a plain form and plain lookups.
#include <gtest/gtest.h>

#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "returns/safra.h"
#include "returns/support/linha_fixa.h"
#include "returns/support/memoria.h"

using namespace returns;

namespace {

// Position 2 and the word at 3-9 change together between a return and a remittance. In these
// builders x() takes position, width and text, and n() takes position, width and number; the line
// number at 395-400 fills the end of the 400 characters.
QString cabecalho(bool remessa = false)
{
    Linha400 h;
    h.x(1, 1, "0").x(2, 1, remessa ? "1" : "2").x(3, 7, remessa ? "REMESSA" : "RETORNO").x(77, 3, "422").x(80, 15, "BANCO SAFRA");
    h.n(395, 6, 1);
    return h;
}
// The trailer of a file of `linhas` lines: its line number is the count.
QString trailer(int linhas = 3)
{
    // The default of 3 stands for header, one detail and trailer.
    Linha400 t;
    t.x(1, 1, "9").n(395, 6, linhas);
    return t;
}

// A detail of kind L (credit to an account) for item `chave`.
Linha400 detalheL(qlonglong chave, const QString& status = "05", const QString& pagamento = "151224")
{
    // Amounts are written in cents, so 150075 must come back as 1500.75, and dates as ddmmyy, so
    // "151224" is 15/12/2024. The line is returned by value, and tests overwrite single fields of
    // it to make their variants.
    Linha400 l;
    l.x(1, 1, "1").x(38, 1, "D").n(39, 24, chave).x(63, 14, "12345678000199").x(80, 10, "NF-1234").x(108, 1, "L").x(109, 2, status);
    l.x(147, 6, "101224").n(153, 13, 150000).n(218, 13, 150075).x(247, 3, "341").x(250, 7, "0001234").x(260, 10, "0000567890");
    l.x(296, 30, "FORNECEDOR SAFRA LTDA").x(385, 6, pagamento);
    return l;
}

// The reader runs here without a window or a database: the form and the lookups are held in
// memory, so a test can set the state before a read and inspect each column and each lookup after
// it.
class Safra : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The item key shows in its other values: item 5 has modality 505. Keys above 20, such as
        // the 99 used below, are not found.
        for (int i = 1; i <= 20; ++i) consulta.titulos[i] = {9000.0 + i, 500.0 + i, {}};
        // Item 13 carries a return mark already, so a line for it must give no row.
        consulta.titulos[13].retorno = "O";
        // The key 7 exists as a title item and as a transfer, so only the letter at position 38
        // can tell which one a line means.
        consulta.transferencias[7] = {};
    }

    std::string ler(const QStringList& linhas)
    {
        QByteArray bytes;
        for (const QString& s : linhas) bytes += s.toLatin1() + "\r\n";
        // The lines go through a real file, each ended by CR LF, so opening and splitting it are
        // tested too. The form stays the same between calls within a test.
        form.caminho = pasta.arquivo("retorno.ret", bytes);
        try {
            executar(form, consulta, lerSafra);
        } catch (const ErroRetorno& e) {
            // Only the two expected endings become text; another exception leaves ler() and fails
            // the test.
            return e.what();
        } catch (const LeituraInterrompida&) {
            return "(silent)";
        }
        return {};
    }
    static QStringList arquivo(const QStringList& detalhes)
    {
        // The trailer counts itself and the header, hence the 2 added to the details.
        return QStringList{cabecalho()} + detalhes + QStringList{trailer(int(detalhes.size()) + 2)};
    }

    QString col(std::size_t linha, Coluna c) const { return form.linhas.at(linha).texto(c); }

    teste::Pasta pasta;
    teste::FormularioMemoria form;
    teste::ConsultaMemoria consulta;
    platform::ui::ScriptedAnswerer::Handle script = platform::ui::ScriptedAnswerer::install();
};

}  // namespace

TEST_F(Safra, KindLColumns)
{
    form.tipo = 1;   // as an earlier read on the form may have left it
    ASSERT_EQ(ler(arquivo({detalheL(5)})), "");
    ASSERT_EQ(form.linhas.size(), 1u);
    EXPECT_EQ(col(0, Coluna::ID), "1");
    EXPECT_EQ(col(0, Coluna::CGC), "12345678000199");
    EXPECT_EQ(col(0, Coluna::FORNECEDOR), "FORNECEDOR SAFRA LTDA");
    EXPECT_EQ(col(0, Coluna::BANCO), "341");
    EXPECT_EQ(col(0, Coluna::AGENCIA), "0001234");
    // The account loses its leading zeros ("0000567890" becomes "567890") while the branch above
    // keeps them, and CAMPO_TOTAL joins the two in just these forms.
    EXPECT_EQ(col(0, Coluna::CONTA_CORRENTE), "567890");
    EXPECT_EQ(col(0, Coluna::CAMPO_TOTAL), "341/0001234/567890");
    EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_DOCUMENTO), 1500.00);
    EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_PAGAMENTO), 1500.75);
    EXPECT_EQ(col(0, Coluna::NUMERO_PAGAMENTO), "5");
    EXPECT_EQ(col(0, Coluna::TIPO), "D");
    EXPECT_EQ(col(0, Coluna::TIPO_DOCUMENTO), "0");
    EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "NF-1234");
    EXPECT_EQ(col(0, Coluna::ID_TITULO_PAGAR_MODALIDADE), "505");
    EXPECT_EQ(col(0, Coluna::DATA_VENCIMENTO), "10/12/2024");
    EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), "15/12/2024");
    EXPECT_EQ(col(0, Coluna::SITUACAO), "OK");
    for (Coluna c : {Coluna::IR1, Coluna::IR2, Coluna::IR3, Coluna::IR4, Coluna::IR5}) EXPECT_EQ(form.linhas[0].texto(c), "00");
    // escrita() tells whether the reader set the column at all, which an empty text could not
    // show.
    EXPECT_FALSE(form.linhas[0].escrita(Coluna::CODIGO_BANCO));
    EXPECT_EQ(form.tipo, 0);
    EXPECT_EQ(form.caption, "(antes)");
    EXPECT_TRUE(form.processa);
}

TEST_F(Safra, OccurrenceCodesAndSituation)
{
    // The codes are cut in threes from position 169: "AAABBBCCC" gives AAA in IR3, BBB in IR4 and
    // CCC in IR5, while IR1 takes the status and IR2 the three characters at 166. With status 12
    // the line is rejected when all of them are filled, but a "00" in IR4 or IR5 leaves it OK. The
    // zero date of the last case leaves the situation unwritten.
    const struct {
        const char* status;
        const char* ir2;
        const char* codigos;   // 169-273
        const char* pagamento;
        const char* situacao;  // "-": not written
        const char* ir5;
    } casos[] = {
        {"05", "123", "AAABBBCCC", "151224", "OK", "00"},   // a status without codes
        {"12", "123", "AAABBBCCC", "151224", "REJEITADO", "CCC"},
        {"12", "123", "AAABBB", "151224", "OK", "00"},   // the third code stays "00"
        {"12", "123", "AAA00 CCC", "151224", "OK", "CCC"},
        {"21", "123", "AAABBBCCC", "000000", "-", "CCC"},
    };
    for (const auto& c : casos) {
        Linha400 l = detalheL(3, c.status, c.pagamento);
        l.x(166, 3, c.ir2).x(169, 105, c.codigos);
        ASSERT_EQ(ler(arquivo({l})), "");
        ASSERT_EQ(form.linhas.size(), 1u);
        const std::string what = std::string(c.status) + " " + c.codigos;
        EXPECT_EQ(col(0, Coluna::IR5), c.ir5) << what;
        if (std::string(c.situacao) == "-") {
            EXPECT_FALSE(form.linhas[0].escrita(Coluna::SITUACAO)) << what;
        } else {
            EXPECT_EQ(col(0, Coluna::SITUACAO), c.situacao) << what;
            // A rejected payment gets no payment date, although its line carries 151224.
            EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), std::string(c.situacao) == "OK" ? "15/12/2024" : "") << what;
        }
        // Status 05 does not copy the codes, so IR1 to IR3 are checked for the other statuses
        // only.
        if (std::string(c.status) != "05") {
            EXPECT_EQ(col(0, Coluna::IR1), c.status);
            EXPECT_EQ(col(0, Coluna::IR2), "123");
            EXPECT_EQ(col(0, Coluna::IR3), "AAA");
        }
    }
}

TEST_F(Safra, KindsCKAndTransfers)
{
    Linha400 c = detalheL(4);
    // Kind C takes its account from other positions than kind L: bank at 127, branch at 346 and
    // account at 353. The kind L fields are still filled with 341, so a mix-up would show in
    // CAMPO_TOTAL.
    c.x(108, 1, "C").x(127, 3, "237").x(346, 7, "0004321").x(353, 10, "0000098765");
    Linha400 k = detalheL(6);
    // Kind K has its own amount at 358, where 4990 cents is 49.90, and its own payment date at
    // 371.
    k.x(108, 1, "K").x(109, 2, "05").n(358, 13, 4990).x(371, 6, "201224");
    Linha400 t = detalheL(7);
    t.x(38, 1, "T");
    ASSERT_EQ(ler(arquivo({c, k, t})), "");
    ASSERT_EQ(form.linhas.size(), 3u);
    EXPECT_EQ(col(0, Coluna::CAMPO_TOTAL), "237/0004321/98765");
    EXPECT_FALSE(form.linhas[0].escrita(Coluna::SITUACAO)) << "kind C carries no payment date";
    // The amount paid is the document's 1500.00 here, not the 1500.75 that the line holds at 218
    // for kind L.
    EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_PAGAMENTO), 1500.00);
    EXPECT_EQ(col(1, Coluna::CAMPO_TOTAL), "/FORNECEDOR SAFRA LTDA");
    EXPECT_DOUBLE_EQ(form.linhas[1].numero(Coluna::VALOR_DOCUMENTO), 49.90);
    EXPECT_EQ(col(1, Coluna::DATA_PAGAMENTO), "20/12/2024");
    // A transfer is found by the item key the writer sent at 39-62.
    EXPECT_EQ(col(2, Coluna::TIPO), "T");
    // Title item 7 has modality 507, so the 0 proves that the title was not used for the transfer.
    EXPECT_EQ(col(2, Coluna::ID_TITULO_PAGAR_MODALIDADE), "0");
    EXPECT_EQ(col(2, Coluna::NUMERO_PAGAMENTO), "7");
    EXPECT_NE(consulta.chamadas.back().first.indexOf("item_pagamento_transferencia"), -1);
    EXPECT_EQ(consulta.chamadas.back().second.toLongLong(), 7);
}

TEST_F(Safra, LinesWithoutAPaymentOfTheirOwnGiveNoRow)
{
    Linha400 semChave = detalheL(0);
    // Replaces the key just written with an empty text, so this line has nothing to look up.
    semChave.x(39, 24, "");
    Linha400 especieA = detalheL(2);
    especieA.x(108, 1, "A");
    Linha400 statusK = detalheL(3);
    statusK.x(108, 1, "K").x(109, 2, "11");
    // Found, already returned, not found, then the lines with no lookup.
    ASSERT_EQ(ler(arquivo({detalheL(1), detalheL(13), detalheL(99), semChave, especieA, statusK, detalheL(5)})), "")
        << "lines with no lookup never end the read";
    ASSERT_EQ(form.linhas.size(), 2u);
    EXPECT_EQ(col(0, Coluna::ID), "1");
    // The last of seven details has ID 7: lines that give no row still use up a number.
    EXPECT_EQ(col(1, Coluna::ID), "7");
    EXPECT_EQ(col(1, Coluna::NUMERO_PAGAMENTO), "5");
}

TEST_F(Safra, ARemittanceFileIsRefused)
{
    // Both values must survive, since a refused file has to leave the form's type and caption
    // untouched.
    form.tipo = 1;
    form.caption = "(antes)";
    EXPECT_EQ(ler({cabecalho(true), detalheL(1), trailer()}), "(silent)");
    EXPECT_TRUE(form.linhas.empty());
    EXPECT_EQ(form.tipo, 1);
    EXPECT_EQ(form.caption, "(antes)");
    EXPECT_FALSE(form.processa);
}

TEST_F(Safra, BadInputEndsTheReadNamingFileAndLine)
{
    Linha400 letras = detalheL(2, "05", "1512AB");
    Linha400 semData = detalheL(2, "05", "      ");
    const struct {
        QString linha;
        const char* esperado;
    } casos[] = {
        {letras, "linha 3: DATA_PAGAMENTO (posições 385-390): \"15/12/20AB\" não é uma data válida."},
        {semData, "linha 3: DATA_PAGAMENTO (posições 385-390): \"//20\" não é uma data válida."},
    };
    for (const auto& c : casos) {
        // Set to true so that the false below is the work of the failed read.
        form.processa = true;
        const std::string erro = ler(arquivo({detalheL(1), c.linha}));
        EXPECT_EQ(erro.rfind("Arquivo retorno \"" + form.caminho.toStdString() + "\", ", 0), 0u) << erro;
        EXPECT_NE(erro.find(c.esperado), std::string::npos) << erro;
        EXPECT_FALSE(form.processa);
        // The good detail before the faulty one keeps its row.
        EXPECT_EQ(form.linhas.size(), 1u);
    }
    // Amounts that are not digits count as 0, as the bank's readers always took them.
    Linha400 valor = detalheL(3);
    valor.x(218, 13, "00000001234AB");
    ASSERT_EQ(ler(arquivo({valor})), "");
    EXPECT_DOUBLE_EQ(form.linhas.at(0).numero(Coluna::VALOR_PAGAMENTO), 0.0);
}
