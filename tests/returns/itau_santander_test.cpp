// The Itaú and Santander CNAB 240 return readers, over a plain form and plain
// lookups.
#include <gtest/gtest.h>

#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "returns/itau_santander.h"
#include "returns/support/cnab240_linhas.h"
#include "returns/support/memoria.h"

using namespace returns;
using cnab240::Linha;

namespace {

// Checks two bank return readers by feeding them small CNAB 240 files built in the test and
// comparing the rows, caption and flags they leave on an in-memory form. A test builds detail
// lines, wraps them into a file with arquivo() and passes it to ler(), which writes it to disk,
// runs the reader picked by this enum and hands back the error text. Item keys are resolved
// against the in-memory lookups that SetUp fills, so expected title numbers follow from the key.
// The form and lookups live for a whole test, so a test that reads more than once sets again the
// fields whose change it wants to see.
enum class Banco { Itau, Santander };
const char* nome(Banco b) { return b == Banco::Itau ? "Itaú" : "Santander"; }
// For the tests where both readers must give the same result from the same lines.
const Banco ambos[] = {Banco::Itau, Banco::Santander};

class ItauSantander : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.banco = "341";   // the files below are bank 341's, whichever reader reads them
        // Key i resolves to title 9000+i and modality id 500+i, so key 5 must show up as title
        // 9005 and modality 505. Keys outside 1 to 20, other than 1234 below, match no title.
        for (int i = 1; i <= 20; ++i) consulta.titulos[i] = {9000.0 + i, 500.0 + i, {}};
        // Title 13 already carries a return mark, and a detail that names it is expected to give
        // no row.
        consulta.titulos[13].retorno = "O";
        // Reached by the key "00012-34" once its non-digits are dropped. The number 4321 is out of
        // line with the 9000+i pattern, so a match cannot be mistaken for another title.
        consulta.titulos[1234] = {4321, 77, {}};
    }

    // Runs one read and reports how it ended: empty text when it reached the end, the message of
    // an ErroRetorno, or "(silent)" when it was interrupted without a message. Rows, caption and
    // flags are then looked up on the form.
    std::string ler(Banco b, const QStringList& linhas)
    {
        form.caminho = pasta.arquivo("retorno.ret", cnab240::arquivo(linhas));
        // Replaces the bank set in SetUp with positions 1-3 of the file header, so the chosen bank
        // agrees with the file even when a test builds one for bank 33. An empty list gives an
        // empty bank, as value() does not fail on a missing index.
        form.banco = linhas.value(0).left(3);   // the bank the user chose: the file's
        try {
            executar(form, consulta, [&](Leitura& l) { b == Banco::Itau ? lerItau(l) : lerSantander(l); });
        } catch (const ErroRetorno& e) {
            return e.what();
        } catch (const LeituraInterrompida&) {
            return "(silent)";
        }
        return {};
    }

    static QStringList arquivo(const QStringList& detalhes, int banco = 341)
    {
        QStringList l{cnab240::headerArquivo(banco), cnab240::headerLote(banco, 1, "03")};
        l += detalhes;
        l << cnab240::trailerLote(banco, 1, int(detalhes.size()) + 2) << cnab240::trailerArquivo(banco, 1, int(detalhes.size()) + 4);
        return cnab240::valido(l);
    }
    // A segment A credit whose paid amount (1500.75) differs from the amount sent (1500.00), so a
    // reader that mixes up the two fields is caught. The bank stays 341 for both readers.
    static Linha a(const QString& chave, const QString& oc = "00", const QString& pagamento = "15032024")
    {
        cnab240::PagamentoA p;
        p.banco = 341;
        p.chave = chave;
        p.ocorrencias = oc;
        p.pagamento = pagamento;
        p.centavos = 150075;
        p.centavosPrevistos = 150000;
        return cnab240::segmentoA(p);
    }

    QString col(std::size_t linha, Coluna c) const { return form.linhas.at(linha).texto(c); }
    bool nulo(std::size_t linha, Coluna c) const { return form.linhas.at(linha).valor(c).isNull(); }

    teste::Pasta pasta;
    teste::FormularioMemoria form;
    teste::ConsultaMemoria consulta;
    platform::ui::ScriptedAnswerer::Handle script = platform::ui::ScriptedAnswerer::install();
};

}  // namespace

