// Unibanco's 320-character layout: the records' descriptions, golden lines of
// the header, of each modality's detail line and of the trailer, the control
// number, and whole runs whose file passes the check.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "remittance/core/file_check.h"
#include "remittance/core/record.h"
#include "remittance/layouts/unibanco320.h"
#include "remittance/fixed_width/unibanco.h"
#include "tests/remittance/support/fakes.h"
#include "common/golden_lines.h"

using namespace remittance;
using namespace remittance::layouts;
using namespace remittance::fixed_width;
using namespace remittance::testing;
using namespace testkit::golden;

namespace {

// The expected lines spell this day as 150324 and the payment day below as 180324, so changing
// either constant breaks them. The two days differ, which makes a swap of the two date fields
// visible.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));
const QDate kPayment(2024, 3, 18);
using Values = std::vector<std::pair<const char*, QVariant>>;

// Defaults are set first and the pairs in more after them, in order, so a column named twice keeps
// its last value: taxItem turns VALOR_BRUTO 1234.56 into 150.00 this way. VALOR_TOTAL stays at
// 1234.56 unless a test names it too.
Row uniItem(const char* modality, const Values& more = {})
{
    Row r = itemRow({{"TIPO", "D"},
                     {"SEQUENCIAL_ITEM_PAGAMENTO", 15},
                     {"SEQUENCIAL_TITULO_PAGAR", 1015},
                     {"CODIGO_FORNECEDOR", 7},
                     {"MODALIDADE_PAGAMENTO", modality},
                     {"DESCRICAO_MODALIDADE", "DOC/TED"},
                     {"TIPO_PESSOA", "J"},
                     {"CGC_FORNECEDOR", "48.302.175/0001-80"},
                     {"CODIGO_BANCO_FORNECEDOR", 341},
                     {"NOME_BANCO_FORNECEDOR", QString::fromUtf8("Itaú Unibanco")},
                     {"CODIGO_AGENCIA_FORNECEDOR", "912"},
                     {"DIGITO_AGENCIA_FORNECEDOR", "1"},
                     {"CONTA_CORRENTE", "34871"},
                     {"DIGITO_CONTA_CORRENTE", "5"},
                     {"CODIGO_COMPENSACAO", "700"},
                     {"FINALIDADE_DOC", "1"},
                     {"RAZAO_SOCIAL_FAVORECIDO", QString::fromUtf8("José da Silva")},
                     {"TIPO_PESSOA_FAVORECIDO", "J"},
                     {"CNPJ_FAVORECIDO", "48.302.175/0001-80"},
                     {"ENDERECO_FORNECEDOR", "Rua das Flores, 100"},
                     {"CIDADE_FORNECEDOR", QString::fromUtf8("São Paulo")},
                     {"UF_FORNECEDOR", "sp"},
                     {"CEP_FORNECEDOR", "01310-100"},
                     {"NUMERO_TITULO", "NF-123"},
                     {"VALOR_BRUTO", 1234.56},
                     {"QTD_PAGAMENTOS", 1},
                     {"VALOR_TOTAL", 1234.56}});
    // Column names are read as Latin-1, so they have to stay plain ASCII; an accented name in a
    // UTF-8 source would come out garbled.
    for (const auto& [k, v] : more) r.set(QString::fromLatin1(k), v);
    return r;
}

// A tax item: 150.00, chamber 1.
Row taxItem(const char* modality, const Values& more = {})
{
    // MULTA and VALOR_MORA do not raise the payment: modalities 05 and 06 still pay 15000 cents
    // and show 1000 and 250 in fields of their own.
    Values v{{"VALOR_BRUTO", 150.0},
             {"CODIGO_COMPENSACAO", "1"},
             {"ID_CONTRIBUINTE", "11.222.333/0001-81"},
             {"NOME_CONTRIBUINTE", QString::fromUtf8("Empresa Demonstração SA")},
             {"CODIGO_RECEITA_TRIBUTO", "6106"},
             {"EXERCICIO", "032024"},
             {"MULTA", 10.0},
             {"VALOR_MORA", 2.5},
             {"VALOR_RECEITA_BRUTA_ACUMULADA", 10000.0},
             {"NUMERO_REFERENCIA_TRIBUTO", "12345678901234567"},
             {"TIPO_CONTRIBUINTE", "1"},
             {"TIPO_DOCUMENTO", "3"},
             {"DATA_VENCIMENTO_SEM_FORMATO", QDate(2024, 3, 20)}};
    // The caller's pairs go last so that they win over both the tax values above and the defaults
    // of uniItem.
    v.insert(v.end(), more.begin(), more.end());
    return uniItem(modality, v);
}

// detail() formats a single record directly, while run() drives the whole procedure over the fakes
// and the temporary folder. gtest builds a new fixture for each test, so rows, counters and files
// do not carry over from one test to the next.
class Unibanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with
        // an invalid folder.
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        // The company name here differs from the one in params. The header's golden line has
        // EMPRESA DEMONSTRACAO SA, which shows that the record takes its name from the parameters
        // and not from the batch.
        batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42},
                          {"CODIGO_BANCO", 409},
                          {"LEIAUTE_PAGFOR", "CNAB 320"},
                          {"DATA_PAGAMENTO", kPayment},
                          {"NUMERO_PAGAMENTO", 17},
                          {"RAZAO_SOCIAL_EMPRESA", "Empresa Demo SA"},
                          {"SEQUENCIAL_CONTA_CORRENTE", 5}});
        // Branch, account and digit come back at 2 to 12 of the detail records, through start(),
        // and at 26 to 36 of the header, so a change here has to be made in both expectations.
        params = parameterRow({{"DIRETORIO_ARQUIVO_REMESSA", folder},
                               {"CODIGO_BANCO", 409},
                               {"CODIGO_AGENCIA", "0197"},
                               {"NUMERO_CONTA", "123456"},
                               {"DIGITO_CONTA", "7"},
                               {"RAZAO_SOCIAL_EMPRESA", QString::fromUtf8("Empresa Demonstração SA")}});
    }
    QString detail(const Row& item, int seq = 2)
    {
        RunContext ctx(batch, params, store, ui, kNow);
        const Adjustments a = adjustmentsOf(item, kPayment, kNow.date());
        return writer.Registro_Detalhe(ctx, item, a, seq);
    }
    // Put the items in store.itemRows before the call; with none the outcome is Stopped. The
    // procedure is local to this method, so its counters are copied into the fixture before it
    // goes out of scope, and tests read them there afterwards.
    Outcome run()
    {
        RemittanceProcedure proc(store, ui, [] { return kNow; });
        const Outcome o = proc.run(writer, batch, params);
        counters = proc.counters();
        return o;
    }

    QTemporaryDir dir;
    QString folder;
    Row batch, params;
    FakeStore store;
    FakeUi ui;
    UnibancoWriter writer;
    Counters counters;
};

