// Safra's 400-character layout: golden lines of the header, the three forms
// of the detail line and the trailer, the modality's block, and whole runs
// whose file passes the check.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "remittance/core/file_check.h"
#include "remittance/fixed_width/safra.h"
#include "tests/remittance/support/fakes.h"
#include "common/golden_lines.h"

using namespace remittance;
using namespace remittance::fixed_width;
using namespace remittance::testing;
using namespace testkit::golden;

namespace {

// Checks the Safra writer at two levels. The line tests build a RunContext, call one writer method
// directly and compare the result with a table covering positions 1 to 400. The run tests pass the
// fixture's batch through RemittanceProcedure with a fake store and a fake UI, then look at the
// outcome, the reports and the files left in a temporary folder. Both take their items from
// safraItem, and a Totals object gathers additions and deductions from detail lines in the form
// the trailer method takes.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));
// Three days after kNow and two before the due date in safraItem, so a mixed-up date shows: the
// header expects 150324, positions 361-366 expect 180324 and positions 121-126 expect 200324.
const QDate kPayment(2024, 3, 18);
using Values = std::vector<std::pair<const char*, QVariant>>;

Row safraItem(qint64 item, const char* modality, double value, const Values& more = {})
{
    // The title number is derived from the item number, so item 15 belongs to title 1015. The two
    // document fields differ on purpose in their digits: the lines expect 12345678909, which is
    // CGC_FORNECEDOR without its punctuation, even though the person type is F.
    Row r = itemRow({{"TIPO", "D"},
                     {"SEQUENCIAL_ITEM_PAGAMENTO", item},
                     {"SEQUENCIAL_TITULO_PAGAR", 1000 + item},
                     {"CODIGO_FORNECEDOR", 7},
                     {"MODALIDADE_PAGAMENTO", modality},
                     {"TIPO_PESSOA", "F"},
                     {"CPF_FORNECEDOR", "123456789000009"},
                     {"CGC_FORNECEDOR", "123.456.789-09"},
                     {"RAZAO_SOCIAL_FORNECEDOR", QString::fromUtf8("José da Silva")},
                     {"TIPO_DOCUMENTO", "nf"},
                     {"NUMERO_TITULO", "12-34/56789XYZ"},
                     {"INDICATIVO_FORMA_PAGAMENTO", "3"},
                     {"DATA_VENCIMENTO_SEM_FORMATO", QDate(2024, 3, 20)},
                     {"DATA_PAGAMENTO_SEM_FORMATO", kPayment},
                     {"CODIGO_BANCO_FORNECEDOR", 341},
                     {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                     {"DIGITO_AGENCIA_FORNECEDOR", "5X"},
                     {"CONTA_CORRENTE", "98765"},
                     {"CODIGO_ISPB", "60701190"},
                     {"VALOR_BRUTO", value},
                     {"VALOR_TOTAL", 60.0}});
    // Runs after the defaults, so a test can replace a default such as the modality as well as add
    // a field the defaults lack, such as DESPESAS.
    for (const auto& [k, v] : more) r.set(QString::fromLatin1(k), v);
    return r;
}

// GoogleTest builds a new fixture for each test, so a test may change the store's rows or settled
// titles without affecting the next one.
class Safra : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        // The company name here differs from the one in params; the header line expects the params
        // name, in capitals and without accents.
        batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42},
                          {"CODIGO_BANCO", 422},
                          {"LEIAUTE_PAGFOR", "CNAB 400"},
                          {"DATA_PAGAMENTO", kPayment},
                          {"NUMERO_PAGAMENTO", 17},
                          {"RAZAO_SOCIAL_EMPRESA", "Empresa Demo SA"},
                          {"SEQUENCIAL_CONTA_CORRENTE", 5}});
        params = parameterRow({{"DIRETORIO_ARQUIVO_REMESSA", folder},
                               {"CODIGO_BANCO", 422},
                               {"BANCO", "Banco Safra"},
                               {"IDENTIFICACAO_EMPRESA", "4455"},
                               {"CODIGO_AGENCIA", "0123"},
                               {"RAZAO_SOCIAL_EMPRESA", QString::fromUtf8("Empresa Demonstração SA")},
                               {"TIPO_INSCRICAO_EMPRESA", "02"},
                               {"CNPJ_EMPRESA", "11.222.333/0001-81"}});
        // One item for each block, and 10 + 20 + 30 gives the 60.0 that every item carries as
        // VALOR_TOTAL. Change one amount and the trailer and file check expectations must follow.
        store.itemRows = {safraItem(1, "DOC", 10.0), safraItem(2, "CHQ", 20.0), safraItem(3, "COB", 30.0)};
    }
    Outcome run()
    {
        // The clock is fixed to kNow, so dates taken from it do not depend on the day the tests
        // run.
        RemittanceProcedure proc(store, ui, [] { return kNow; });
        return proc.run(writer, batch, params);
    }

    QTemporaryDir dir;
    QString folder;
    Row batch, params;
    FakeStore store;
    FakeUi ui;
    SafraWriter writer;
};