TEST_F(ItauSantander, SegmentAColumns)
{
    for (Banco b : ambos) {
        ASSERT_EQ(ler(b, arquivo({a("00000000000000000005", "00BD")})), "") << nome(b);
        ASSERT_EQ(form.linhas.size(), 1u);
        EXPECT_EQ(col(0, Coluna::ID), "1");
        EXPECT_EQ(col(0, Coluna::FORNECEDOR), "FORNECEDOR DEMONSTRACAO");
        EXPECT_EQ(col(0, Coluna::CAMPO_TOTAL), "341/01234-5/123456-7");
        EXPECT_EQ(col(0, Coluna::NUMERO_PAGAMENTO), "00000000000000000005");   // Santander: the digits, zeros kept
        EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_DOCUMENTO), 1500.00);   // as sent, 120-134
        EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_PAGAMENTO), 1500.75);   // as paid, 163-177
        EXPECT_EQ(col(0, Coluna::TIPO), "D");
        EXPECT_EQ(col(0, Coluna::FORMA_PAGAMENTO), "3");
        // The occurrence field holds "00BD": the row is still OK and a payment, while "BD" is kept
        // in this column.
        EXPECT_EQ(col(0, Coluna::IR2), "BD");
        EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "9005");
        EXPECT_EQ(col(0, Coluna::ID_TITULO_PAGAR_MODALIDADE), "505");
        EXPECT_EQ(col(0, Coluna::DATA_VENCIMENTO), "10/03/2024");
        EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), "15/03/2024");
        EXPECT_EQ(col(0, Coluna::SITUACAO), "OK");
        EXPECT_EQ(col(0, Coluna::CODIGO_BANCO), "341");
        EXPECT_FALSE(form.linhas[0].escrita(Coluna::AGENDAMENTO));
        EXPECT_FALSE(form.linhas[0].escrita(Coluna::CGC));
        EXPECT_EQ(form.tipo, 0);
        EXPECT_EQ(form.caption, "Confirmação de Pagamentos");
        EXPECT_TRUE(form.processa);
        EXPECT_TRUE(form.primeira);
    }
}

TEST_F(ItauSantander, ClassificationAndEndState)
{
    // One entry per two-detail file. In these cases tipo ends as 0 when either detail carries
    // "00", even behind another code as in "BW00", and as 1 otherwise. The readers part ways on a
    // lone "BD": Itaú takes it as an accepted scheduling, Santander as a rejection.
    const struct {
        Banco banco;
        QStringList codigos;   // one detail each, all dated
        QStringList situacoes;
        int tipo;
        const char* legenda;
        bool processa;
    } casos[] = {
        {Banco::Itau, {"BD", "  BD"}, {"OK", "OK"}, 1, "Confirmação de Agendamento", false},
        {Banco::Itau, {"BD", "BW"}, {"OK", "REJEITADO"}, 1, "Confirmação de Agendamento", true},
        {Banco::Itau, {"00", "BD"}, {"OK", "OK"}, 0, "Confirmação de Agendamento", true},   // the last detail's caption
        {Banco::Itau, {"BD", "BW00"}, {"OK", "OK"}, 0, "Confirmação de Pagamentos", true},
        {Banco::Santander, {"BD", "BW"}, {"REJEITADO", "REJEITADO"}, 1, "(antes)", false},
        {Banco::Santander, {"BW", "BD00"}, {"REJEITADO", "OK"}, 0, "Confirmação de Pagamentos", true},
    };
    for (const auto& c : casos) {
        // A marker no reader writes, so the Santander case with no "00" can show that the caption
        // was left alone. The flag below is set again as well, because the first case leaves it
        // false and the second expects true.
        form.caption = "(antes)";
        form.processa = true;
        ASSERT_EQ(ler(c.banco, arquivo({a("1", c.codigos[0]), a("2", c.codigos[1])})), "") << nome(c.banco);
        ASSERT_EQ(form.linhas.size(), 2u);
        const std::string what = std::string(nome(c.banco)) + " " + c.codigos.join('|').toStdString();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(col(i, Coluna::SITUACAO), c.situacoes[i]) << what;
            // Both details carry 15/03/2024 in the file, but a rejected one must not show it as a
            // payment date.
            EXPECT_EQ(col(i, Coluna::DATA_PAGAMENTO), c.situacoes[i] == "OK" ? "15/03/2024" : "") << what;
        }
        EXPECT_EQ(form.tipo, c.tipo) << what;
        EXPECT_EQ(form.caption, c.legenda) << what;
        EXPECT_EQ(form.processa, c.processa) << what;
    }
}

