// Caixa's (104) CNAB 240 and CNAB 400 remittance and return, through the rule.
#include "collection_support.h"

#include "slip_engine/collection/caixa.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/registry.h"

#include <gtest/gtest.h>

using namespace colltest;
using namespace slip;

namespace {

// Fetches the rule from the global registry, so the tests exercise the registered instance. Bank
// 104 must be registered before the first call, because the lookup result is dereferenced at once.
const BankRule& caixa()
{
    return *RuleRegistry::global().findCode("104");
}

// Builds the collection the remittance tests share: file number 42, dated 19/12/2026 08:30:15,
// which the header expectations repeat. With titulos at 0 the caller adds its own titles, and
// those keep the values of tituloDe, such as SN-001 as SeuNumero.
TblCobranca cobranca(TLayoutArquivo layout, int titulos)
{
    TblCobranca c;
    c.LayoutArquivo = layout;
    c.NumeroArquivo = 42;
    c.DataArquivo = DateTime::fromDateTime(2026, 12, 19, 8, 30, 15);
    for (int i = 0; i < titulos; ++i) {
        TblTitulo t = tituloDe("104");
        // Gives each title its own number: three titles get 12345, 12346 and 12347.
        t.NossoNumero = std::to_string(12345 + i);
        t.SeuNumero = "77";
        c.Titulos.Add(t);
    }
    return c;
}

// Generates a remittance that is expected to succeed and hands back its lines. A false answer is
// recorded as a failure but does not stop the caller, so tests that index far into the result
// assert the size first.
std::vector<std::string> gerar(TblCobranca& c)
{
    // The leftover entry shows whether the rule replaces the list: if it only appended, every
    // index and line count in the callers would be off by one.
    std::vector<std::string> lines{"stale"};
    EXPECT_TRUE(caixa().GerarRemessa(c, lines));
    return lines;
}

// Runs f and returns the text of the exception it raises, for exact comparison. If nothing is
// raised, the failure is recorded here and an empty string comes back. An exception not derived
// from std::exception passes through to the test framework.
std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    ADD_FAILURE() << "no error raised";
    return {};
}

// A CNAB 240 segment P of a one-title collection after the change.
std::string segmentoP(const std::function<void(TblTitulo&)>& change, TTipoMovimento mov = tmRemessa)
{
    // Starts with no titles, so the one added below is the only one and its segment P has a fixed
    // place.
    TblCobranca c = cobranca(laCNAB240, 0);
    c.TipoMovimento = mov;
    TblTitulo t = tituloDe("104");
    change(t);
    c.Titulos.Add(t);
    // Index 2 follows the file header (0) and the batch header (1). The title's segment Q would be
    // index 3.
    return gerar(c)[2];
}

} // namespace

// Each title takes two records, P and Q. Three titles give 6 details, plus two headers and two
// trailers, hence 10 lines.
TEST(Caixa240Remessa, CountsAndRecordNumbers)
{
    TblCobranca c = cobranca(laCNAB240, 3);
    const auto lines = gerar(c);
    ASSERT_EQ(lines.size(), 10u);
    for (const auto& l : lines)
        EXPECT_EQ(l.size(), 240u);
    // The third title's P is at index 2 + 2 * 2 = 6. Detail numbers count within the batch from 1
    // and leave out the headers, so it is number 5 and its Q is number 6.
    EXPECT_EQ(at(lines[6], 9, 14), "00005P");
    EXPECT_EQ(at(lines[7], 9, 14), "00006Q");
    EXPECT_EQ(at(lines[8], 1, 8), "10400015");
    // The batch trailer counts itself and the batch header: 6 details + 2 = 8.
    EXPECT_EQ(at(lines[8], 18, 23), "000008");
    EXPECT_EQ(at(lines[9], 1, 8), "10499999");
    // One batch, then all 10 records of the file, both file header and file trailer included.
    EXPECT_EQ(at(lines[9], 18, 29), "000001000010");
    EXPECT_EQ(at(lines[9], 30, 240), std::string(211, ' '));
}