// The fields every detail line shares up to the block.
std::vector<F> detailStart(const char* personType, const char* amount, const char* modality)
{
    // Ends at position 142, and the block tables appended to it start at 143. The reference at
    // 38-62 is a D followed by the item number zero-filled to 24 digits, 25 characters in all.
    return {T(1, 1, "1"), T(2, 3, "02"), T(4, 17, "11222333000181"), N(18, 25, "4455"), B(26, 28), N(29, 35, "123"),
            B(36, 37), T(38, 62, "D000000000000000000000015"), N(63, 76, "12345678909"), T(77, 79, "NF"),
            T(80, 89, "12345678"), T(90, 90, "1"), B(91, 106), T(107, 107, personType), T(108, 108, "C"),
            N(109, 110, "3"), N(111, 120, "1015"), T(121, 126, "200324"), N(127, 139, amount),
            T(140, 142, modality)};
}

std::vector<F> operator+(std::vector<F> a, const std::vector<F>& b)
{
    // The first list is taken by value, so appending changes only this copy.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(Safra, HeaderArquivo)
{
    RunContext ctx(batch, params, store, ui, kNow);
    expectLine(writer.Header_Arquivo(ctx),
               {T(1, 1, "0"), T(2, 2, "1"), T(3, 9, "REMESSA"), T(10, 11, "11"), T(12, 26, "PAGTOS FORNECED"),
                N(27, 34, "4455"), T(35, 35, "S"), B(36, 37), N(38, 44, "123"), B(45, 46),
                T(47, 76, "EMPRESA DEMONSTRACAO SA"), T(77, 79, "422"), T(80, 94, "BANCO SAFRA"), T(95, 100, "150324"),
                B(101, 387), T(388, 388, "S"), N(389, 394, "17"), T(395, 400, "000001")},
               400);
}

TEST_F(Safra, DetailAccountBlock)
{
    RunContext ctx(batch, params, store, ui, kNow);
    SafraWriter::Totals t;
    // Amounts are expected in cents without a separator: 1234.56 becomes 123456, zero-filled to 13
    // digits at both 127-139 and 367-379.
    expectLine(writer.Registro_Detalhe(ctx, safraItem(15, "DOC", 1234.56), 2, t),
               detailStart("1", "123456", "DOC") +
                   std::vector<F>{T(143, 145, "341"), N(146, 152, "1234"), T(153, 155, "000"), N(156, 165, "98765"),
                                  B(166, 185), N(186, 192, "123"), B(193, 208), T(209, 216, "60701190"), B(217, 247),
                                  Z(248, 263), T(264, 293, "JOSE DA SILVA"), B(294, 347), Z(348, 360),
                                  T(361, 366, "180324"), N(367, 379, "123456"), T(380, 383, "R$"), B(384, 391),
                                  T(392, 392, "5"), B(393, 394), N(395, 400, "2")},
               400);
    EXPECT_EQ(t.acrescimos + t.descontos, 0.0);
    // A favoured party gives its name and person type; the document stays the supplier's.
    const QString fav = writer.Registro_Detalhe(
        ctx, safraItem(15, "TED", 1.0, {{"RAZAO_SOCIAL_FAVORECIDO", "Outra Empresa"}, {"TIPO_PESSOA_FAVORECIDO", "J"}}), 2, t);
    // The tables count positions from 1 but mid counts from 0, so position 107 is mid(106, 1).
    // Person type J gives 2 here, where F gave 1 above.
    EXPECT_EQ(fav.mid(106, 1), "2");
    EXPECT_EQ(fav.mid(263, 30), T(264, 293, "OUTRA EMPRESA").text);
    EXPECT_EQ(fav.mid(62, 14), N(63, 76, "12345678909").text);
}

TEST_F(Safra, DetailChequeBlock)
{
    RunContext ctx(batch, params, store, ui, kNow);
    SafraWriter::Totals t;
    // The expenses of 5.0 must leave no trace on a cheque: both amounts stay at 2000 and the
    // additions at 348-360 stay zero.
    expectLine(writer.Registro_Detalhe(ctx, safraItem(15, "CHQ", 20.0, {{"DESPESAS", 5.0}}), 3, t),
               detailStart(" ", "2000", "CHQ") +
                   std::vector<F>{Z(143, 165), B(166, 185), Z(186, 192), B(193, 247), Z(248, 263),
                                  T(264, 293, "JOSE DA SILVA"), B(294, 347), Z(348, 360), T(361, 366, "180324"),
                                  N(367, 379, "2000"), T(380, 383, "R$"), B(384, 394), N(395, 400, "3")},
               400);
}

TEST_F(Safra, DetailBarCodeBlock)
{
    RunContext ctx(batch, params, store, ui, kNow);
    SafraWriter::Totals t;
    const Row item = safraItem(15, "COB", 100.0,
                               {{"VALOR_DOCUMENTO", 100.0},
                                {"DESPESAS", 1.5},
                                {"ABATIMENTO", 4.0},
                                {"NOSSO_NUMERO", "ABCDEFGHIJKLMNO123"},
                                {"CODIGO_BARRA_BOLETO", "34191790010104351004791020150008291070026000"}});
    // The document value is worked back from the payment: 100.00 less 1.50 of expenses plus 4.00
    // of rebate gives 102.50, hence 10250 at 127-139, while 367-379 keeps the 10000 paid. From the
    // our-number only the digits 123 survive, zero-filled to 16.
    expectLine(writer.Registro_Detalhe(ctx, item, 4, t),
               detailStart(" ", "10250", "COB") +
                   std::vector<F>{T(143, 145, "341"), Z(146, 152), T(153, 155, "000"), Z(156, 165), B(166, 185),
                                  N(186, 192, "123"), N(193, 208, "123"), B(209, 247), T(248, 250, "341"),
                                  N(251, 263, "400"), T(264, 293, "JOSE DA SILVA"), B(294, 303),
                                  T(304, 347, "34191790010104351004791020150008291070026000"), N(348, 360, "150"),
                                  T(361, 366, "180324"), N(367, 379, "10000"), T(380, 383, "R$"), B(384, 394),
                                  N(395, 400, "4")},
               400);
    EXPECT_DOUBLE_EQ(t.acrescimos, 1.5);
    EXPECT_DOUBLE_EQ(t.descontos, 4.0);

    // Without a document value a slip has no additions or deductions.
    SafraWriter::Totals none;
    // The copy still holds the expenses and the rebate, so the zeros below come from the missing
    // document value alone. The separate Totals keeps the 1.5 and 4.0 gathered above out of the
    // last check.
    Row zero = item;
    zero.set("VALOR_DOCUMENTO", 0.0);
    const QString l = writer.Registro_Detalhe(ctx, zero, 4, none);
    EXPECT_EQ(l.mid(126, 13), N(127, 139, "10000").text);
    EXPECT_EQ(l.mid(250, 13), Z(251, 263).text);
    EXPECT_EQ(l.mid(347, 13), Z(348, 360).text);
    EXPECT_EQ(none.acrescimos + none.descontos, 0.0);
}

TEST(SafraBlocks, ModalityPiecesChooseTheBlock)
{
    using B = SafraWriter::Block;
    // A piece of a modality is enough to choose a block, even the comma and blank. C occurs in CC,
    // CHQ and COB alike, yet must give Account, so the order of the tests matters. Case counts
    // too: cc falls through to BarCode, as does an unknown code like 01.
    const std::vector<std::pair<const char*, B>> cases = {
        {"CC", B::Account},   {"DOC", B::Account}, {"TED", B::Account},  {"C", B::Account},    {"D", B::Account},
        {", ", B::Account},   {"CHQ", B::Cheque},  {"CH", B::Cheque},    {"Q", B::Cheque},     {"COB", B::BarCode},
        {"CAB", B::BarCode},  {"01", B::BarCode},  {"cc", B::BarCode},   {"", B::BarCode},
    };
    for (const auto& [m, b] : cases) EXPECT_EQ(SafraWriter::blockOf(QString::fromLatin1(m)), b) << m;
}

TEST_F(Safra, TrailerTotalsOfTheBarCodeItems)
{
    RunContext ctx(batch, params, store, ui, kNow);
    // No detail line is written in this test, so the sum to pay is set by hand. It is expected
    // twice, at 125-139 and at 365-379.
    ctx.counters.valor_pagar = 60.0;
    // The two totals differ so that they cannot be swapped unnoticed: 3.5 must appear as 350 at
    // 249-263, and the zero at 346-360.
    SafraWriter::Totals t{0.0, 3.5};
    expectLine(writer.Trailler_Arquivo(ctx, t, 5),
               {T(1, 1, "9"), B(2, 124), N(125, 139, "6000"), B(140, 248), N(249, 263, "350"), B(264, 345),
                Z(346, 360), B(361, 364), N(365, 379, "6000"), B(380, 394), N(395, 400, "5")},
               400);
}

TEST_F(Safra, WholeFilePassesTheCheck)
{
    ASSERT_EQ(run(), Outcome::Recorded);
    QString path;
    const QStringList lines = writtenLines(dir.path(), &path);
    // Header, three items and trailer. The assertion also guards the indexing below.
    ASSERT_EQ(lines.size(), 5);
    // The last six characters number the lines from 000001 without a gap, header and trailer
    // included.
    for (int n = 0; n < 5; ++n) EXPECT_EQ(lines[n].right(6), QString::number(n + 1).rightJustified(6, u'0'));
    EXPECT_EQ(lines[4].mid(124, 15), N(125, 139, "6000").text);
    EXPECT_EQ(store.program, "/*PRG #7326*/");
    // The 3 and the two 60.0 match the fixture's three items and their sum; an empty result means
    // the check found nothing to report.
    CheckCounters cc{0, 0, 3, 60.0, 60.0};
    EXPECT_TRUE(checkRemittanceFile(path, 422, "CNAB 400", cc).empty());
}

TEST_F(Safra, FaultsStopTheRunBeforeAnyFile)
{
    struct Case {
        const char* name;
        Values values;
        const char* message;
    };
    // Two cases overflow their field by one character: D plus 25 digits makes 26 for the 25
    // positions at 38-62, and 3410 has four digits for the three at 143-145. The negative case
    // switches to COB because expenses are deducted from the document value there.
    const std::vector<Case> cases = {
        {"empty modality", {{"MODALIDADE_PAGAMENTO", ""}}, "Modalidade de pagamento inválida ou não preenchida!"},
        {"a negative document value", {{"MODALIDADE_PAGAMENTO", "COB"}, {"VALOR_DOCUMENTO", 1.0}, {"DESPESAS", 50.0}},
         "O valor \"-"},
        {"an item reference of 25 digits", {{"SEQUENCIAL_ITEM_PAGAMENTO", "1234567890123456789012345"}}, "O valor \"D"},
        {"a favoured bank of four digits", {{"CODIGO_BANCO_FORNECEDOR", "3410"}}, "O valor \"3410\""},
        {"a line break in the name", {{"RAZAO_SOCIAL_FORNECEDOR", "Nome\nX"}}, "O valor do registro Registro_Detalhe"},
    };
    for (const Case& c : cases) {
        // A new store and UI for each case keep the report count at one and leave the fixture's
        // three items out of the run.
        FakeStore s;
        FakeUi u;
        s.itemRows = {safraItem(1, "DOC", 10.0, c.values)};
        RemittanceProcedure proc(s, u, [] { return kNow; });
        EXPECT_EQ(proc.run(writer, batch, params), Outcome::Stopped) << c.name;
        ASSERT_EQ(u.reports.size(), 1u) << c.name;
        ASSERT_FALSE(u.reports[0].rows.empty()) << c.name;
        // Only the start of the message is compared, so a case can give just the part that
        // identifies its fault.
        EXPECT_TRUE(u.reports[0].rows[0].OBSERVACAO.startsWith(QString::fromUtf8(c.message)))
            << c.name << ": " << u.reports[0].rows[0].OBSERVACAO.toStdString();
        EXPECT_EQ(u.messages.back().text, "Envio do arquivo cancelado !") << c.name;
        // The folder is shared by all the cases, so a file left by any of them fails here.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << c.name;
    }
}

TEST_F(Safra, PaidTitleStops)
{
    // Title 1002 belongs to the second item and 7 is the supplier code safraItem gives. The single
    // report row shows that the other two titles are not blamed.
    store.settled = {{1002, 7}};
    EXPECT_EQ(run(), Outcome::Stopped);
    ASSERT_EQ(ui.reports.size(), 1u);
    ASSERT_EQ(ui.reports[0].rows.size(), 1u);
    EXPECT_EQ(ui.reports[0].rows[0].SEQUENCIAL_TITULO_PAGAR, 1002);
}

TEST_F(Safra, EmptyPaymentWritesNothingAndShowsNothing)
{
    store.itemRows.clear();
    EXPECT_EQ(run(), Outcome::Stopped);
    // Unlike a fault, which ends with the cancellation message, an empty batch stops silently.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