TEST_F(ItauSantander, AZeroPaymentDateLeavesTheSituationEmptyAndAFoundlessDetailStillCounts)
{
    for (Banco b : ambos) {
        // Key 99 has no title and title 13 is already marked, so only the third detail gives a
        // row. Its ID is 3, not 1, because the number counts details read and not rows written.
        // The zero date also keeps "BW" from being written as a rejection.
        ASSERT_EQ(ler(b, arquivo({a("99"), a("13"), a("3", "BW", "00000000")})), "") << nome(b);
        ASSERT_EQ(form.linhas.size(), 1u);
        EXPECT_EQ(col(0, Coluna::ID), "3");
        EXPECT_FALSE(form.linhas[0].escrita(Coluna::SITUACAO));
        EXPECT_FALSE(form.linhas[0].escrita(Coluna::DATA_PAGAMENTO));
    }
}

TEST_F(ItauSantander, SantanderKeyIsItsDigits)
{
    ASSERT_EQ(ler(Banco::Santander, arquivo({a("00012-34")})), "");
    ASSERT_EQ(form.linhas.size(), 1u);
    EXPECT_EQ(col(0, Coluna::NUMERO_PAGAMENTO), "0001234");
    EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "4321");
    ASSERT_EQ(ler(Banco::Itau, arquivo({a("00012-34")})), "");
    EXPECT_TRUE(form.linhas.empty()) << "Itaú: a key that is not a number is not found";
    // The last statement the lookups recorded is still the Santander title query, even though the
    // Itaú read came after it.
    EXPECT_EQ(consulta.chamadas.back().first, sqlItemTituloSantander().join('\n'));
}

