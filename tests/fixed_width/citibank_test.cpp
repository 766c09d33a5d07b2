// Citibank's PAY and TRL layout: golden lines of both records, the item
// adjustments, its own check, and whole runs whose file passes the check.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "remittance/core/file_check.h"
#include "remittance/fixed_width/adjustments.h"
#include "remittance/fixed_width/citibank.h"
#include "tests/remittance/support/fakes.h"
#include "common/golden_lines.h"

using namespace remittance;
using namespace remittance::fixed_width;
using namespace remittance::testing;
using namespace testkit::golden;

namespace {

// Fixed for the same reason as in any dated golden line: the PAY record expects the payment date
// as 240318, three days after this clock, and the daily discounts below count from this date.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));
const QDate kPayment(2024, 3, 18);

using Values = std::vector<std::pair<const char*, QVariant>>;

// A sound item whose untidy values have a purpose: " 3 " must come out as 03, "sp" as SP, and
// accents must go. `more` is applied last and replaces defaults. VALOR_TOTAL and QTD_PAGAMENTOS
// describe the fixture's three items of 10, 20 and 30.
Row citiItem(qint64 item, double value, const Values& more = {})
{
    Row r = itemRow({{"TIPO", "D"},
                     {"SEQUENCIAL_ITEM_PAGAMENTO", item},
                     {"SEQUENCIAL_TITULO_PAGAR", 1000 + item},
                     {"CODIGO_FORNECEDOR", 7},
                     {"MODALIDADE_PAGAMENTO", "01"},
                     {"CODIGO_COMPENSACAO", "18"},
                     {"TIPO_DOCUMENTO", " 3 "},
                     {"CNPJ_FAVORECIDO", "11.222.333/0001-81"},
                     {"CGC_FORNECEDOR", "11.222.333/0001-81"},
                     {"RAZAO_SOCIAL_FAVORECIDO", QString::fromUtf8("Fornecedor São João")},
                     {"ENDERECO_FORNECEDOR", "Rua Um 10"},
                     {"CIDADE_FORNECEDOR", QString::fromUtf8("Ribeirão Preto")},
                     {"UF_FORNECEDOR", "sp"},
                     {"CEP_FORNECEDOR", "14.020-260"},
                     {"CODIGO_BANCO_FORNECEDOR", 341},
                     {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                     {"CONTA_CORRENTE", "98765"},
                     {"CODIGO_FILIAL", "12"},
                     {"LINHA_DIGITAVEL_BOLETO", "34191"},
                     {"VALOR_BRUTO", value},
                     {"QTD_PAGAMENTOS", 3},
                     {"VALOR_TOTAL", 60.0}});
    for (const auto& [k, v] : more) r.set(QString::fromLatin1(k), v);
    return r;
}

// Holds a folder, the rows of one payment and the fakes that a run talks to. Record tests build a
// RunContext from these members and call the writer; the others go through run().
class Citi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The slash at the end matters to the closing message, which is compared with folder and
        // file name joined directly.
        folder = dir.path() + u'/';
        batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42},
                          {"CODIGO_BANCO", 745},
                          {"LEIAUTE_PAGFOR", "CITIBANK"},
                          {"DATA_PAGAMENTO", kPayment},
                          {"RAZAO_SOCIAL_EMPRESA", "Empresa Demo SA"},
                          {"SEQUENCIAL_CONTA_CORRENTE", 5}});
        params = parameterRow({{"DIRETORIO_ARQUIVO_REMESSA", folder}, {"CODIGO_BANCO", 745}, {"NUMERO_CONTA", "77001234"}});
        store.itemRows = {citiItem(1, 10.0), citiItem(2, 20.0), citiItem(3, 30.0)};
    }
    Outcome run()
    {
        RemittanceProcedure proc(store, ui, [] { return kNow; });
        return proc.run(writer, batch, params);
    }
    std::vector<QString> loggedMessages() const
    {
        std::vector<QString> out;
        for (const auto& e : store.logged) out.push_back(e.second.message);
        return out;
    }

    QTemporaryDir dir;
    QString folder;
    Row batch, params;
    FakeStore store;
    FakeUi ui;
    CitiBankWriter writer;
};

}  // namespace

