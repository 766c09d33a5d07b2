// Itaú's (and 653's) CNAB 400 remittance and return, through the bank rules.
#include "collection_support.h"

#include "slip_engine/collection/itau400.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/registry.h"

#include <gtest/gtest.h>

using namespace colltest;
using namespace slip;

namespace {

// Takes the rule from the global registry, so the tests run the object that is registered for the
// code and not one they construct.
const BankRule& rule(const char* code)
{
    const BankRule* r = RuleRegistry::global().findCode(code);
    EXPECT_NE(r, nullptr);
    return *r;
}

// Builds a collection whose titles differ only in NossoNumero: 12345, 12346 and so on. The fixed
// file date makes the header predictable.
TblCobranca cobrancaDe(const char* banco, int titulos)
{
    TblCobranca c;
    c.DataArquivo = DateTime::fromDate(2026, 12, 19);
    for (int i = 0; i < titulos; ++i) {
        TblTitulo t = tituloDe(banco);
        t.NossoNumero = std::to_string(12345 + i);
        c.Titulos.Add(t);
    }
    return c;
}

std::vector<std::string> remessa(TblCobranca& c, const char* code = "341")
{
    // The line already present must disappear. If the rule appended to the vector, the record
    // counts and indexes in the tests would be off by one.
    std::vector<std::string> lines{"stale"};
    EXPECT_TRUE(rule(code).GerarRemessa(c, lines));
    return lines;
}

// Returns the message for an exact comparison. A call that does not throw is recorded as a failure
// and gives the empty string.
std::string expectThrows(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    ADD_FAILURE() << "no error raised";
    return {};
}

} // namespace

TEST(Itau400Remessa, FileHasHeaderDetailsAndTrailerOf400Characters)
{
    TblCobranca c = cobrancaDe("341", 2);
    const auto lines = remessa(c);
    // One header, two details and one trailer. The ASSERT protects the indexed accesses below.
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& l : lines)
        EXPECT_EQ(l.size(), 400u);
    // The sequence number runs through the whole file, header included, so the first title is
    // record 2 and the trailer is record 4.
    EXPECT_EQ(at(lines[0], 395, 400), "000001");
    EXPECT_EQ(at(lines[1], 395, 400), "000002");
    EXPECT_EQ(at(lines[2], 395, 400), "000003");
    // Compares the trailer as a whole: 1 + 393 + 6 = 400 characters, with nothing but blanks
    // between the mark and the number.
    EXPECT_EQ(lines[3], "9" + std::string(393, ' ') + "000004");
}

TEST(Itau400Remessa, HeaderFields)
{
    TblCobranca c = cobrancaDe("341", 1);
    const auto lines = remessa(c);
    // The ranges join without a gap from 1 to 400, so a stray character anywhere in the header is
    // noticed. The name loses its accents, is put in capitals and is padded to 30 characters; the
    // file date 19 December 2026 becomes 191226.
    expectFields(lines[0], {
                               {1, 11, "01REMESSA01"},
                               {12, 26, "COBRANCA       "},
                               {27, 30, "1234"},
                               {31, 32, "00"},
                               {33, 37, "67890"},
                               {38, 38, "1"},
                               {39, 46, std::string(8, ' ')},
                               {47, 76, "COMERCIO SAO JOAO LTDA        "},
                               {77, 79, "341"},
                               {80, 94, "BANCO ITAU S.A."},
                               {95, 100, "191226"},
                               {101, 394, std::string(294, ' ')},
                               {395, 400, "000001"},
                           });
}