TEST_F(ItauSantander, SegmentsOfEachBank)
{
    // Itaú segment O: key 175, name 66, bank 18, amount 122, due 96, paid 137.
    Linha o341;
    // The 44 characters are cut by position: 341 at 18-20, the agency 4321 at 38-41 and the
    // account 7654321 at 42-48. There are no check digits, hence the bare hyphens in
    // "341/4321-/7654321-".
    o341.n(1, 3, 341).x(8, 1, "3").x(14, 1, "O").x(18, 44, QStringLiteral("34191000000012345000") + "4321" + "7654321" + "0000000000000");
    o341.x(66, 30, "ITAU CONVENIO").x(96, 8, "10032024").n(122, 15, 12345).x(137, 8, "16032024").x(175, 20, "4").x(231, 2, "00");
    // Only the first three digits and the key change. With 836 in place of 341 the digits at 38-48
    // must no longer be read as agency and account, so the row shows the name instead and a null
    // agency.
    Linha oOutro = o341;
    oOutro.x(18, 3, "836").x(175, 20, "6");
    // Itaú segment N (a GPS): key 196, name 166, amounts 44 and 86, date 100.
    Linha n;
    n.n(1, 3, 341).x(8, 1, "3").x(14, 1, "N").x(18, 2, "01").n(44, 14, 10000).n(86, 14, 10050).x(100, 8, "20032024").x(166, 30, "RECEITA FEDERAL");
    n.x(196, 20, "7").x(231, 2, "00");
    ASSERT_EQ(ler(Banco::Itau, arquivo({o341, oOutro, n})), "");
    ASSERT_EQ(form.linhas.size(), 3u);
    EXPECT_EQ(col(0, Coluna::CAMPO_TOTAL), "341/4321-/7654321-");
    EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), "16/03/2024");
    EXPECT_EQ(col(0, Coluna::DATA_VENCIMENTO), "10/03/2024");
    EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_PAGAMENTO), 123.45);
    EXPECT_EQ(col(1, Coluna::CAMPO_TOTAL), "836/ITAU CONVENIO");
    EXPECT_TRUE(nulo(1, Coluna::AGENCIA));
    // Segment N brings no agency or account, so only the separators follow the bank.
    EXPECT_EQ(col(2, Coluna::CAMPO_TOTAL), "341/-/-");
    EXPECT_DOUBLE_EQ(form.linhas[2].numero(Coluna::VALOR_DOCUMENTO), 100.00);
    EXPECT_EQ(col(2, Coluna::DATA_PAGAMENTO), "20/03/2024");

    // Santander segment I: key 136, name 33 [40], amount 113, dates 128; bank from 1-3.
    Linha i;
    i.n(1, 3, 33).x(8, 1, "3").x(14, 1, "I").x(33, 40, "NOME DE QUARENTA CARACTERES DO FAVORECIDO").n(113, 15, 5000);
    i.x(128, 8, "12032024").x(136, 20, "8").x(231, 2, "00");
    // The header must be built for bank 33 too, since ler() takes the chosen bank from it.
    ASSERT_EQ(ler(Banco::Santander, arquivo({i}, 33)), "");
    ASSERT_EQ(form.linhas.size(), 1u);
    // The name is cut to its first 26 characters, and CAMPO_TOTAL uses the same cut name.
    EXPECT_EQ(col(0, Coluna::FORNECEDOR), "NOME DE QUARENTA CARACTERE");
    EXPECT_EQ(col(0, Coluna::BANCO), "33");
    EXPECT_EQ(col(0, Coluna::CAMPO_TOTAL), "33/NOME DE QUARENTA CARACTERE");
    EXPECT_FALSE(form.linhas[0].escrita(Coluna::DIGITO_AGENCIA));
    EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), "12/03/2024");
    EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_DOCUMENTO), 50.00);
    // Itaú has no segment I.
    ASSERT_EQ(ler(Banco::Itau, arquivo({i}, 33)), "");
    EXPECT_TRUE(form.linhas.empty());
}

TEST_F(ItauSantander, J52AndPixComplementsAreNoPayments)
{
    cnab240::PagamentoJ j;
    j.banco = 341;
    j.chave = "9";
    cnab240::PagamentoJ pix = j;
    // A segment J whose barcode is all zeros is the PIX complement. It keeps key 9, so reading it
    // as a payment would give title 9009 a second row.
    pix.codigoBarras = QString(44, u'0');
    Linha j52 = cnab240::segmentoJ52(j);
    // Title 10 exists in the lookups, so a reader that took these positions for an item key would
    // add a row for 9010 and fail the count below.
    j52.x(183, 20, "10");   // the drawer's name ending in digits must not be read as an item
    for (Banco b : ambos) {
        ASSERT_EQ(ler(b, arquivo({cnab240::segmentoJ(j), j52, cnab240::segmentoJ(pix)})), "") << nome(b);
        ASSERT_EQ(form.linhas.size(), 1u) << nome(b);
        EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "9009");
        EXPECT_EQ(form.caption, "Confirmação de Pagamentos") << "the complements change no caption";
    }
}

TEST_F(ItauSantander, ARemittanceFileIsRefused)
{
    for (Banco b : ambos) {
        QStringList remessa = arquivo({a("1")});
        // Only the file header is turned into a remittance's; the lot and its detail stay those of
        // a valid return, so the refusal can come from the header alone.
        remessa[0] = cnab240::headerArquivo(341, false);
        form.caption = "(antes)";
        // Starts from 0 so that the 1 expected below has to be set by the refused read.
        form.tipo = 0;
        EXPECT_EQ(ler(b, remessa), "(silent)") << nome(b);
        EXPECT_TRUE(form.linhas.empty());
        EXPECT_EQ(form.tipo, 1);
        EXPECT_EQ(form.caption, "(antes)");
        EXPECT_FALSE(form.processa);
    }
}