// The whole 600-character record for a supplier at another bank. 313 to 319 join bank 341 and
// branch 1234, the account follows at 324 to 338, and the block at 434 to 445 stays zeros.
// RegistroPayCitibankAccount shows the opposite arrangement.
TEST_F(Citi, RegistroPayOtherBank)
{
    RunContext ctx(batch, params, store, ui, kNow);
    expectLine(writer.Registro_PAY(ctx, citiItem(15, 1234.56), 2),
               {T(1, 3, "PAY"), T(4, 6, "076"), N(7, 16, "77001234"), T(17, 22, "240318"), N(23, 25, "18"),
                N(26, 40, "15"), N(41, 48, "2"), T(49, 62, "11222333000181"), T(63, 65, "BRL"), B(66, 75),
                N(76, 90, "123456"), Z(91, 96), B(97, 126), B(127, 156), Z(157, 162), T(163, 164, "03"),
                T(165, 166, "01"), T(167, 246, "FORNECEDOR SAO JOAO"), T(247, 276, "RUA UM 10"),
                T(277, 291, "RIBEIRAO PRETO"), T(292, 293, "SP"), T(294, 301, "14020260"), Z(302, 312),
                T(313, 319, "3411234"), B(320, 323), N(324, 338, "98765"), B(339, 339), T(340, 341, "01"),
                B(342, 371), B(372, 386), B(387, 388), Z(389, 398), Z(399, 418), Z(419, 433), Z(434, 443),
                T(444, 445, "00"), N(446, 448, "12"), N(449, 498, "34191"), B(499, 600)},
               600);
}

// The favoured name is looked for in two places: RAZAO_SOCIAL_FAVORECIDO, then the supplier's own
// name. With both null, validation must report it.
TEST_F(Citi, FavouredNameFallsBackToTheSupplier)
{
    RunContext ctx(batch, params, store, ui, kNow);
    const Row item = citiItem(15, 1.0, {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()}, {"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor Dois"}});
    EXPECT_EQ(writer.Registro_PAY(ctx, item, 2).mid(166, 15), "FORNECEDOR DOIS");
    Row nameless = item;
    nameless.set("RAZAO_SOCIAL_FORNECEDOR", QVariant());
    // The check of CPF and CNPJ is set to None, so the single fault expected below can be the
    // missing name alone.
    Validation v(ctx, WriterOptions::CpfCnpj::None, 0);
    writer.validate(ctx, nameless, v);
    ASSERT_EQ(v.faults().size(), 1u);
    EXPECT_EQ(v.faults()[0].message,
              QString::fromUtf8("Nome do favorecido não preenchido: informe o favorecido da modalidade ou a razão social do "
                                "fornecedor!"));
}

TEST_F(Citi, AlphanumericCnpjWrittenWhole)
{
    RunContext ctx(batch, params, store, ui, kNow);
    const QString pay = writer.Registro_PAY(ctx, citiItem(15, 1.0, {{"CNPJ_FAVORECIDO", "12.ABC.345/01DE-35"}}), 2);
    // Positions 49 to 62 hold exactly the 14 characters left once the punctuation is gone, so
    // there is no padding here.
    EXPECT_EQ(pay.mid(48, 14), "12ABC34501DE35");
}

// For bank 745 the bank, branch and usual account fields become zeros, the account moves to 434 to
// 443 and the mark at 444 to 445 changes from 00 to 01.
TEST_F(Citi, RegistroPayCitibankAccount)
{
    RunContext ctx(batch, params, store, ui, kNow);
    const QString line =
        writer.Registro_PAY(ctx, citiItem(15, 1.0, {{"CODIGO_BANCO_FORNECEDOR", 745}, {"CONTA_CORRENTE", "123456789012"}}), 9);
    EXPECT_EQ(line.mid(312, 7), "0000000");
    // The usual account field, 324 to 338, must not repeat the number.
    EXPECT_EQ(line.mid(323, 15), QString(15, u'0'));
    // The Citibank account takes its first ten characters.
    EXPECT_EQ(line.mid(433, 10), "1234567890");
    EXPECT_EQ(line.mid(443, 2), "01");
}

// The trailer has 100 characters, not the 600 of the PAY record. The 60.0 set in the counters
// beforehand is expected as 6000 hundredths at 19 to 33.
TEST_F(Citi, RegistroTrl)
{
    RunContext ctx(batch, params, store, ui, kNow);
    ctx.counters.valor_pagar = 60.0;
    expectLine(writer.Registro_TRL(ctx, citiItem(3, 30.0)),
               {T(1, 3, "TRL"), N(4, 18, "3"), N(19, 33, "6000"), Z(34, 48), N(49, 63, "3"), B(64, 100)}, 100);
}