// The left operand is taken by value and extended, so neither operand changes and kDates can be
// used in many sums. A braced list needs its std::vector<F> spelled out in a sum, since an
// operator takes no bare braces.
std::vector<F> operator+(std::vector<F> a, const std::vector<F>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Record type and the company's account.
std::vector<F> start(const char* type) { return {T(1, 1, type), T(2, 5, "0197"), T(6, 11, "123456"), T(12, 12, "7")}; }

// Positions 51 to 94 of a record of type "2".
std::vector<F> payment(const char* chamber, const char* purpose, const char* cents)
{
    // The amount is in cents without leading zeros: 1234.56 is passed as 123456. Thirteen
    // positions hold at most 99999999999.99.
    return {T(51, 51, "4"), T(52, 52, "0"), T(53, 53, chamber), T(54, 54, purpose), N(55, 67, cents)};
}

// The day of the run stands first and the payment date second, both as ddMMyy.
const std::vector<F> kDates{T(83, 88, "150324"), T(89, 94, "180324")};

}  // namespace

// Checks the descriptions rather than any output. Their positions count from 1 and include both
// ends, whereas QString::mid in the tests below counts from 0. The last six positions, 315 to 320,
// are kept for the line number in each record.
TEST(UnibancoLayout, EveryRecordFillsItsLine)
{
    const auto& all = unibanco320_records::records();
    ASSERT_EQ(all.size(), 11u);
    for (const auto* r : all) {
        EXPECT_EQ(r->length(), 320) << r->name();
        EXPECT_EQ(r->fields().front().start, 1) << r->name();
        EXPECT_EQ(r->fields().back().end, 320) << r->name();
        EXPECT_EQ(r->field("sequencial").start, 315) << r->name();
    }
    for (const char* m : {"01", "02", "03", "04", "05", "06", "07", "30", "31"})
        EXPECT_NE(unibanco320_records::Registro_Detalhe(QString::fromLatin1(m)), nullptr) << m;
    // The lookup wants the exact two-character code: 01 finds a record and 1 does not. An
    // unsupported modality gives a null pointer, so a caller has to test the result before using
    // it.
    for (const char* m : {"08", "41", "", "1"}) EXPECT_EQ(unibanco320_records::Registro_Detalhe(QString::fromLatin1(m)), nullptr) << m;
}