TEST_F(ItauSantander, BadLinesEndTheReadNamingFileAndLine)
{
    // Otherwise a good detail, with one letter inside the paid amount.
    Linha letras = a("2");
    letras.x(163, 15, "00000000012A456");
    const struct {
        QString linha;
        const char* esperado;
    } casos[] = {
        {letras, "linha 4: VALOR_PAGAMENTO (posições 163-177): \"00000000012A456\" não é um valor em dígitos."},
        {a("2", "00", "        "), "linha 4: DATA_PAGAMENTO (posições 155-162): \"//\" não é uma data válida."},
    };
    for (Banco b : ambos) {
        for (const auto& c : casos) {
            form.processa = true;
            const std::string erro = ler(b, arquivo({a("1"), c.linha}));
            // rfind with position 0 matches only at the start, so the message must begin with the
            // file's name.
            EXPECT_EQ(erro.rfind("Arquivo retorno \"" + form.caminho.toStdString() + "\", ", 0), 0u) << erro;
            EXPECT_NE(erro.find(c.esperado), std::string::npos) << erro;
            EXPECT_FALSE(form.processa);
            EXPECT_EQ(form.linhas.size(), 1u);
        }
    }
}

TEST_F(ItauSantander, ItauTributesAreReadByTheirFormAtTheWritersPositions)
{
    // Each form as the Itaú writer lays it out: its amounts of 14 digits and
    // its dates where that form has them.
    auto n = [](const char* codigo, const QString& chave) {
        Linha l;
        l.n(1, 3, 341).x(8, 1, "3").n(9, 5, 1).x(14, 1, "N").x(15, 3, "000").x(18, 2, codigo).x(166, 30, "CONTRIBUINTE DEMONSTRACAO");
        l.x(196, 20, chave).x(231, 2, "00");
        return l;
    };
    Linha gps = n("01", "1");
    // The GPS total at 86 is 15422.10 + 2.30 = 15424.40. The form has a single date, at 100, which
    // must fill both the due and the payment column.
    gps.x(20, 4, "2100").x(24, 6, "112026").n(30, 14, 12345678000199).n(44, 14, 1542210).n(58, 14, 230).n(72, 14, 0).n(86, 14, 1542440);
    gps.x(100, 8, "15032024");
    Linha darf = n("02", "2");
    // The document value comes from 64 and the paid total from 106: 1000.00 + 3.50 = 1003.50. Due
    // and payment dates sit side by side at 120 and 128, and differ here so that a swap shows.
    darf.x(20, 4, "0561").x(24, 1, "2").n(25, 14, 12345678000199).x(39, 8, "31122023").n(47, 17, 0).n(64, 14, 100000).n(78, 14, 0);
    darf.n(92, 14, 350).n(106, 14, 100350).x(120, 8, "20012024").x(128, 8, "18012024");
    Linha simples = n("03", "3");
    simples.x(20, 4, "6106").x(24, 1, "2").n(25, 14, 12345678000199).x(39, 8, "31122023").n(47, 9, 1000000).x(56, 4, "0450");
    simples.n(64, 14, 45000).n(78, 14, 100).n(92, 14, 50).n(106, 14, 45150).x(120, 8, "20012024").x(128, 8, "19012024");
    Linha gare = n("05", "4");
    gare.x(20, 4, "0462").x(24, 1, "2").n(25, 14, 12345678000199).n(39, 12, 110042490114).n(51, 13, 0).x(64, 6, "122023");
    // GARE's amounts start at 83 and its total is at 125: 2500.00 + 12.00 + 5.00 = 2517.00. Its
    // dates follow at 139 and 147.
    gare.n(70, 13, 0).n(83, 14, 250000).n(97, 14, 1200).n(111, 14, 500).n(125, 14, 251700).x(139, 8, "10012024").x(147, 8, "09012024");
    Linha ipva = n("07", "5");
    ipva.x(24, 1, "2").n(25, 14, 12345678000199).x(39, 4, "2024").n(43, 9, 123456789).x(52, 2, "SP").n(54, 5, 3550).n(59, 7, 1234).x(66, 1, "1");
    // Here the middle amount is a discount, so less is paid than the document says: 1800.00 -
    // 50.00 = 1750.00.
    ipva.n(67, 14, 180000).n(81, 14, 5000).n(95, 14, 175000).x(109, 8, "31012024").x(117, 8, "30012024");
    Linha dpvat = ipva;
    // DPVAT shares the IPVA layout; only the code and the key differ.
    dpvat.x(18, 2, "08").x(196, 20, "6");

    for (int i = 1; i <= 6; ++i) consulta.titulos[i] = {9000.0 + i, 500.0 + i, {}};
    ASSERT_EQ(ler(Banco::Itau, arquivo({gps, darf, simples, gare, ipva, dpvat})), "");
    ASSERT_EQ(form.linhas.size(), 6u) << "an IPVA line no longer stops the read";
    // Compared by index, so the entries must stay in the order of the details in the file above.
    const struct {
        const char* forma;
        double documento, pago;
        const char* vencimento;
        const char* pagamento;
    } esperado[] = {
        {"GPS", 15422.10, 15424.40, "15/03/2024", "15/03/2024"},
        {"DARF", 1000.00, 1003.50, "20/01/2024", "18/01/2024"},
        {"DARF Simples", 450.00, 451.50, "20/01/2024", "19/01/2024"},
        {"GARE", 2500.00, 2517.00, "10/01/2024", "09/01/2024"},
        {"IPVA", 1800.00, 1750.00, "31/01/2024", "30/01/2024"},
        {"DPVAT", 1800.00, 1750.00, "31/01/2024", "30/01/2024"},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& e = esperado[i];
        EXPECT_DOUBLE_EQ(form.linhas[i].numero(Coluna::VALOR_DOCUMENTO), e.documento) << e.forma;
        EXPECT_DOUBLE_EQ(form.linhas[i].numero(Coluna::VALOR_PAGAMENTO), e.pago) << e.forma;
        EXPECT_EQ(col(i, Coluna::DATA_VENCIMENTO), e.vencimento) << e.forma;
        EXPECT_EQ(col(i, Coluna::DATA_PAGAMENTO), e.pagamento) << e.forma;
        EXPECT_EQ(col(i, Coluna::SITUACAO), "OK") << e.forma;
        EXPECT_EQ(col(i, Coluna::FORNECEDOR), "CONTRIBUINTE DEMONSTRACAO") << e.forma;
        EXPECT_EQ(col(i, Coluna::NUMERO_PAGAMENTO), QString::number(i + 1)) << e.forma;
    }

    // A tribute code no form has: the read ends naming the line and the code.
    Linha outro = n("09", "1");
    const std::string erro = ler(Banco::Itau, arquivo({outro}));
    EXPECT_NE(erro.find("linha 3: código do tributo (posições 18-19 do segmento N): \"09\" não é GPS (01), DARF (02)"), std::string::npos)
        << erro;
    EXPECT_FALSE(form.processa);
}