TEST(Caixa240Remessa, HeaderFields)
{
    TblCobranca c = cobranca(laCNAB240, 1);
    const auto lines = gerar(c);
    // The digit is computed over the agency 01234 followed by the account 000000067890, without
    // their own check digits 5 and 1. Both headers must carry this same digit.
    const std::string dv = DigitoModulo11("01234000000067890", 9);
    expectFields(lines[0], {
                               {1, 8, "10400000"},
                               {9, 17, std::string(9, ' ')},
                               {18, 32, "212345678000190"},
                               {33, 48, "0000000000123456"},
                               {53, 71, "0123450000000678901"},
                               {72, 72, dv},
                               {73, 102, "COMERCIO SAO JOAO LTDA        "},
                               {103, 132, "CAIXA ECONOMICA FEDERAL       "},
                               {143, 157, "119122026083015"},
                               {158, 171, "00004203000000"},
                               {192, 211, std::string(20, ' ')},
                           });
    // The batch header pads the tax number to 15 digits where the file header uses 14, so the
    // fields after it sit one position further on: the shared digit is at 73 here and at 72 there.
    // The file number also widens from 6 to 8 digits.
    expectFields(lines[1], {
                               {1, 17, "10400011R0100020 "},
                               {18, 33, "2012345678000190"},
                               {34, 49, "0000000000123456"},
                               {54, 72, "0123450000000678901"},
                               {73, 73, dv},
                               {74, 103, "COMERCIO SAO JOAO LTDA        "},
                               {184, 199, "0000004219122026"},
                           });
}

// Every position of both headers, fillers included: the table must cover
// 1..240 without a gap, so a changed filler cannot pass.
TEST(Caixa240Remessa, HeadersPositionByPosition)
{
    TblCobranca c = cobranca(laCNAB240, 1);
    const auto lines = gerar(c);
    const std::string dv = DigitoModulo11("01234000000067890", 9);
    // Checks the table itself before the line. Each entry must start where the last one ended, and
    // its text must fill its range exactly. A fatal check inside the lambda leaves only the
    // lambda, so a fault in the first header still lets the second be checked.
    const auto whole = [](const std::string& line, const std::vector<FieldCase>& fields) {
        ASSERT_EQ(line.size(), 240u);
        int next = 1;
        for (const FieldCase& f : fields) {
            ASSERT_EQ(f.first, next) << "table gap before " << f.first;
            // Both ends are inclusive, hence the + 1: positions 133 to 142 need 10 characters.
            ASSERT_EQ(f.expected.size(), std::size_t(f.last - f.first + 1)) << "table entry " << f.first;
            next = f.last + 1;
        }
        // After an entry ending at 240, next is 241. Any other value means the tail of the record
        // is not covered.
        ASSERT_EQ(next, 241) << "table stops early";
        expectFields(line, fields);
    };
    whole(lines[0], {
                        {1, 3, "104"},
                        {4, 7, "0000"},
                        {8, 8, "0"},
                        {9, 17, std::string(9, ' ')},
                        {18, 18, "2"},
                        {19, 32, "12345678000190"},
                        {33, 48, "0000000000123456"},
                        {49, 52, std::string(4, ' ')},
                        {53, 57, "01234"},
                        {58, 58, "5"},
                        {59, 70, "000000067890"},
                        {71, 71, "1"},
                        {72, 72, dv},
                        {73, 102, "COMERCIO SAO JOAO LTDA        "},
                        {103, 132, "CAIXA ECONOMICA FEDERAL       "},
                        {133, 142, std::string(10, ' ')},
                        {143, 143, "1"},
                        {144, 151, "19122026"},
                        {152, 157, "083015"},
                        {158, 163, "000042"},
                        {164, 166, "030"},
                        {167, 171, "00000"},
                        {172, 191, std::string(20, ' ')},
                        {192, 211, std::string(20, ' ')},
                        {212, 240, std::string(29, ' ')},
                    });
    whole(lines[1], {
                        {1, 3, "104"},
                        {4, 7, "0001"},
                        {8, 8, "1"},
                        {9, 9, "R"},
                        {10, 11, "01"},
                        {12, 13, "00"},
                        {14, 16, "020"},
                        {17, 17, " "},
                        {18, 18, "2"},
                        {19, 33, "012345678000190"},
                        {34, 49, "0000000000123456"},
                        {50, 53, std::string(4, ' ')},
                        {54, 58, "01234"},
                        {59, 59, "5"},
                        {60, 71, "000000067890"},
                        {72, 72, "1"},
                        {73, 73, dv},
                        {74, 103, "COMERCIO SAO JOAO LTDA        "},
                        {104, 183, std::string(80, ' ')},
                        {184, 191, "00000042"},
                        {192, 199, "19122026"},
                        {200, 240, std::string(41, ' ')},
                    });
}