// Accents are folded one letter for one, so the name keeps its length and the fields after it stay
// in place. The bank's number and name share one field, 67 to 84.
TEST_F(Unibanco, HeaderArquivo)
{
    RunContext ctx(batch, params, store, ui, kNow);
    expectLine(writer.Header_Arquivo(ctx),
               {T(1, 1, "0"), T(2, 2, "1"), T(3, 9, "REMESSA"), T(10, 11, "08"), T(12, 25, "CONTAS A PAGAR"),
                T(26, 29, "0197"), T(30, 35, "123456"), T(36, 36, "7"), T(37, 66, "EMPRESA DEMONSTRACAO SA"),
                T(67, 84, "409UNIBANCO"), T(85, 90, "150324"), B(91, 314), T(315, 320, "000001")},
               320);
}

// The control number at 263 to 280 is computed from other parts of the same line. Positions 33 to
// 50 read 034109120000034871; adding 123456 cents gives 34109120000158327, and times chamber 7
// that is 238763840001108289. Changing the bank, branch, account, amount or chamber in the item
// therefore changes this field too.
TEST_F(Unibanco, CreditToAnAccount01)
{
    // Short numbers are filled with zeros, 912 to 0912 and 34871 to 0000034871, and long text is
    // cut: AGENCIA ITAU UNIBANCO has 21 characters and loses its last letter in the 20 positions
    // from 197. Chamber 700 leaves its first digit, 7, at 53, and the postal code its first five
    // digits at 172.
    expectLine(detail(uniItem("01")),
               start("2") +
                   std::vector<F>{B(13, 29), T(30, 32, "100"), T(33, 36, "0341"), T(37, 40, "0912"),
                                  T(41, 50, "0000034871")} +
                   payment("7", "1", "123456") + std::vector<F>{N(68, 82, "15")} + kDates +
                   std::vector<F>{T(95, 124, "JOSE DA SILVA"), T(125, 154, "RUA DAS FLORES, 100"),
                                  T(155, 169, "SAO PAULO"), T(170, 171, "SP"), T(172, 176, "01310"), B(177, 196),
                                  T(197, 216, "AGENCIA ITAU UNIBANC"), T(217, 219, "000"), T(220, 234, "NF-123"),
                                  T(235, 236, "14"), B(237, 247), Z(248, 258), T(259, 260, "01"), T(261, 261, "0"),
                                  B(262, 262), T(263, 280, "238763840001108289"), T(281, 282, "02"),
                                  T(283, 296, "48302175000180"), B(297, 306), T(307, 311, "01310"), B(312, 312),
                                  T(313, 313, "1"), T(314, 314, "5"), T(315, 320, "000002")},
               320);
}

TEST_F(Unibanco, CreditAccountDigitOfTwoCharacters)
{
    // The account's first 9 characters and the digit's first; its second at 314.
    const QString l = detail(uniItem("01", {{"CONTA_CORRENTE", "1234567890"}, {"DIGITO_CONTA_CORRENTE", " 12 "}}));
    // Index 40 is position 41. The blanks around 12 are dropped, the account gives up its tenth
    // character, and 123456789 followed by 1 makes 1234567891.
    EXPECT_EQ(l.mid(40, 10), "1234567891");
    EXPECT_EQ(l.mid(313, 1), "2");
    const QString one = detail(uniItem("01", {{"CONTA_CORRENTE", "1234567890"}, {"DIGITO_CONTA_CORRENTE", "x"}}));
    // A single character needs no room in the account field, so the account keeps its ten
    // characters and the digit goes to 314, in upper case.
    EXPECT_EQ(one.mid(40, 10), "1234567890");
    EXPECT_EQ(one.mid(313, 1), "X");
}