TEST_F(ItauSantander, ABareNumberOnACreditMayBeATransfer)
{
    // The Itaú writer sends the bare item number for titles and transfers.
    consulta.transferencias[7] = {};
    // Number 7 is both a title and a transfer, 30 only a transfer, and 5 only a title. The
    // ambiguous 7 must give no row and be named in the message, 30 becomes a "T" row with its own
    // number and modality id 0, and 5 stays a title.
    consulta.transferencias[30] = {};
    auto script = platform::ui::ScriptedAnswerer::install();
    for (Banco b : ambos) {
        // Drops the message of the previous reader, or the count of one below would fail on the
        // second pass.
        script->clear();
        ASSERT_EQ(ler(b, arquivo({a("7"), a("30"), a("5")})), "");
        ASSERT_EQ(form.linhas.size(), 2u);
        EXPECT_EQ(col(0, Coluna::TIPO), "T");
        EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "30");
        EXPECT_EQ(col(0, Coluna::ID_TITULO_PAGAR_MODALIDADE), "0");
        EXPECT_EQ(col(1, Coluna::TIPO), "D");
        EXPECT_EQ(col(1, Coluna::NUMERO_TITULO), "9005");
        ASSERT_EQ(script->texts().size(), 1u);
        EXPECT_TRUE(script->texts()[0].endsWith("dê a baixa à mão:\nlinha 3 (número 7)")) << script->texts()[0].toStdString();
    }
}