TEST(Itau400Remessa, DetailFields)
{
    TblCobranca c = cobrancaDe("341", 1);
    const auto lines = remessa(c);
    // These ranges also cover all 400 positions. Numbers are filled with zeros on the left, as
    // with 12345 to 00012345, or the 11 digits of the payer's number in a field of 14. The postal
    // code is filled on the right instead: 01310 becomes 01310000. The amount 1234.56 is written
    // in cents without a separator, and the discount date left unset becomes six zeros.
    expectFields(lines[1], {
                               {1, 1, "1"},
                               {2, 3, "02"},
                               {4, 17, "12345678000190"},
                               {18, 21, "1234"},
                               {22, 23, "00"},
                               {24, 28, "67890"},
                               {29, 29, "1"},
                               {30, 37, std::string(8, ' ')},
                               {38, 62, "SN-001                   "},
                               {63, 70, "00012345"},
                               {71, 83, std::string(13, '0')},
                               {84, 86, "109"},
                               {87, 107, std::string(21, ' ')},
                               {108, 108, "I"},
                               {109, 110, "01"},
                               {111, 120, "DOC1      "},
                               {121, 126, "311226"},
                               {127, 139, "0000000123456"},
                               {140, 142, "341"},
                               {143, 147, "00000"},
                               {148, 149, "01"},
                               {150, 150, "N"},
                               {151, 156, "011226"},
                               {157, 160, "    "},
                               {161, 173, std::string(13, '0')},
                               {174, 179, "000000"},
                               {180, 218, std::string(39, '0')},
                               {219, 220, "01"},
                               {221, 234, "00012345678909"},
                               {235, 264, "JOSE DA SILVA                 "},
                               {265, 274, std::string(10, ' ')},
                               {275, 314, "RUA DAS FLORES 100 AP 2                 "},
                               {315, 326, "CENTRO      "},
                               {327, 334, "01310000"},
                               {335, 349, "SAO PAULO      "},
                               {350, 351, "SP"},
                               {352, 394, std::string(43, ' ')},
                               {395, 400, "000002"},
                           });
}

TEST(Itau400Remessa, AmountsDatesAndCodes)
{
    // Built by hand and not by cobrancaDe, because the title must be changed before it is added.
    TblCobranca c;
    c.DataArquivo = DateTime::fromDate(2026, 12, 19);
    TblTitulo t = tituloDe("341");
    t.ValorMoraJuros = Currency::parse("1.235"); // halves away from zero
    t.DataDesconto = DateTime::fromDate(2026, 12, 20);
    // The three amounts stand side by side in the record, so each has its own value and an
    // exchange of two fields would show.
    t.ValorDesconto = Currency::fromCents(50);
    t.ValorIOF = Currency::fromCents(7);
    t.ValorAbatimento = Currency::fromCents(99999);
    // Turns the mark at position 150 into A; the title of the previous test, which leaves the
    // field at its default, gives N.
    t.AceiteDocumento = adSim;
    t.EspecieDocumento = edFatura;
    t.TipoOcorrencia = toRemessaCancelarInstrucaoProtesto;
    // A single letter is aligned to the right, so a blank comes first.
    t.Sacado.Endereco.Estado = "S";
    // With all eight digits given, nothing is filled up.
    t.Sacado.Endereco.CEP = "12345678";
    c.Titulos.Add(t);
    const auto lines = remessa(c);
    // Lists only the fields that this title changes; the rest of the record is covered by the test
    // of the detail fields.
    expectFields(lines[1], {
                               {109, 110, "18"},
                               {148, 149, "99"},
                               {150, 150, "A"},
                               {161, 173, "0000000000124"},
                               {174, 179, "201226"},
                               {180, 192, "0000000000050"},
                               {193, 205, "0000000000007"},
                               {206, 218, "0000000099999"},
                               {327, 334, "12345678"},
                               {350, 351, " S"},
                           });
}