// Modality 02 wants 409 as the favoured bank and a chamber that stands for DOC or TED. The default
// bank of uniItem is 341, so it has to be replaced here; the default chamber 700 is accepted,
// while the fault cases show 1 refused.
TEST_F(Unibanco, DocTed02AndItsPurposeCodes)
{
    const Values v{{"CODIGO_BANCO_FORNECEDOR", 409}, {"FINALIDADE_DOC", "3"}};
    expectLine(detail(uniItem("02", v)),
               start("2") +
                   std::vector<F>{B(13, 32), T(33, 36, "0409"), T(37, 40, "0912"), T(41, 50, "0000034871")} +
                   payment("7", "3", "123456") + std::vector<F>{N(68, 82, "15")} + kDates +
                   std::vector<F>{T(95, 124, "JOSE DA SILVA"), B(125, 219), T(220, 234, "NF-123"), T(235, 236, "14"),
                                  B(237, 247), Z(248, 258), T(259, 260, "01"), T(261, 261, "0"), B(262, 262),
                                  T(263, 280, "286363840001108289"), T(281, 282, "02"),
                                  T(283, 296, "48302175000180"), B(297, 306), T(307, 311, "00617"), B(312, 313),
                                  T(314, 314, "5"), T(315, 320, "000002")},
               320);
    const std::vector<std::pair<const char*, const char*>> codes{
        {"1", "00610"}, {"2", "00636"}, {"3", "00617"}, {"4", "00606"}, {"5", "     "}, {"9", "     "}};
    // Index 306 is position 307. Purposes 1 to 4 have a code, such as 00617 for 3; purposes 5 and
    // 9 have none and leave five blanks, without stopping the record.
    for (const auto& [purpose, code] : codes)
        EXPECT_EQ(detail(uniItem("02", {{"CODIGO_BANCO_FORNECEDOR", 409}, {"FINALIDADE_DOC", purpose}})).mid(306, 5),
                  QString::fromLatin1(code))
            << purpose;
}

// The order number is what remains of NUMERO_TITULO_BANCO once everything but its digits is
// dropped: OC-4567/á becomes 4567, zero-filled at 220 to 234. A value with no digit at all stops
// the run, as the fault cases show. The code at 237 depends on the favoured bank, 77445 for 409
// and 77500 for 237.
TEST_F(Unibanco, OrderOfPayment03)
{
    const Values v{{"CODIGO_BANCO_FORNECEDOR", 409},
                   {"NUMERO_TITULO_BANCO", QString::fromUtf8("OC-4567/á")},
                   {"DATA_VENCIMENTO_ORIGINAL", QDate(2024, 3, 20)}};
    // Position 54 is 0 although the item has FINALIDADE_DOC 1. The item number stands twice, at 68
    // to 82 and again at 281 to 300, and 242 to 247 come from DATA_VENCIMENTO_ORIGINAL.
    expectLine(detail(uniItem("03", v)),
               start("2") +
                   std::vector<F>{B(13, 32), T(33, 36, "0409"), T(37, 40, "0912"), T(41, 50, "0000034871")} +
                   payment("7", "0", "123456") + std::vector<F>{N(68, 82, "15")} + kDates +
                   std::vector<F>{T(95, 124, "JOSE DA SILVA"), B(125, 219), N(220, 234, "4567"), T(235, 236, "14"),
                                  T(237, 241, "77445"), T(242, 247, "200324"), Z(248, 258), T(259, 260, "01"),
                                  B(261, 262), T(263, 280, "286363840001108289"), N(281, 300, "15"), B(301, 313),
                                  T(314, 314, "5"), T(315, 320, "000002")},
               320);
    // Another favoured bank takes the other operation code.
    EXPECT_EQ(detail(uniItem("03", {{"CODIGO_BANCO_FORNECEDOR", 237}, {"NUMERO_TITULO_BANCO", "1"}})).mid(236, 5), "77500");
}

// The item has an account, but this modality writes zeros at 41 to 50 and leaves 314 blank. The
// control number follows the zeros: 040909120000000000 plus 123456, times 7, is
// 286363840000864192.
TEST_F(Unibanco, PaymentAtABranch04)
{
    expectLine(detail(uniItem("04", {{"CODIGO_BANCO_FORNECEDOR", 409}})),
               start("2") +
                   std::vector<F>{B(13, 29), T(30, 32, "100"), T(33, 36, "0409"), T(37, 40, "0912"), Z(41, 50)} +
                   payment("7", "1", "123456") + std::vector<F>{N(68, 82, "15")} + kDates +
                   std::vector<F>{T(95, 124, "JOSE DA SILVA"), T(125, 154, "RUA DAS FLORES, 100"),
                                  T(155, 169, "SAO PAULO"), T(170, 171, "SP"), T(172, 176, "01310"), B(177, 219),
                                  T(220, 234, "NF-123"), T(235, 236, "14"), B(237, 247), Z(248, 258),
                                  T(259, 260, "01"), B(261, 262), T(263, 280, "286363840000864192"),
                                  T(281, 282, "02"), T(283, 296, "48302175000180"), B(297, 314),
                                  T(315, 320, "000002")},
               320);
}