// Calls adjustmentsOf directly, so no fixture is needed. The cases fix which sources fill the two
// additions and two discounts, and in what order, when an item has more than two to offer.
TEST(CitiAdjustments, TwoAdditionsAndTwoDiscounts)
{
    struct Case {
        const char* name;
        Values values;
        double acrescimos, descontos;
    };
    const QDate today = kNow.date();
    // Additions: expenses 5 and fine 2 give 7, leaving out the interest of 1.5; without expenses,
    // fine and interest give 3.5. Discounts: the daily one runs from today, 15 March, to the
    // original due date, 20 March, so 5 days at 1.0 make 5. With the rebate of 10 that gives 15,
    // with the date discount of 3 it gives 8, but rebate and date discount together leave it no
    // place: 13.
    const std::vector<Case> cases = {
        {"expenses, then the fine of a late title",
         {{"DESPESAS", 5.0}, {"DIAS_ATRASO", 3}, {"MULTA", 2.0}, {"VALOR_MORA", 1.5}}, 7.0, 0},
        {"no expenses: fine and interest", {{"DIAS_ATRASO", 3}, {"MULTA", 2.0}, {"VALOR_MORA", 1.5}}, 3.5, 0},
        {"expenses, no fine: interest when a daily rate is set",
         {{"DESPESAS", 5.0}, {"DIAS_ATRASO", 3}, {"MORA_DIARIA", 0.5}, {"VALOR_MORA", 1.5}}, 6.5, 0},
        {"not late: expenses only", {{"DESPESAS", 5.0}, {"DIAS_ATRASO", 0}, {"MULTA", 2.0}}, 5.0, 0},
        {"rebate and the discount of the discount date, no daily discount",
         {{"ABATIMENTO", 10.0}, {"DATA_DESCONTO1", kPayment}, {"DESCONTO", 3.0},
          {"DATA_VENCIMENTO_ORIGINAL", QDate(2024, 3, 20)}, {"DESCONTO_DIARIO", 1.0}},
         0, 13.0},
        {"rebate, no date discount: the daily discount",
         {{"ABATIMENTO", 10.0}, {"DATA_VENCIMENTO_ORIGINAL", QDate(2024, 3, 20)}, {"DESCONTO_DIARIO", 1.0}}, 0, 15.0},
        {"no rebate: date discount and daily discount together",
         {{"DATA_DESCONTO1", kPayment}, {"DESCONTO", 3.0}, {"DATA_VENCIMENTO_ORIGINAL", QDate(2024, 3, 20)},
          {"DESCONTO_DIARIO", 1.0}},
         0, 8.0},
        {"a percentage discount", {{"DATA_DESCONTO1", kPayment}, {"DESCONTO", 10.0}, {"TIPO_DESCONTO", "P"}}, 0, 10.0},
        {"a discount date before the payment counts for nothing",
         {{"DATA_DESCONTO1", QDate(2024, 3, 17)}, {"DESCONTO", 3.0}}, 0, 0},
        {"a transfer has none", {{"TIPO", "T"}, {"DESPESAS", 5.0}, {"ABATIMENTO", 10.0}}, 0, 0},
    };
    for (const Case& c : cases) {
        const Row item = citiItem(1, 100.0, c.values);
        const Adjustments a = adjustmentsOf(item, kPayment, today);
        EXPECT_DOUBLE_EQ(a.acrescimos(), c.acrescimos) << c.name;
        EXPECT_DOUBLE_EQ(a.descontos(), c.descontos) << c.name;
        // The face value undoes the adjustments, so that face plus additions less discounts is the
        // gross 100 again. Additions of 7 give 93, discounts of 15 give 115.
        EXPECT_DOUBLE_EQ(a.valor_face, 100.0 - c.acrescimos + c.descontos) << c.name;
    }
}

// Three PAY records and one TRL, with no header line. The PAY records are nonetheless numbered
// from 2, as the first expectations on the lines show.
TEST_F(Citi, ThreeItemsGiveFourLinesThatPassTheCheck)
{
    store.itemRows[1].set("TIPO", "T");
    store.itemRows[1].set("DESPESAS", 5.0);   // a transfer writes its gross value
    ASSERT_EQ(run(), Outcome::Recorded);
    QString path;
    const QStringList lines = writtenLines(dir.path(), &path);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].mid(40, 8), "00000002");
    EXPECT_EQ(lines[1].mid(40, 8), "00000003");
    EXPECT_EQ(lines[2].mid(40, 8), "00000004");
    // The full 20.00 of the transfer; had its expenses been taken off, 1500 would stand here.
    EXPECT_EQ(lines[1].mid(75, 15), "000000000002000");
    EXPECT_EQ(lines[3].left(3), "TRL");
    EXPECT_EQ(lines[3].mid(3, 15), N(4, 18, "3").text);
    EXPECT_EQ(lines[3].mid(48, 15), N(49, 63, "3").text);
    EXPECT_EQ(lines[3].mid(18, 15), N(19, 33, "6000").text);
    EXPECT_EQ(store.program, "/*PRG #7977*/");
    EXPECT_EQ(store.recordedName, "PG150300");
    EXPECT_EQ(ui.messages.back().text, "Arquivo " + folder + "PG150300.REM gerado !");

    CheckCounters cc{0, 1, 4, 60.0, 60.0};
    EXPECT_TRUE(checkRemittanceFile(path, 745, "CITIBANK", cc).empty());
}