TEST(Itau400Remessa, CodeTables)
{
    // An empty code means that the order cannot be sent, and the rule turns it into a refusal. The
    // last three entries cover this, one of them being an occurrence that exists only in returns.
    const std::vector<std::pair<TTipoOcorrencia, std::string>> ocorrencias = {
        {toRemessaRegistrar, "01"}, {toRemessaBaixar, "02"}, {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"}, {toRemessaAlterarVencimento, "06"},
        {toRemessaAlterarNumeroControle, "08"}, {toRemessaProtestar, "09"},
        {toRemessaCancelarInstrucaoProtesto, "18"}, {toRemessaDispensarJuros, "47"},
        {toRemessaConcederDesconto, ""}, {toRemessaDebitarEmConta, ""}, {toRetornoLiquidado, ""},
    };
    // The occurrence is printed with a failure, since the codes alone would not tell which entry
    // of the table is wrong.
    for (const auto& [o, code] : ocorrencias)
        EXPECT_EQ(collection::itauRemittanceOccurrence(o), code) << o;
    // Several kinds share a code, such as 01, 02 and 08, and kinds without one of their own get
    // 99. The table therefore cannot be reversed: a title sent as edFatura is written as 99, which
    // the return reads as edOutros.
    const std::vector<std::pair<TEspecieDocumento, std::string>> especies = {
        {edDuplicataMercantil, "01"}, {edDuplicataMercantialIndicacao, "01"}, {edNotaPromissoria, "02"},
        {edNotaPromissoriaRural, "02"}, {edNotaSeguro, "03"}, {edMensalidadeEscolar, "04"}, {edRecibo, "05"},
        {edContrato, "06"}, {edCosseguros, "07"}, {edDuplicataServico, "08"}, {edDuplicataServicoIndicacao, "08"},
        {edLetraCambio, "09"}, {edNotaDebito, "13"}, {edFatura, "99"}, {edCheque, "99"},
    };
    for (const auto& [e, code] : especies)
        EXPECT_EQ(collection::itauRemittanceKind(e), code) << e;
}

TEST(Itau400Remessa, Bank653WritesItsOwnCodeAndCutName)
{
    // The same layout serves a second bank, so only the places that depend on the bank are
    // checked: its code in the header and in the detail, and its name.
    TblCobranca c = cobrancaDe("653", 1);
    const auto lines = remessa(c, "653");
    EXPECT_EQ(at(lines[0], 77, 79), "653");
    // The name field is 15 characters wide. The registered name is longer and is cut there, which
    // leaves a blank at the end.
    EXPECT_EQ(at(lines[0], 80, 94), "BANCO INDUSVAL ");
    EXPECT_EQ(at(lines[1], 140, 142), "653");
}

TEST(Itau400Remessa, Refusals)
{
    // spoil changes one thing in an otherwise valid title, so the message can only come from that
    // change.
    struct Case {
        const char* label;
        std::function<void(TblTitulo&)> spoil;
        std::string message;
    };
    // The messages speak of detail 3 because records are counted with the header: header 1, the
    // valid title 2, the spoiled one 3. They give the positions, the field and the refused value,
    // so the user can find the title.
    const std::vector<Case> cases = {
        {"order without code",
         [](TblTitulo& t) { t.TipoOcorrencia = toRemessaConcederDesconto; },
         "Ocorrência inválida em remessa - Nosso número: 12345 / Seu número: SN-001"},
        {"title of another bank", [](TblTitulo& t) { t.Cedente.ContaBancaria.Banco.setCodigo("237"); },
         "Titulo não pertence ao banco 341 - Banco Itaú S.A."},
        {"letters in a numeric field", [](TblTitulo& t) { t.Sacado.NumeroCPFCGC = "123.456.789-09"; },
         "Valor não numérico no registro detalhe 3, posições 221-234 (Sacado.NumeroCPFCGC): \"123.456.789-09\""},
        {"number longer than its field", [](TblTitulo& t) { t.NossoNumero = "123456789"; },
         "Valor maior que o campo no registro detalhe 3, posições 63-70 (NossoNumero): \"123456789\" não cabe em 8 "
         "dígitos"},
        {"negative amount", [](TblTitulo& t) { t.ValorDocumento = Currency::fromCents(-1); },
         "Valor negativo no registro detalhe 3, posições 127-139 (ValorDocumento): -0,01"},
    };
    for (const Case& k : cases) {
        // A valid title comes first, so the rule has something to write before it meets the
        // spoiled one.
        TblCobranca c = cobrancaDe("341", 1);
        TblTitulo bad = tituloDe("341");
        k.spoil(bad);
        c.Titulos.Add(bad);
        // Starts with an old line, so the vector is empty afterwards only if the rule clears it
        // when it fails.
        std::vector<std::string> lines{"stale"};
        EXPECT_EQ(expectThrows([&] { rule("341").GerarRemessa(c, lines); }), k.message) << k.label;
        EXPECT_TRUE(lines.empty()) << k.label; // nothing half-made is handed on
    }
}

// --- Return --------------------------------------------------------------

namespace {

// Makes a return header with just the fields that the tests need. The file number has blanks in
// front, "  042", and must still be read as 42; the bank code can be changed to provoke a
// mismatch.
std::string header(const std::string& code = "341")
{
    return lineOf(400, {{1, "02RETORNO01COBRANCA"}, {47, "COMERCIO SAO JOAO LTDA"}, {77, code}, {95, "150370"},
                        {109, "  042"}});
}

// Makes a detail line with zero amounts and no credit date, which a test then adjusts through
// extra. The kind at position 174 is left blank unless a test supplies it.
std::string detail(const std::string& occ, const std::vector<Put>& extra = {})
{
    // An amount field is 13 digits wide, and the zeros make it a valid number with the value zero.
    const std::string z(13, '0');
    std::vector<Put> puts = {{1, "1"},   {2, "01"},    {4, "12345678000190"}, {18, "1234"}, {24, "67890"},
                             {29, "7"},  {38, "SEU"},  {63, "00000077"},      {83, "175"}, {109, occ},
                             {153, z},   {176, z},     {215, z},              {228, z},    {241, z},
                             {267, z},   {280, z},     {296, "000000"},       {325, "FULANO"}};
    // The additions must go behind the defaults, because lineOf lets the later text win. {153,
    // "0000000123456"} thus replaces the zeros placed at 153.
    puts.insert(puts.end(), extra.begin(), extra.end());
    return lineOf(400, puts);
}

const std::string kTrailer = lineOf(400, {{1, "9"}});

} // namespace

TEST(Itau400Retorno, ReadsHeaderAndDetailFields)
{
    TblCobranca c;
    c.Titulos.Add(tituloDe("341")); // replaced by the reading
    const std::vector<std::string> lines = {
        header(),
        detail("06", {{153, "0000000123456"}, {174, "08"}, {176, "0000000000250"}, {215, "0000000000011"},
                      {228, "0000000000100"}, {241, "0000000000200"}, {267, "0000000000345"},
                      {280, "         1500"}, {296, "150369"}}),
        kTrailer,
    };
    // The rule is given the lines directly, so no file is involved and the checks on the file do
    // not run.
    ASSERT_TRUE(rule("341").LerRetorno(c, lines));
    // The header has 150370 and the credit date further down is 150369. Together they pin the turn
    // of the century for two-digit years: 70 is read as 1970 and 69 as 2069.
    EXPECT_EQ(c.DataArquivo, DateTime::fromDate(1970, 3, 15));
    EXPECT_EQ(c.NumeroArquivo, 42);
    ASSERT_EQ(c.Titulos.Count(), 1);
    const TblTitulo& t = c.Titulos.Items(0);
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "341");
    EXPECT_EQ(t.Cedente.Nome, "COMERCIO SAO JOAO LTDA");
    // The type follows the code 01 at position 2, even though the number beside it has the 14
    // digits of a company.
    EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(t.Cedente.NumeroCPFCGC, "12345678000190");
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "1234");
    EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, "67890");
    // Account number and digit are each stored twice, in the bank account and as the code of the
    // Cedente.
    EXPECT_EQ(t.Cedente.CodigoCedente, "67890");
    EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, "7");
    EXPECT_EQ(t.Cedente.DigitoCodigoCedente, "7");
    // Text fields keep their full width: 3 letters and 22 blanks fill the 25 positions. Code that
    // compares them with its own values must allow for the blanks.
    EXPECT_EQ(t.SeuNumero, "SEU" + std::string(22, ' '));
    EXPECT_EQ(t.NossoNumero, "00000077");
    EXPECT_EQ(t.Carteira, "175");
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.ValorDocumento, Currency::fromCents(123456));
    EXPECT_EQ(t.EspecieDocumento, edDuplicataServico);
    EXPECT_EQ(t.ValorDespesaCobranca, Currency::fromCents(250));
    EXPECT_EQ(t.ValorIOF, Currency::fromCents(11));
    EXPECT_EQ(t.ValorAbatimento, Currency::fromCents(100));
    EXPECT_EQ(t.ValorDesconto, Currency::fromCents(200));
    EXPECT_EQ(t.ValorMoraJuros, Currency::fromCents(345));
    // This amount was given with blanks in front instead of zeros and is still read as 1500 cents.
    EXPECT_EQ(t.ValorOutrosCreditos, Currency::fromCents(1500));
    EXPECT_EQ(t.DataCredito, DateTime::fromDate(2069, 3, 15));
    EXPECT_EQ(t.Sacado.Nome, "FULANO" + std::string(24, ' '));
    EXPECT_EQ(t.Sacado.TipoInscricao, tiOutro);
}