// The tax is 150.00 out of a gross revenue of 10000.00, or 1.50 per cent, written as 00150 at 46
// to 50; a zero revenue is refused in the fault cases. The revenue at 33 to 45 stays out of the
// control number, which is just 15000 cents times chamber 1.
TEST_F(Unibanco, TaxWithGrossRevenue05)
{
    expectLine(detail(taxItem("05")),
               start("2") + std::vector<F>{B(13, 32), N(33, 45, "1000000"), T(46, 50, "00150")} +
                   payment("1", "1", "15000") +
                   std::vector<F>{T(68, 68, "2"), T(69, 82, "11222333000181")} + kDates +
                   std::vector<F>{T(95, 124, "EMPRESA DEMONSTRACAO SA"), T(125, 128, "6106"), N(129, 136, "32024"),
                                  N(137, 149, "15000"), N(150, 162, "1000"), N(163, 175, "250"), B(176, 234),
                                  T(235, 236, "14"), T(237, 237, "1"), B(238, 247), N(248, 258, "15"),
                                  T(259, 260, "01"), B(261, 262), T(263, 280, "000000000000015000"), B(281, 314),
                                  T(315, 320, "000002")},
               320);
}

// Unlike in modality 05, the value at 33 to 49 enters the control number, with the blank at 50
// counted as 0: 123456789012345670 plus 15000, times 1, is 123456789012360670. The due date at 240
// is written yyyyMMdd, not ddMMyy.
TEST_F(Unibanco, TaxWithReference06)
{
    expectLine(detail(taxItem("06")),
               start("2") + std::vector<F>{B(13, 32), T(33, 49, "12345678901234567"), B(50, 50)} +
                   payment("1", "1", "15000") +
                   std::vector<F>{T(68, 68, "2"), T(69, 82, "11222333000181")} + kDates +
                   std::vector<F>{T(95, 124, "EMPRESA DEMONSTRACAO SA"), T(125, 128, "6106"), N(129, 136, "32024"),
                                  N(137, 149, "15000"), N(150, 162, "1000"), N(163, 175, "250"), B(176, 234),
                                  T(235, 236, "14"), T(237, 237, "1"), B(238, 239), T(240, 247, "20240320"),
                                  N(248, 258, "15"), T(259, 260, "01"), B(261, 262),
                                  T(263, 280, "123456789012360670"), B(281, 314), T(315, 320, "000002")},
               320);
    // Position 68 does not copy TIPO_CONTRIBUINTE: 1 and 2 change places, and another value such
    // as 3 gives 0.
    const std::vector<std::pair<const char*, const char*>> types{{"1", "2"}, {"2", "1"}, {"3", "0"}, {"", "0"}};
    for (const auto& [in, out] : types)
        EXPECT_EQ(detail(taxItem("06", {{"TIPO_CONTRIBUINTE", in}})).mid(67, 1), QString::fromLatin1(out)) << in;
}

// The gross 150.00, the ABATIMENTO of 2.00 and the DESPESAS of 5.00 stand in three fields from 135
// on, and the payment at 55 to 67 is 150.00 + 2.00 - 5.00 = 147.00. The control number uses that
// result, 14700. Position 68 is TIPO_DOCUMENTO here, and taxItem's MULTA and VALOR_MORA do not
// show in the line.
TEST_F(Unibanco, TaxWithDocumentType07KeepsItsAmountsApart)
{
    // EXERCICIO has six positions in this record and stands as 032024; modalities 05 and 06 give
    // it eight and write 00032024.
    expectLine(detail(taxItem("07", {{"DESPESAS", 5.0}, {"ABATIMENTO", 2.0}})),
               start("2") + std::vector<F>{B(13, 50)} + payment("1", "1", "14700") +
                   std::vector<F>{T(68, 68, "3"), T(69, 82, "11222333000181")} + kDates +
                   std::vector<F>{T(95, 124, "EMPRESA DEMONSTRACAO SA"), T(125, 128, "6106"), T(129, 134, "032024"),
                                  N(135, 147, "15000"), N(148, 160, "200"), N(161, 173, "500"), B(174, 234),
                                  T(235, 236, "14"), T(237, 237, "2"), B(238, 247), N(248, 258, "15"),
                                  T(259, 260, "01"), B(261, 262), T(263, 280, "000000000000014700"), B(281, 314),
                                  T(315, 320, "000002")},
               320);
}