// Two items of modality 073 differ in the branch alone, null against one blank. The single row in
// the report shows that the blank passes and that the third item, of modality 01, needs no branch.
TEST_F(Citi, AdministrativeChequeNeedsTheDestinationBranch)
{
    store.itemRows[0].set("MODALIDADE_PAGAMENTO", "073");
    store.itemRows[0].set("CODIGO_FILIAL", QVariant());
    // A branch of one blank is a branch.
    store.itemRows[1].set("MODALIDADE_PAGAMENTO", "073");
    store.itemRows[1].set("CODIGO_FILIAL", " ");
    EXPECT_EQ(run(), Outcome::Stopped);
    ASSERT_EQ(ui.reports.size(), 1u);
    ASSERT_EQ(ui.reports[0].rows.size(), 1u);
    EXPECT_EQ(ui.reports[0].rows[0].OBSERVACAO,
              QString::fromUtf8("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!"));
    EXPECT_EQ(ui.reports[0].rows[0].SEQUENCIAL_TITULO_PAGAR, 1001);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// Runs one faulty item at a time through the whole procedure, each with its own store and screen,
// and expects a stop with nothing in the folder.
TEST_F(Citi, FaultsStopTheRunBeforeAnyFile)
{
    struct Case {
        const char* name;
        Values values;
        const char* message;   // the start of the logged text
    };
    // The second case yields 10 - 50 = -40, the third would break one record into two lines, and
    // the last has 16 digits for the 15 positions at 26 to 40.
    const std::vector<Case> cases = {
        {"empty modality", {{"MODALIDADE_PAGAMENTO", ""}}, "Modalidade de pagamento inválida ou não preenchida!"},
        {"additions beyond the value", {{"DESPESAS", 50.0}}, "O valor \"-"},
        {"a line break in the name", {{"RAZAO_SOCIAL_FAVORECIDO", "Nome\r\nPAY"}}, "O valor do registro Registro_PAY"},
        {"a reference too long", {{"SEQUENCIAL_ITEM_PAGAMENTO", "1234567890123456"}}, "O valor \"1234567890123456\""},
    };
    for (const Case& c : cases) {
        FakeStore s;
        FakeUi u;
        s.itemRows = {citiItem(1, 10.0, c.values)};
        RemittanceProcedure proc(s, u, [] { return kNow; });
        EXPECT_EQ(proc.run(writer, batch, params), Outcome::Stopped) << c.name;
        ASSERT_EQ(u.reports.size(), 1u) << c.name;
        ASSERT_FALSE(u.reports[0].rows.empty()) << c.name;
        // The first row is the one compared, so the fault under test has to be reported ahead of
        // others for the same item.
        EXPECT_TRUE(u.reports[0].rows[0].OBSERVACAO.startsWith(QString::fromUtf8(c.message)))
            << c.name << ": " << u.reports[0].rows[0].OBSERVACAO.toStdString();
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << c.name;
    }
}

// Puts two unrelated faults in one run: the first item's title is already settled, and the second
// item's CNPJ ends in 82 instead of 81. At least two rows prove that the first fault does not end
// the checking.
TEST_F(Citi, PaidTitleAndSupplierDocumentChecks)
{
    store.settled = {{1001, 7}};
    store.validarCnpjCpf = 1;
    store.itemRows[1].set("CGC_FORNECEDOR", "11.222.333/0001-82");
    store.personType = {{7, "J"}};
    EXPECT_EQ(run(), Outcome::Stopped);
    ASSERT_EQ(ui.reports.size(), 1u);
    EXPECT_GE(ui.reports[0].rows.size(), 2u);
}

// Nothing to pay is no fault: no message, no report and no file, and the store is not asked to
// record a remittance.
TEST_F(Citi, EmptyPaymentWritesNothingAndShowsNothing)
{
    store.itemRows.clear();
    EXPECT_EQ(run(), Outcome::Stopped);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.reports.empty());
    EXPECT_EQ(store.recordCalls, 0);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