TEST(Itau400Retorno, OnlyDetailLinesBetweenHeaderAndLastLineAreRead)
{
    // Detail lines are mixed with lines of other types. The line starting with 0 is skipped
    // without ending the reading, since the detail after it still becomes a title.
    TblCobranca c;
    const std::vector<std::string> lines = {
        header(), detail("02"), lineOf(400, {{1, "0"}}), detail("09"), lineOf(400, {{1, "9"}}), detail("03"),
    };
    ASSERT_TRUE(rule("341").LerRetorno(c, lines));
    ASSERT_EQ(c.Titulos.Count(), 2); // the last line is never a detail
    EXPECT_EQ(c.Titulos.Items(0).TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(c.Titulos.Items(1).TipoOcorrencia, toRetornoBaixado);
    EXPECT_EQ(c.Titulos.Items(0).DataCredito, DateTime()); // zeros: no date
    EXPECT_EQ(c.Titulos.Items(0).EspecieDocumento, edOutros); // blank kind
}

TEST(Itau400Retorno, OccurrenceAndKindTables)
{
    // Different codes may lead to the same occurrence, as 6 and 8 do. The five entries at the end
    // have no meaning of their own and must give toRetornoOutrasOcorrencias instead of an error,
    // which keeps a file with unfamiliar codes readable.
    const std::vector<std::pair<int, TTipoOcorrencia>> ocorrencias = {
        {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {6, toRetornoLiquidado},
        {8, toRetornoLiquidado}, {9, toRetornoBaixado}, {11, toRetornoTituloEmSer},
        {12, toRetornoAbatimentoConcedido}, {13, toRetornoAbatimentoCancelado}, {14, toRetornoVencimentoAlterado},
        {16, toRetornoComandoRecusado}, {17, toRetornoComandoRecusado},
        {19, toRetornoRecebimentoInstrucaoProtestar}, {20, toRetornoRecebimentoInstrucaoSustarProtesto},
        {23, toRetornoEncaminhadoACartorio}, {32, toRetornoProtestado}, {34, toRetornoDespesasProtesto},
        {45, toRetornoDespesasProtesto}, {35, toRetornoDespesasSustacaoProtesto},
        {46, toRetornoDespesasSustacaoProtesto}, {26, toRetornoDebitoTarifas}, {30, toRetornoDebitoTarifas},
        {33, toRetornoDebitoTarifas}, {36, toRetornoDebitoTarifas}, {44, toRetornoDebitoTarifas},
        {48, toRetornoDebitoTarifas}, {51, toRetornoDebitoTarifas}, {56, toRetornoDebitoTarifas},
        {1, toRetornoOutrasOcorrencias}, {25, toRetornoOutrasOcorrencias}, {47, toRetornoOutrasOcorrencias},
        {57, toRetornoOutrasOcorrencias}, {99, toRetornoOutrasOcorrencias},
    };
    for (const auto& [code, o] : ocorrencias)
        EXPECT_EQ(collection::itauReturnOccurrence(code), o) << code;
    // Each code gives one kind, the plain one where the remittance lets two share it: 1 is read as
    // edDuplicataMercantil. Codes 10 and 99 fall back to edOutros.
    const std::vector<std::pair<int, TEspecieDocumento>> especies = {
        {1, edDuplicataMercantil}, {2, edNotaPromissoria}, {3, edNotaSeguro}, {4, edMensalidadeEscolar},
        {5, edRecibo}, {6, edContrato}, {7, edCosseguros}, {8, edDuplicataServico}, {9, edLetraCambio},
        {13, edNotaDebito}, {10, edOutros}, {99, edOutros},
    };
    for (const auto& [code, e] : especies)
        EXPECT_EQ(collection::itauReturnKind(code), e) << code;
}

TEST(Itau400Retorno, Refusals)
{
    // code selects the rule that reads the lines, and titlesLeft is the number of titles expected
    // in the collection after the throw.
    struct Case {
        const char* label;
        const char* code;
        std::vector<std::string> lines;
        std::string message;
        int titlesLeft;
    };
    const std::vector<Case> cases = {
        {"no lines", "341", {}, "O retorno está vazio. Não há dados para processar", 0},
        {"remittance header", "341", {lineOf(400, {{1, "01REMESSA01COBRANCA"}}), detail("02"), kTrailer},
         "ret.txt não é um arquivo de retorno de cobrança", 0},
        {"file of 653 read as 341", "341", {header("653"), detail("02"), kTrailer},
         "Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A.", 0},
        {"file of 341 read as 653", "653", {header("341"), detail("02"), kTrailer},
         "Este não é um retorno de cobrança do banco 653 - Banco Indusval S. A. - Voiter", 0},
        {"letters in an amount", "341",
         {header(), detail("02"), detail("06", {{153, "00000001234X6"}}), kTrailer},
         "Linha 3, posições 153-165 (ValorDocumento): \"00000001234X6\" não é um número", 1},
        {"letters in the occurrence", "341", {header(), detail("0A"), kTrailer},
         "Linha 2, posições 109-110 (ocorrência): \"0A\" não é um número", 0},
        {"impossible date", "341", {header(), detail("06", {{296, "310226"}}), kTrailer},
         "Linha 2, posições 296-301 (DataCredito): \"310226\" não é uma data válida", 0},
        {"short detail", "341", {header(), detail("06").substr(0, 300), kTrailer},
         "Linha 2 (detalhe): tamanho de 300 caracteres, esperado 400", 0},
        {"blank file number", "341", {lineOf(400, {{1, "02RETORNO01COBRANCA"}, {77, "341"}}), detail("02"), kTrailer},
         "Linha 1, posições 109-113 (NumeroArquivo): \"\" não é um número", 0},
    };
    for (const Case& k : cases) {
        TblCobranca c;
        // The name is needed only because one message quotes it; the rule does not open the file.
        c.NomeArquivo = "ret.txt";
        EXPECT_EQ(expectThrows([&] { rule(k.code).LerRetorno(c, k.lines); }), k.message) << k.label;
        EXPECT_EQ(c.Titulos.Count(), k.titlesLeft) << k.label;
    }
}