TEST(Caixa240Remessa, SegmentPFields)
{
    // An unchanged title gives the baseline for the cases in SegmentPCodesAndDays: no interest
    // (code 4), no discount (code 0), no protest days (300 at 221-223) and no write-off days (2000
    // at 224-227).
    const std::string p = segmentoP([](TblTitulo&) {});
    expectFields(p, {
                        {1, 17, "1040001300001P 01"},
                        {18, 36, "0123450000000678901"},
                        {47, 62, "0000001234511122"},
                        {63, 73, "00000SN-001"},
                        {78, 100, "31122026000000000123456"},
                        {101, 117, "00000 02N01122026"},
                        {118, 141, "4" + std::string(23, '0')},
                        {142, 165, "0" + std::string(23, '0')},
                        {166, 195, std::string(30, '0')},
                        {196, 220, "SN-001                   "},
                        {221, 229, "300200009"},
                        {230, 240, std::string(11, ' ')},
                    });
}

TEST(Caixa240Remessa, SegmentPCodesAndDays)
{
    // One change to a fresh title and the narrow range it must affect. first and last are 1-based
    // and inclusive, as in the field tables.
    struct Case {
        const char* label;
        std::function<void(TblTitulo&)> change;
        int first;
        int last;
        std::string expected;
    };
    // Must equal the due date that tituloDe sets, 31/12/2026, because the rule derives protest and
    // write-off days from the title's own due date.
    const DateTime due = DateTime::fromDate(2026, 12, 31);
    // Some cases pin down edges. A protest on the due date is zero days and gives the same 300 as
    // no protest at all. A write-off 10.5 days after gives 010, so the part of a day is dropped. A
    // document kind without a code of its own falls back to 99.
    const std::vector<Case> cases = {
        {"interest", [](TblTitulo& t) {
             // The block is a code, an 8-digit date and 15 digits of cents: 1 + 01012027 +
             // 000000000000150 fills the 24 positions from 118 to 141. With an amount but no date,
             // as in the next case, the code stays 1 and the date is zeros.
             t.ValorMoraJuros = Currency::fromCents(150);
             t.DataMoraJuros = DateTime::fromDate(2027, 1, 1);
         }, 118, 141, "101012027000000000000150"},
        {"interest without date", [](TblTitulo& t) { t.ValorMoraJuros = Currency::fromCents(1); }, 118, 141,
         "100000000000000000000001"},
        {"discount", [](TblTitulo& t) {
             // Same shape as the interest block, 24 positions from 142: 1 + 20122026 +
             // 000000000000990.
             t.ValorDesconto = Currency::fromCents(990);
             t.DataDesconto = DateTime::fromDate(2026, 12, 20);
         }, 142, 165, "120122026000000000000990"},
        {"protest 5 days after", [due](TblTitulo& t) { t.DataProtesto = DateTime(due.serial() + 5); }, 221, 223,
         "105"},
        {"protest on the due date", [due](TblTitulo& t) { t.DataProtesto = due; }, 221, 223, "300"},
        {"write-off 10 days after", [due](TblTitulo& t) { t.DataBaixa = DateTime(due.serial() + 10.5); }, 224, 227,
         "1010"},
        {"bank reissues", [](TblTitulo& t) { t.EmissaoBoleto = ebBancoReemite; }, 61, 62, "41"},
        {"bank issues", [](TblTitulo& t) { t.EmissaoBoleto = ebBancoEmite; }, 61, 62, "11"},
        {"bank does not reissue", [](TblTitulo& t) { t.EmissaoBoleto = ebBancoNaoReemite; }, 61, 62, "52"},
        {"write-off order", [](TblTitulo& t) { t.TipoOcorrencia = toRemessaBaixar; }, 16, 17, "02"},
        {"payer's name and address", [](TblTitulo& t) { t.TipoOcorrencia = toRemessaAlterarNomeEnderecoSacado; },
         16, 17, "31"},
        {"kind", [](TblTitulo& t) { t.EspecieDocumento = edParcelaConsorcio; }, 107, 108, "22"},
        {"kind without code", [](TblTitulo& t) { t.EspecieDocumento = edWarrant; }, 107, 108, "99"},
        {"acceptance", [](TblTitulo& t) { t.AceiteDocumento = adSim; }, 109, 109, "A"},
    };
    // All cases fail at this one statement, so the label is what tells them apart in the output.
    for (const Case& k : cases)
        EXPECT_EQ(at(segmentoP(k.change), k.first, k.last), k.expected) << k.label;
}

TEST(Caixa240Remessa, TestFileIsMarkedInTheHeader)
{
    // Only the movement type differs from HeaderFields, which expects these same 20 positions
    // blank for a normal remittance.
    TblCobranca c = cobranca(laCNAB240, 1);
    c.TipoMovimento = tmRemessaTeste;
    EXPECT_EQ(at(gerar(c)[0], 192, 211), "REMESSA-TESTE       ");
}