// This modality uses record type 1, whose positions after the company's account differ from those
// of type 2. The document's 100.00 plus the ABATIMENTO of 4.00 makes the 104.00 at 142 to 154; the
// VALOR_MORA of 0.75 has its own field at 103 and is not in that sum. NOSSO_NUMERO is cut to its
// first 11 characters.
TEST_F(Unibanco, SlipByOurNumber30HasNoControlNumber)
{
    // CAMPO_LIVRE is not written in this line, yet the item needs it: a run refuses a slip without
    // it, and refuses 5123 as a slip without registration.
    const Values v{{"NOSSO_NUMERO", "12345678901234"}, {"VALOR_DOCUMENTO", 100.0}, {"VALOR_BRUTO", 100.0},
                   {"VALOR_MORA", 0.75}, {"ABATIMENTO", 4.0}, {"CAMPO_LIVRE", "4091234567890123456789012"}};
    expectLine(detail(uniItem("30", v)),
               start("1") +
                   std::vector<F>{T(13, 16, "0197"), T(17, 22, "123456"), T(23, 23, "7"), T(24, 27, "0197"),
                                  T(28, 33, "123456"), T(34, 34, "7"), T(35, 36, "01"), B(37, 43), N(44, 68, "15"),
                                  T(69, 70, "14"), T(71, 72, "01"), T(73, 83, "12345678901"), T(84, 89, "180324"),
                                  N(90, 102, "10000"), N(103, 115, "75"), Z(116, 128), N(129, 141, "400"),
                                  N(142, 154, "10400"), Z(155, 167), B(168, 314), T(315, 320, "000002")},
               320);
}

// Folding turns the ç that ends the free field into C and nf-ação into NF-ACAO, with one position
// per character as before, so the 25 characters still end at 168.
TEST_F(Unibanco, SlipByBarCode31FoldsBeforeUpperCase)
{
    const Values v{{"CODIGO_BANCO_FORNECEDOR", 237},
                   {"CODIGO_COMPENSACAO", "1"},
                   {"VALOR_BRUTO", 712.8},
                   {"VALOR_DOCUMENTO", 712.8},
                   {"DIGITO_CODIGO_BARRA", "1"},
                   {"FATOR_VENCIMENTO", "9876"},
                   {"CAMPO_LIVRE", QString::fromUtf8("285609000003410190098812ç")},
                   {"NOSSO_NUMERO", "00000341019"},
                   {"NUMERO_TITULO", QString::fromUtf8("nf-ação")},
                   {"CODIGO_AGENCIA_FORNECEDOR", "2856"},
                   {"CONTA_CORRENTE", "0098812"},
                   {"DATA_VENCIMENTO_SEM_FORMATO", QDate(2024, 3, 20)}};
    // Positions 125 to 168 carry the 44 characters of the bar code in its own order: bank, 9,
    // check digit, due date factor, ten digits of amount and the free field. In the control number
    // the blanks at 37 to 50 count as zeros: 023700000000000000 plus 71280, times 1.
    expectLine(detail(uniItem("31", v)),
               start("2") + std::vector<F>{B(13, 32), T(33, 36, "0237"), B(37, 50)} + payment("1", "1", "71280") +
                   std::vector<F>{N(68, 82, "15")} + kDates +
                   std::vector<F>{T(95, 124, "JOSE DA SILVA"), T(125, 127, "237"), T(128, 128, "9"), T(129, 129, "1"),
                                  T(130, 133, "9876"), N(134, 143, "71280"),
                                  T(144, 168, "285609000003410190098812C"), B(169, 196), T(197, 216, "00000341019"),
                                  B(217, 219), T(220, 234, "NF-ACAO"), T(235, 236, "14"), B(237, 241),
                                  T(242, 247, "200324"), Z(248, 258), T(259, 260, "01"), B(261, 262),
                                  T(263, 280, "023700000000071280"), N(281, 285, "2856"), N(286, 300, "98812"),
                                  B(301, 314), T(315, 320, "000002")},
               320);
}