TEST(Caixa240Remessa, SegmentQFields)
{
    TblCobranca c = cobranca(laCNAB240, 1);
    // Index 3 is the Q that follows the title's P. It takes the next detail number, 00002, rather
    // than sharing the number of its P.
    const std::string q = gerar(c)[3];
    // The payer's tax number is padded to 15 digits after its type: 1, then 000012345678909. Texts
    // are left-aligned and filled with blanks to the width of the field.
    expectFields(q, {
                        {1, 17, "1040001300002Q 01"},
                        {18, 33, "1000012345678909"},
                        {34, 73, "JOSE DA SILVA" + std::string(27, ' ')},
                        {74, 113, "RUA DAS FLORES 100 AP 2" + std::string(17, ' ')},
                        {114, 128, "CENTRO         "},
                        {129, 136, "01310000"},
                        {137, 151, "SAO PAULO      "},
                        {152, 169, "SP0" + std::string(15, '0')},
                        {170, 240, std::string(71, ' ')},
                    });
}

// Compares whole messages, so a change of wording in the rule fails here. Each case also requires
// the output to be empty, which means a refusal may not leave a half-written file behind.
TEST(Caixa240Remessa, Refusals)
{
    struct Case {
        const char* label;
        std::function<void(TblCobranca&)> fill;
        std::string message;
    };
    // Puts a valid title before the changed one. The refusal then comes when a good title is
    // already in the collection, which shows that later titles are checked too and that records of
    // the first do not remain in the output.
    auto add = [](std::function<void(TblTitulo&)> f) {
        return [f](TblCobranca& c) {
            c.Titulos.Add(tituloDe("104"));
            TblTitulo t = tituloDe("104");
            f(t);
            c.Titulos.Add(t);
        };
    };
    const std::vector<Case> cases = {
        {"no titles", [](TblCobranca&) {}, "Não há títulos para gerar remessa"},
        {"first title of another bank",
         [](TblCobranca& c) {
             TblTitulo t = tituloDe("341");
             c.Titulos.Add(t);
         },
         "O título (Nosso Número: 12345) não pertence ao banco 104 (Caixa Econ. Federal)"},
        {"second title of another bank", add([](TblTitulo& t) {
             // The number changes along with the bank, so the message shows which of the two
             // titles was refused.
             t.Cedente.ContaBancaria.Banco.setCodigo("001");
             t.NossoNumero = "999";
         }),
         "O título (Nosso Número: 999) não pertence ao banco 104 (Caixa Econ. Federal)"},
        {"order without code", add([](TblTitulo& t) { t.TipoOcorrencia = toRemessaAlterarNumeroControle; }),
         "Ocorrência inválida em remessa - Nosso número: 12345 / Seu número: SN-001"},
        {"issue out of range", add([](TblTitulo& t) { t.EmissaoBoleto = static_cast<TEmissaoBoleto>(9); }),
         "Identificação inválida de emissão de boleto em remessa - Nosso número: 12345 / Seu número: SN-001"},
        {"protest days past the field", add([](TblTitulo& t) {
             // 120 days needs three digits and the field has two, so the rule must refuse rather
             // than cut the value. The record named in the message is 3 because the first title
             // already took details 1 and 2.
             t.DataProtesto = DateTime(t.DataVencimento.serial() + 120);
         }),
         "Valor maior que o campo no registro segmento P 3, posições 222-223 (dias de protesto): \"120\" não cabe "
         "em 2 dígitos"},
    };
    for (const Case& k : cases) {
        // Starts without titles, so the case that adds none really is an empty collection.
        TblCobranca c = cobranca(laCNAB240, 0);
        k.fill(c);
        std::vector<std::string> lines{"stale"};
        EXPECT_EQ(errorOf([&] { caixa().GerarRemessa(c, lines); }), k.message) << k.label;
        EXPECT_TRUE(lines.empty()) << k.label;
    }
}