// The amount in cents is added to the favoured data, the sum is multiplied by the chamber's first
// digit (700 counts as 7), and the last 18 digits are kept, zero-filled. In the second case
// 999999999999999999 + 99 = 1000000000000000098, times 9 is 9000000000000000882, and without its
// leading 9 that is 000000000000000882.
TEST(UnibancoControlNumber, LastEighteenDigitsOfTheProduct)
{
    // With 18 digits of data and 13 of cents the largest product is about 9.00009e18, still below
    // the signed 64-bit limit of about 9.22e18. A double cannot hold such a product to the last
    // digit, so the arithmetic has to stay in integers.
    struct Case {
        const char* dados;
        double valor;
        const char* camara;
        const char* expected;
    } cases[] = {
        {"034109120000034871", 1234.56, "700", "238763840001108289"},
        {"999999999999999999", 0.99, "9", "000000000000000882"},   // 19 digits: the first one goes
        {"040909120000034871", 1234.56, "", "000000000000000000"},     // no chamber: zero
        {"", 10.0, "7", "000000000000000000"},                          // no favoured data
        {"000000000000000000", 0.01, "1", "000000000000000001"},
        // Amounts of more than 32 bits in cents, up to the 13 digits of 55-67.
        {"000000000000000000", 50000000.0, "1", "000000005000000000"},
        {"040909120000034871", 99999999999.99, "7", "286433840000244090"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnibancoWriter::numeroControle(QString::fromLatin1(c.dados), c.valor, QString::fromLatin1(c.camara)),
                  QString::fromLatin1(c.expected))
            << c.dados;
    // A letter in the favoured data or as the chamber raises RecordError; it is neither skipped
    // nor counted as zero.
    EXPECT_THROW(UnibancoWriter::numeroControle("0341A9120000034871", 1.0, "7"), RecordError);
    EXPECT_THROW(UnibancoWriter::numeroControle("0341", 1.0, "X"), RecordError);
}

TEST_F(Unibanco, TrailerAndWholeFilePassTheCheck)
{
    // QTD_PAGAMENTOS matches the number of rows in all three items, and the item numbers 15, 16
    // and 17 differ.
    store.itemRows = {uniItem("01", {{"QTD_PAGAMENTOS", 3}}),
                      taxItem("05", {{"QTD_PAGAMENTOS", 3}, {"SEQUENCIAL_ITEM_PAGAMENTO", 16}}),
                      uniItem("31", {{"QTD_PAGAMENTOS", 3},
                                     {"SEQUENCIAL_ITEM_PAGAMENTO", 17},
                                     {"VALOR_BRUTO", 712.8},
                                     {"VALOR_DOCUMENTO", 712.8},
                                     {"NOSSO_NUMERO", "1"},
                                     {"DIGITO_CODIGO_BARRA", "1"},
                                     {"FATOR_VENCIMENTO", "9876"},
                                     {"CAMPO_LIVRE", "2856090000034101900988120"}})};
    ASSERT_EQ(run(), Outcome::Recorded);
    QString path;
    const QStringList lines = writtenLines(dir.path(), &path);
    ASSERT_EQ(lines.size(), 5);
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(lines[n].size(), 320);
        EXPECT_EQ(lines[n].right(6), QString::number(n + 1).rightJustified(6, u'0'));
    }
    // The trailer counts the details, 3, and all lines, 5. Its total is 1234.56 + 150.00 + 712.80
    // = 2097.36, the sum of the items' own amounts; VALOR_TOTAL, 1234.56 in each row, plays no
    // part in it.
    expectLine(lines[4], {T(1, 1, "9"), N(2, 7, "3"), N(8, 20, "209736"), N(21, 26, "5"), B(27, 314), N(315, 320, "5")},
               320);
    EXPECT_EQ(store.program, "/*PRG #7968*/");
    const Counters& c = counters;
    // Qtde_Titulos takes in the header and the trailer as well as the details: 3 + 2 = 5.
    EXPECT_EQ(c.Qtde_Titulos, 5);
    EXPECT_EQ(c.qtde_linhas, 3);
    EXPECT_EQ(c.header_trailler, 2);
    // The file is checked against the counters of the run that wrote it. The braces fill
    // CheckCounters by position, so their order has to follow its members. An empty result means
    // that the check found nothing.
    CheckCounters cc{c.header_trailler, c.qtde_linhas, c.Qtde_Titulos, c.valor_pagar, c.total_pagamento};
    EXPECT_TRUE(checkRemittanceFile(path, 409, "CNAB 320", cc).empty());
}

// Each case lays its values over a uniItem that is otherwise complete, so the expected message
// comes from the columns named. The first case relies on a default instead: bank 341, which
// modality 02 refuses.
TEST_F(Unibanco, FaultsStopTheRunBeforeAnyFile)
{
    struct Case {
        const char* name;
        const char* modality;
        Values values;
        const char* message;
    };
    // The oversized values follow from the field widths. In cents 1e11 has 14 digits, one more
    // than the document value's field at 90 to 102 holds, and the long item number has 16 digits
    // for the 15 positions at 68 to 82.
    const std::vector<Case> cases = {
        {"DOC to another bank", "02", {{"CODIGO_COMPENSACAO", "7"}},
         "Para esta modalidade DOC/TED o banco do favorecido deve ser 409-Unibanco!"},
        {"DOC without DOC or TED", "02", {{"CODIGO_BANCO_FORNECEDOR", 409}, {"CODIGO_COMPENSACAO", "1"}},
         "Para esta modalidade DOC/TED deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!"},
        {"order without its number", "03", {{"CODIGO_BANCO_FORNECEDOR", 409}, {"NUMERO_TITULO_BANCO", " . "}},
         "É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!"},
        {"slip without our number", "30", {{"CAMPO_LIVRE", "1"}},
         "É necessário informar o \"Nosso Número\" na modalidade de pagamento!"},
        {"slip without free field", "30", {{"NOSSO_NUMERO", "1"}},
         "É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!"},
        {"unregistered slip", "30", {{"NOSSO_NUMERO", "1"}, {"CAMPO_LIVRE", "5123"}},
         "Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem registro!"},
        {"bar code without its digit", "31",
         {{"NOSSO_NUMERO", "1"}, {"FATOR_VENCIMENTO", "1"}, {"CAMPO_LIVRE", "1"}, {"VALOR_DOCUMENTO", 1.0}},
         "É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!"},
        {"an unknown modality", "41", {}, "A modalidade de pagamento 41 não tem registro"},
        {"a zero gross revenue", "05", {{"VALOR_RECEITA_BRUTA_ACUMULADA", 0.0}},
         "Para a modalidade 05 é necessário informar a \"Receita Bruta Acumulada\""},
        // Less than a cent is no revenue to take a share of.
        {"a gross revenue under a cent", "05", {{"VALOR_RECEITA_BRUTA_ACUMULADA", 0.004}},
         "Para a modalidade 05 é necessário informar a \"Receita Bruta Acumulada\""},
        {"a negative amount", "01", {{"VALOR_BRUTO", -1.0}}, "O valor \"-1.00\""},
        // The slip's document value is never cut nor written with its sign.
        {"a negative document value", "30",
         {{"NOSSO_NUMERO", "1"}, {"CAMPO_LIVRE", "1"}, {"VALOR_DOCUMENTO", -100.0}}, "O valor \"-100.00\""},
        {"a document value past its field", "30",
         {{"NOSSO_NUMERO", "1"}, {"CAMPO_LIVRE", "1"}, {"VALOR_DOCUMENTO", 1e11}}, "O valor \"100000000000.00\""},
        {"an amount past its field", "01", {{"VALOR_BRUTO", 1e12}}, "O valor \"1000000000000.00\""},
        {"an item number past its field", "01", {{"SEQUENCIAL_ITEM_PAGAMENTO", "1234567890123456"}},
         "O valor \"1234567890123456\""},
        {"a line break in the name", "01", {{"RAZAO_SOCIAL_FAVORECIDO", "Nome\nX"}}, "O valor do registro"},
    };
    for (const Case& c : cases) {
        // New fakes for each case keep the report count at one. The writer, the rows and the
        // folder are shared, so the last check of the loop also depends on the earlier cases
        // having left no file.
        FakeStore s;
        FakeUi u;
        s.itemRows = {uniItem(c.modality, c.values)};
        RemittanceProcedure proc(s, u, [] { return kNow; });
        EXPECT_EQ(proc.run(writer, batch, params), Outcome::Stopped) << c.name;
        // These two are fatal because the lines below index the first report and its first row.
        ASSERT_EQ(u.reports.size(), 1u) << c.name;
        ASSERT_FALSE(u.reports[0].rows.empty()) << c.name;
        bool found = false;
        // An item may raise more than one fault, so any row may match, and by its beginning alone,
        // because the text may go on after the part given in the case.
        for (const auto& row : u.reports[0].rows) found = found || row.OBSERVACAO.startsWith(QString::fromUtf8(c.message));
        EXPECT_TRUE(found) << c.name << ": " << u.reports[0].rows[0].OBSERVACAO.toStdString();
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << c.name;
    }
}

// No items are put in the store. The outcome is Stopped, just as for a faulty item, so the outcome
// alone does not tell the two apart; here the user gets no message.
TEST_F(Unibanco, EmptyPaymentWritesNothingAndShowsNothing)
{
    EXPECT_EQ(run(), Outcome::Stopped);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