TEST(Caixa400Remessa, LinesAndFields)
{
    TblCobranca c = cobranca(laCNAB400, 2);
    // The instructions are joined with one blank and put in capitals, then padded to the 30
    // positions from 77 to 106.
    c.Titulos.Items(0).Instrucoes = {"Nao receber", "apos vencimento"};
    c.Titulos.Items(0).Carteira = "1";
    const auto lines = gerar(c);
    // This layout writes one detail per title, so two titles give 4 lines with the header and the
    // trailer.
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& l : lines)
        EXPECT_EQ(l.size(), 400u);
    // The agency takes four digits here, 1234, and its check digit is left out. The account
    // follows as 11 digits plus its own digit, 00000067890 and 1. Dates have a two-digit year.
    expectFields(lines[0], {
                               {1, 26, "01REMESSA01COBRANCA       "},
                               {27, 42, "1234000000678901"},
                               {47, 76, "COMERCIO SAO JOAO LTDA        "},
                               {77, 94, "104C ECON FEDERAL "},
                               {95, 100, "191226"},
                               {390, 400, "00042000001"},
                           });
    // Taken from the title itself, so the test does not fix the digit. Only the last character
    // goes into position 73, because the field has room for one after the ten digits of the
    // number.
    const std::string dv = c.Titulos.Items(0).CalcularDigitoNossoNumero();
    expectFields(lines[1], {
                               {1, 17, "10212345678000190"},
                               {18, 37, "1234000000678901  00"},
                               {38, 62, "77" + std::string(23, ' ')},
                               {63, 73, "0000012345" + dv.substr(dv.size() - 1)},
                               {74, 76, "   "},
                               {77, 106, "NAO RECEBER APOS VENCIMENTO   "},
                               {107, 120, "0101" "77        "},
                               {121, 150, "3112260000000123456104000000" "9N"},
                               {151, 160, "011226    "},
                               {161, 218, std::string(58, '0')},
                               {219, 234, "0100012345678909"},
                               {235, 274, "JOSE DA SILVA" + std::string(27, ' ')},
                               {327, 351, "01310000SAO PAULO      SP"},
                               {352, 367, std::string(16, '0')},
                               {368, 389, std::string(22, ' ')},
                               {390, 400, "00001000002"},
                           });
    // Record numbers run through the whole file, counting the header as 000001. The second detail
    // is therefore 000003 and the trailer 000004.
    EXPECT_EQ(at(lines[2], 395, 400), "000003");
    EXPECT_EQ(lines[3], "9" + std::string(393, ' ') + "000004");
}

TEST(Caixa400Remessa, Refusals)
{
    TblCobranca c = cobranca(laCNAB400, 1);
    c.Titulos.Items(0).TipoOcorrencia = toRemessaBaixar; // this layout writes registrations only
    std::vector<std::string> lines;
    EXPECT_EQ(errorOf([&] { caixa().GerarRemessa(c, lines); }),
              "Ocorrência inválida em remessa - Nosso número: 12345 / Seu número: 77");
    // A new collection, so the bank is the only thing wrong with it and the occurrence set above
    // cannot cause the refusal.
    TblCobranca other = cobranca(laCNAB400, 1);
    other.Titulos.Items(0).Cedente.ContaBancaria.Banco.setCodigo("341");
    // This layout words the bank refusal differently from CNAB 240: no title number and no accent
    // in Titulo. Sharing one message between the two would break this test.
    EXPECT_EQ(errorOf([&] { caixa().GerarRemessa(other, lines); }),
              "Titulo não pertence ao banco 104 - Caixa Econ. Federal");
    EXPECT_TRUE(lines.empty());
}

// A layout the rule does not write is answered with false, not with an exception. The output is
// still emptied, so a caller that ignores the answer does not find old lines.
TEST(CaixaRemessa, OtherLayoutAnswersFalse)
{
    TblCobranca c = cobranca(laOutro, 1);
    std::vector<std::string> lines{"stale"};
    EXPECT_FALSE(caixa().GerarRemessa(c, lines));
    EXPECT_TRUE(lines.empty());
}

// --- Return --------------------------------------------------------------

namespace {

// A minimal valid file header for the return tests. Position 143 holds 2, where a remittance has
// 1, and the refusal cases change single positions of this line.
std::string header240()
{
    return lineOf(240, {{1, "10400000"}, {18, "2"}, {19, "12345678000190"}, {33, "0000000000123456"},
                        {53, "0123450000000678901"}, {73, "COMERCIO SAO JOAO LTDA"}, {143, "2"}});
}

// Number 42 and date 18/12/2026 appear only in this batch header, so the reader has to take
// NumeroArquivo and DataArquivo from here. The number is padded with blanks, which must not stop
// it from being read.
const std::string kLote = lineOf(240, {{1, "10400011T01"}, {184, "    0042"}, {192, "18122026"}});
const std::string kTrailerLote = lineOf(240, {{1, "10400015"}});
const std::string kTrailerArquivo = lineOf(240, {{1, "10499999"}});

// A segment T, which opens a title in the return. The values that vary between tests are
// parameters. valor is 15 digits of cents, so 000000000123456 is read as 1234.56. The detail
// number is fixed, and the reader must accept its repetition.
std::string segT(const std::string& occ, const std::string& nosso, const std::string& valor)
{
    return lineOf(240, {{1, "1040001300001T "},
                        {16, occ},
                        {47, nosso},
                        {59, "SN1"},
                        {74, "31122026"},
                        {82, valor},
                        {133, "1"},
                        {134, "000012345678909"},
                        {149, "JOSE DA SILVA"},
                        {199, "000000000000250"},
                        {214, "A1B2"}});
}

// A segment U, which adds the paid values and the credit date to the title of the T before it. The
// 500 at 108 is padded with blanks instead of zeros, so amounts in that form have to be read as
// well.
std::string segU(const std::string& juros, const std::string& credito)
{
    const std::string z(15, '0');
    return lineOf(240, {{1, "1040001300002U "},
                        {18, juros},
                        {33, "000000000000200"},
                        {48, "000000000000100"},
                        {63, "000000000000011"},
                        {108, "            500"},
                        {123, z},
                        {146, credito}});
}

} // namespace

TEST(Caixa240Retorno, ReadsTitlesFromTAndUSegments)
{
    TblCobranca c;
    const std::vector<std::string> lines = {
        header240(),
        kLote,
        segT("06", "0000012345", "000000000123456"),
        segU("000000000000345", "02012027"),
        segT("02", "0000012346", "000000000005000"), // no U: no values of the previous title
        lineOf(240, {{1, "1040001300005Y"}}),        // another segment gives no title
        segU("000000000009999", "03012027"),         // a U without its T gives none either
        kTrailerLote,
        kTrailerArquivo,
    };
    ASSERT_TRUE(caixa().LerRetorno(c, lines));
    EXPECT_EQ(c.LayoutArquivo, laCNAB240);
    EXPECT_EQ(c.NumeroArquivo, 42);
    EXPECT_EQ(c.DataArquivo, DateTime::fromDate(2026, 12, 18));
    // Five details give two titles, because only a segment T creates one.
    ASSERT_EQ(c.Titulos.Count(), 2);
    const TblTitulo& a = c.Titulos.Items(0);
    EXPECT_EQ(a.Cedente.ContaBancaria.Banco.Codigo(), "104");
    EXPECT_EQ(a.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(a.Cedente.NumeroCPFCGC, "12345678000190");
    EXPECT_EQ(a.Cedente.CodigoCedente, "0000000000123456");
    EXPECT_EQ(a.Cedente.ContaBancaria.CodigoAgencia, "01234");
    EXPECT_EQ(a.Cedente.ContaBancaria.DigitoAgencia, "5");
    EXPECT_EQ(a.Cedente.ContaBancaria.NumeroConta, "000000067890");
    EXPECT_EQ(a.Cedente.ContaBancaria.DigitoConta, "1");
    EXPECT_EQ(a.Cedente.Nome, "COMERCIO SAO JOAO LTDA");
    EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero, "0000012345");
    // SeuNumero and the rejection reason keep the blanks up to the width of their fields, while
    // the names of assignor and payer come back trimmed.
    EXPECT_EQ(a.SeuNumero, "SN1        ");
    EXPECT_EQ(a.DataVencimento, DateTime::fromDate(2026, 12, 31));
    EXPECT_EQ(a.ValorDocumento, Currency::fromCents(123456));
    EXPECT_EQ(a.Sacado.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(a.Sacado.NumeroCPFCGC, "000012345678909");
    EXPECT_EQ(a.Sacado.Nome, "JOSE DA SILVA");
    EXPECT_EQ(a.ValorDespesaCobranca, Currency::fromCents(250));
    EXPECT_EQ(a.MotivoRejeicaoComando, "A1B2      ");
    EXPECT_EQ(a.ValorMoraJuros, Currency::fromCents(345));
    EXPECT_EQ(a.ValorDesconto, Currency::fromCents(200));
    EXPECT_EQ(a.ValorAbatimento, Currency::fromCents(100));
    EXPECT_EQ(a.ValorIOF, Currency::fromCents(11));
    EXPECT_EQ(a.ValorOutrasDespesas, Currency::fromCents(500));
    EXPECT_EQ(a.ValorOutrosCreditos, Currency());
    EXPECT_EQ(a.DataCredito, DateTime::fromDate(2027, 1, 2));
    const TblTitulo& b = c.Titulos.Items(1);
    EXPECT_EQ(b.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(b.ValorDocumento, Currency::fromCents(5000));
    // The second T has no U of its own. Zero here shows that it does not inherit 3.45 from the
    // first title, nor take the 99.99 of the stray U that comes after the segment Y.
    EXPECT_EQ(b.ValorMoraJuros, Currency());
    EXPECT_EQ(b.ValorOutrasDespesas, Currency());
    EXPECT_TRUE(b.DataCredito.isUnset());
}

TEST(Caixa240Retorno, Refusals)
{
    const std::string h = header240();
    // Returns a copy of the header with t written at a 1-based position. It replaces as many
    // characters as it inserts, so the line stays at 240 and only the content can be refused.
    auto with = [&](int pos, const std::string& t) {
        std::string l = h;
        l.replace(static_cast<std::size_t>(pos - 1), t.size(), t);
        return l;
    };
    const std::string t = segT("06", "0000012345", "000000000123456");
    struct Case {
        const char* label;
        std::vector<std::string> lines;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"remittance header", {with(143, "1"), kLote, t, kTrailerLote, kTrailerArquivo},
         "R.RET não é um arquivo de retorno de cobrança com layout CNAB240"},
        {"other bank", {with(1, "341"), kLote, t, kTrailerLote, kTrailerArquivo},
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
        {"not a header", {with(8, "1"), kLote, t, kTrailerLote, kTrailerArquivo},
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
        {"not a return batch", {h, lineOf(240, {{1, "10400011R01"}}), t, kTrailerLote, kTrailerArquivo},
         "Este não é um lote de retorno de cobrança"},
        {"letters in an amount", {h, kLote, segT("06", "1", "0000000001234X6"), kTrailerLote, kTrailerArquivo},
         "Linha 3, posições 82-96 (ValorDocumento): \"0000000001234X6\" não é um número"},
        {"short segment", {h, kLote, t.substr(0, 200), kTrailerLote, kTrailerArquivo},
         "Linha 3 (segmento T): tamanho de 200 caracteres, esperado 240"},
    };
    for (const Case& k : cases) {
        TblCobranca c;
        // The first case quotes the file name in its message. The collection is new in every
        // round, so nothing read in one case reaches the next.
        c.NomeArquivo = "R.RET";
        EXPECT_EQ(errorOf([&] { caixa().LerRetorno(c, k.lines); }), k.message) << k.label;
    }
}

TEST(CaixaRetorno, LengthOfTheFirstLineChoosesTheLayout)
{
    TblCobranca c;
    // A title from before the call, to show that the reader clears the list even when it then
    // refuses the file.
    c.Titulos.Add(tituloDe("104"));
    // 399 matches neither 240 nor 400. The message gives that length, not the length of the short
    // lines after it.
    EXPECT_EQ(errorOf([&] { caixa().LerRetorno(c, {std::string(399, ' '), "x", "y"}); }),
              "Tamanho de registro inválido: 399");
    EXPECT_EQ(c.LayoutArquivo, laOutro);
    EXPECT_EQ(c.Titulos.Count(), 0);
    // An empty list has no first line to measure, so it is refused with a message of its own.
    EXPECT_EQ(errorOf([&] { caixa().LerRetorno(c, {}); }), "O retorno está vazio. Não há dados para processar");
}

TEST(Caixa400Retorno, ReadsDetails)
{
    const std::string z(13, '0');
    // Builds a detail where only the occurrence and the amount vary. Amounts have 13 digits here,
    // against 15 in CNAB 240, and the one at 280 is padded with blanks to test that form too.
    auto detail = [&](const std::string& occ, const std::string& valor) {
        return lineOf(400, {{1, "10212345678000190"}, {18, "123400000067890"}, {33, "1"}, {38, "SEU"},
                            {63, "0000012345"}, {80, occ}, {107, "01"}, {153, valor}, {176, "0000000000250"},
                            {215, z}, {228, z}, {241, z}, {267, "0000000000345"}, {280, "          700"},
                            {294, "181226"}, {325, "FULANO"}});
    };
    TblCobranca c;
    const std::vector<std::string> lines = {
        lineOf(400, {{1, "02RETORNO01COBRANCA"}, {47, "COMERCIO"}, {77, "104"}, {95, "181226"}, {390, "   42"}}),
        detail("021", "0000000123456"),
        detail("099", "0000000000100"),
        lineOf(400, {{1, "9"}}),
    };
    ASSERT_TRUE(caixa().LerRetorno(c, lines));
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    // In this layout the file number and date come from the file header, at 390 and 95, since
    // there is no batch header.
    EXPECT_EQ(c.NumeroArquivo, 42);
    EXPECT_EQ(c.DataArquivo, DateTime::fromDate(2026, 12, 18));
    ASSERT_EQ(c.Titulos.Count(), 2);
    const TblTitulo& a = c.Titulos.Items(0);
    EXPECT_EQ(a.Cedente.Nome, "COMERCIO");
    EXPECT_EQ(a.Cedente.TipoInscricao, tiPessoaJuridica);
    // The agency is read as four characters, so the account starts at 22 and has 11 digits,
    // followed by its check digit at 33.
    EXPECT_EQ(a.Cedente.ContaBancaria.CodigoAgencia, "1234");
    EXPECT_EQ(a.Cedente.ContaBancaria.NumeroConta, "00000067890");
    EXPECT_EQ(a.Cedente.ContaBancaria.DigitoConta, "1");
    EXPECT_EQ(a.NossoNumero, "0000012345");
    EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
    // The three-digit occurrence code serves twice: 021 is mapped to the occurrence type and also
    // kept as text, even for a paid title.
    EXPECT_EQ(a.MotivoRejeicaoComando, "021");
    EXPECT_EQ(a.Carteira, "01");
    EXPECT_EQ(a.ValorDocumento, Currency::fromCents(123456));
    EXPECT_EQ(a.ValorDespesaCobranca, Currency::fromCents(250));
    EXPECT_EQ(a.ValorMoraJuros, Currency::fromCents(345));
    EXPECT_EQ(a.ValorOutrosCreditos, Currency::fromCents(700));
    EXPECT_EQ(a.DataCredito, DateTime::fromDate(2026, 12, 18));
    // The payer's name keeps its 30 positions with blanks, unlike the trimmed name from the CNAB
    // 240 segment T.
    EXPECT_EQ(a.Sacado.Nome, "FULANO" + std::string(24, ' '));
    const TblTitulo& b = c.Titulos.Items(1);
    EXPECT_EQ(b.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(b.MotivoRejeicaoComando, "099");
}

// Calls the two mapping functions directly, so each code is checked without building a file. The
// layouts need separate tables because they use the same numbers differently: 2 is a confirmed
// registration in CNAB 240 and a write-off in CNAB 400.
TEST(CaixaRetorno, OccurrenceTables)
{
    // Several codes may share one occurrence, as 6 and 17 do for a payment. The last two entries,
    // 1 and 99, cover the fallback for codes without a meaning of their own.
    const std::vector<std::pair<int, TTipoOcorrencia>> t240 = {
        {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {30, toRetornoRegistroRecusado},
        {6, toRetornoLiquidado}, {17, toRetornoLiquidado}, {9, toRetornoBaixado},
        {12, toRetornoRecebimentoInstrucaoConcederAbatimento}, {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
        {14, toRetornoRecebimentoInstrucaoAlterarVencimento}, {19, toRetornoRecebimentoInstrucaoProtestar},
        {20, toRetornoRecebimentoInstrucaoSustarProtesto}, {23, toRetornoEncaminhadoACartorio},
        {24, toRetornoRetiradoDeCartorio}, {25, toRetornoProtestado}, {26, toRetornoComandoRecusado},
        {27, toRetornoRecebimentoInstrucaoAlterarDados}, {28, toRetornoDebitoTarifas},
        {36, toRetornoRecebimentoInstrucaoConcederDesconto}, {37, toRetornoRecebimentoInstrucaoCancelarDesconto},
        {43, toRetornoProtestoOuSustacaoEstornado}, {44, toRetornoBaixaOuLiquidacaoEstornada},
        {45, toRetornoDadosAlterados}, {1, toRetornoOutrasOcorrencias}, {99, toRetornoOutrasOcorrencias},
    };
    for (const auto& [code, o] : t240)
        EXPECT_EQ(collection::caixaReturnOccurrence240(code), o) << code;
    // Here 99 is a refused registration and 1 a confirmed one, while both fall back in CNAB 240.
    // The fallback is covered by 13 and 0 instead.
    const std::vector<std::pair<int, TTipoOcorrencia>> t400 = {
        {1, toRetornoRegistroConfirmado}, {2, toRetornoBaixado}, {23, toRetornoBaixado}, {24, toRetornoBaixado},
        {3, toRetornoAbatimentoConcedido}, {4, toRetornoAbatimentoCancelado}, {5, toRetornoVencimentoAlterado},
        {6, toRetornoDadosAlterados}, {12, toRetornoDadosAlterados}, {30, toRetornoDadosAlterados},
        {20, toRetornoTituloEmSer}, {21, toRetornoLiquidado}, {22, toRetornoLiquidado}, {25, toRetornoProtestado},
        {26, toRetornoEncaminhadoACartorio}, {27, toRetornoProtestoSustado},
        {28, toRetornoProtestoOuSustacaoEstornado}, {29, toRetornoProtestoOuSustacaoEstornado},
        {31, toRetornoDebitoTarifas}, {32, toRetornoDebitoTarifas}, {33, toRetornoBaixaOuLiquidacaoEstornada},
        {99, toRetornoRegistroRecusado}, {13, toRetornoOutrasOcorrencias}, {0, toRetornoOutrasOcorrencias},
    };
    // The code is added to the message because a failure would otherwise show only the two
    // occurrence values.
    for (const auto& [code, o] : t400)
        EXPECT_EQ(collection::caixaReturnOccurrence400(code), o) << code;
}
