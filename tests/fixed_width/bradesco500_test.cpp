// Bradesco's 500-character layout, both versions: golden lines of the header,
// the detail line's forms and the trailer, the item amounts, every check of
// the validation pass, and whole files that pass the check.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "remittance/core/file_check.h"
#include "remittance/fixed_width/bradesco500.h"
#include "tests/remittance/support/fakes.h"
#include "common/golden_lines.h"

using namespace remittance;
using namespace remittance::fixed_width;
using namespace remittance::testing;
using namespace testkit::golden;

namespace {

const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));
const QDate kPayment(2024, 3, 18);
using Values = std::vector<std::pair<const char*, QVariant>>;

// A complete, sound item. The pairs in `more` are set last and in order, so they replace the
// defaults and the last of two pairs for one column wins. The title number is 1000 plus the item,
// which is where the 1001 of later tests comes from.
Row bradescoItem(qint64 item, const char* modality, double value, const Values& more = {})
{
    Row r = itemRow({{"TIPO", "D"},
                     {"SEQUENCIAL_ITEM_PAGAMENTO", item},
                     {"SEQUENCIAL_TITULO_PAGAR", 1000 + item},
                     {"CODIGO_FORNECEDOR", 7},
                     {"MODALIDADE_PAGAMENTO", modality},
                     {"TIPO_PESSOA", "J"},
                     {"CGC_FORNECEDOR", "11.222.333/0001-81"},
                     {"RAZAO_SOCIAL_FORNECEDOR", QString::fromUtf8("Fornecedor São João")},
                     {"ENDERECO_FORNECEDOR", QString::fromUtf8("Rua das Acácias 10")},
                     {"CEP_FORNECEDOR", "14.020-260"},
                     {"CODIGO_BANCO_FORNECEDOR", 341},
                     {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                     {"DIGITO_AGENCIA_FORNECEDOR", "5"},
                     {"CONTA_CORRENTE", "98765"},
                     {"DIGITO_CONTA_CORRENTE", "4"},
                     {"TIPO_CONTA", "1"},
                     {"NUMERO_TITULO", "12-34/5678"},
                     {"TIPO_DOCUMENTO", "01"},
                     {"DATA_EMISSAO", "20240301"},
                     {"DATA_VENCIMENTO", "20240320"},
                     {"HORA_CONSULTA_SALDO", "0930"},
                     {"ORIGEM", "L"},
                     {"VALOR_BRUTO", value},
                     {"VALOR_TOTAL", 30.0}});
    for (const auto& [k, v] : more) r.set(QString::fromLatin1(k), v);
    return r;
}

// A bar-code title of modality 31 at a bank other than Bradesco.
Values slip31()
{
    // The free field is in lower case on purpose: BarCodeTitles expects it as ABCDE12345.
    return {{"CAMPO_LIVRE", "abcde12345"}, {"DIGITO_CODIGO_BARRA", "7"}, {"CODIGO_INDICE", "9"},
            {"FATOR_VENCIMENTO", "9700"},  {"VALOR_DOCUMENTO", 100.0}};
}

// Gives each test its own folder, rows, store and screen, plus a writer for each version. Tests
// either call a record method of the writer directly with context(), or send the items through the
// whole procedure with run().
class Bradesco : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42},
                          {"CODIGO_BANCO", 237},
                          {"LEIAUTE_PAGFOR", "CNAB 500"},
                          {"DATA_PAGAMENTO", kPayment},
                          {"DATA_PAGAMENTO_ARQUIVO", "20240318"},
                          {"NUMERO_PAGAMENTO", 17},
                          {"RAZAO_SOCIAL_EMPRESA", "Empresa Demo SA"},
                          {"SEQUENCIAL_CONTA_CORRENTE", 5}});
        params = parameterRow({{"DIRETORIO_ARQUIVO_REMESSA", folder},
                               {"CODIGO_BANCO", 237},
                               {"IDENTIFICACAO_EMPRESA", "4455"},
                               {"CNPJ_EMPRESA", "11.222.333/0001-81"},
                               {"RAZAO_SOCIAL_EMPRESA", QString::fromUtf8("Empresa Demonstração SA")},
                               {"CONTA_COMPLEMENTAR", "12"}});
        // 10.0 and 20.0 add up to the 30.0 that bradescoItem puts in VALOR_TOTAL; a test with
        // other amounts that expects a recorded file has to set the total too.
        store.itemRows = {bradescoItem(1, "01", 10.0), bradescoItem(2, "01", 20.0)};
    }
    // Builds a new procedure per call but keeps the fixture's store and ui, so a second run in the
    // same test starts with what the first left in them.
    Outcome run(Bradesco500Writer& w)
    {
        RemittanceProcedure proc(store, ui, [] { return kNow; });
        return proc.run(w, batch, params);
    }
    // Changes to `params` belong before this call, as AlphanumericCnpjWrittenWhole does it.
    RunContext context() { return RunContext(batch, params, store, ui, kNow); }

    QTemporaryDir dir;
    QString folder;
    Row batch, params;
    FakeStore store;
    FakeUi ui;
    Bradesco500Writer v1{1}, v2{2};
};

}  // namespace

// Field positions count from 1 and include both ends, up to 500. The company name is expected in
// upper case without accents, and positions 79 to 92 hold the date and time of kNow, not the
// payment date.
TEST_F(Bradesco, HeaderArquivo)
{
    RunContext ctx = context();
    expectLine(v1.Header_Arquivo(ctx),
               {T(1, 1, "0"), N(2, 9, "4455"), T(10, 10, "2"), N(11, 25, "11222333000181"),
                T(26, 65, "EMPRESA DEMONSTRACAO SA"), T(66, 67, "20"), T(68, 68, "1"), N(69, 73, "17"), Z(74, 78),
                T(79, 86, "20240315"), T(87, 92, "102030"), B(93, 105), T(106, 106, "0"), B(107, 494),
                T(495, 500, "000001")},
               500);
}

TEST_F(Bradesco, AlphanumericCnpjWrittenWhole)
{
    // The company's and the supplier's CNPJ with letters keep them (upper
    // case, zeros on the left to the field), never only their digits.
    params.set("CNPJ_EMPRESA", "12.ABC.345/01DE-35");
    RunContext ctx = context();
    // mid() counts from 0, so mid(10, 15) is positions 11 to 25. The CNPJ has 14 characters
    // without its punctuation, hence the one zero in front.
    EXPECT_EQ(v1.Header_Arquivo(ctx).mid(10, 15), "012ABC34501DE35");
    const QString detail = v1.Registro_Detalhe(ctx, bradescoItem(15, "01", 10.0, {{"CGC_FORNECEDOR", "12.abc.345/01de-35"}}), 2);
    EXPECT_EQ(detail.mid(2, 15), "012ABC34501DE35");
}

TEST_F(Bradesco, DetailCreditToAnAccount)
{
    RunContext ctx = context();
    expectLine(v1.Registro_Detalhe(ctx, bradescoItem(15, "01", 1234.56), 2),
               {T(1, 1, "1"), T(2, 2, "2"), N(3, 17, "11222333000181"), T(18, 47, "FORNECEDOR SAO JOAO"),
                T(48, 87, "RUA DAS ACACIAS 10"), T(88, 95, "14020260"), T(96, 98, "237"), N(99, 103, "1234"),
                T(104, 104, "5"), N(105, 117, "98765"), T(118, 119, "4"), T(120, 135, "D15"), Z(136, 138),
                Z(139, 150), B(151, 165), T(166, 173, "20240320"), T(174, 181, "20240301"), Z(182, 189),
                T(190, 190, "0"), Z(191, 194), N(195, 204, "123456"), N(205, 219, "123456"), Z(220, 234),
                Z(235, 249), T(250, 251, "01"), N(252, 261, "12345678"), B(262, 263), T(264, 265, "01"),
                T(266, 273, "20240318"), B(274, 276), T(277, 278, "01"), B(279, 288), T(289, 289, "0"),
                T(290, 291, "00"), T(292, 295, "0930"), B(296, 373), B(374, 413), T(414, 415, "00"),
                T(416, 450, "12-34/5678"), B(451, 472), T(473, 477, "00298"), B(478, 478), T(479, 479, "1"),
                N(480, 486, "12"), B(487, 494), N(495, 500, "2")},
               500);
}

// One transfer is written by both versions. They may differ in positions 2 to 95 alone, the 94
// characters naming the party: 16 for the document with its type, 30 for the name, 40 for the
// address and 8 for the postal code.
TEST_F(Bradesco, PartyBlockOfTheTwoVersions)
{
    RunContext ctx = context();
    const Row transfer = bradescoItem(15, "03", 10.0,
                                      {{"TIPO", "T"},
                                       {"RAZAO_SOCIAL_FAVORECIDO", "Outra Empresa"},
                                       {"TIPO_PESSOA_FAVORECIDO", "F"},
                                       {"CPF_FAVORECIDO", "123456789000009"},
                                       {"FINALIDADE_DOC", "1"},
                                       {"TIPO_CONTA_TITULO_PAGAR", "2"}});
    const QString one = v1.Registro_Detalhe(ctx, transfer, 2);
    const QString two = v2.Registro_Detalhe(ctx, transfer, 2);
    // The first version names the favoured party, a person of type F, with a blank address and a
    // postal code of zeros.
    EXPECT_EQ(one.mid(1, 94), "1123456789000009" + T(18, 47, "OUTRA EMPRESA").text + QString(40, u' ') + "00000000");
    // The second version names the supplier, with type J written as 2, and keeps the address.
    EXPECT_EQ(two.mid(1, 94), "2011222333000181" + T(18, 47, "FORNECEDOR SAO JOAO").text +
                                  T(48, 87, "RUA DAS ACACIAS 10").text + "14020260");
    // From position 96 on, the two lines must be the same to the last character.
    EXPECT_EQ(one.mid(1 + 94), two.mid(1 + 94));
    // A transfer: document value zeros, document type 01, information block of modality 03.
    EXPECT_EQ(one.mid(194, 10), Z(195, 204).text);
    EXPECT_EQ(one.mid(249, 2), "01");
    // 7, 4 and 29 characters fill the 40 positions from 374 to 413.
    EXPECT_EQ(one.mid(373, 40), " 000000" + QString("0102") + QString(29, u' '));
    // Unlike the credit of modality 01, this line carries the item's own bank.
    EXPECT_EQ(one.mid(95, 3), "341");
}

// Writes three titles of modality 31: at another bank, at bank 237, and without a document value.
TEST_F(Bradesco, BarCodeTitles)
{
    RunContext ctx = context();
    const QString other = v1.Registro_Detalhe(ctx, bradescoItem(15, "31", 100.0, slip31()), 2);
    // For another bank the branch and account are zeros, though the item has both; the bar code
    // data further on identifies the title instead.
    EXPECT_EQ(other.mid(95, 24), "341" + Z(99, 103).text + " " + Z(105, 117).text + "  ");
    EXPECT_EQ(other.mid(135, 15), Z(136, 150).text);
    EXPECT_EQ(other.mid(190, 4), "9700");
    EXPECT_EQ(other.mid(249, 2), "04");
    // 25 characters of free field, then check digit 7 and index 9, then 13 blanks make up the 40
    // positions.
    EXPECT_EQ(other.mid(373, 40), T(374, 398, "ABCDE12345").text + "79" + QString(13, u' '));

    Values at237 = slip31();
    // Appending is enough to change the bank, because bradescoItem sets the pairs in order over
    // its default of 341.
    at237.insert(at237.end(), {{"CODIGO_BANCO_FORNECEDOR", 237}, {"CARTEIRA", "9"}, {"NOSSO_NUMERO", "12345678"}});
    const QString own = v1.Registro_Detalhe(ctx, bradescoItem(15, "31", 100.0, at237), 2);
    // Read as bank 237, branch 01234 and its digit 5, then the account padded to 13 digits, its
    // digit 4 and a blank.
    EXPECT_EQ(own.mid(95, 24), "237012345" + N(105, 117, "98765").text + "4 ");
    // The wallet 9 takes three digits and the bank's number twelve: 009 and 000012345678.
    EXPECT_EQ(own.mid(135, 15), "009000012345678");

    // Without a document value: no additions and deductions, zeros as its value.
    Values noDoc = slip31();
    // VALOR_DOCUMENTO is now in the list twice, 100.0 and then 0.0, and the later one counts.
    noDoc.insert(noDoc.end(), {{"VALOR_DOCUMENTO", 0.0}, {"DESPESAS", 5.0}});
    const QString zero = v1.Registro_Detalhe(ctx, bradescoItem(15, "31", 100.0, noDoc), 2);
    EXPECT_EQ(zero.mid(194, 10), Z(195, 204).text);
    // These 30 positions cover both 15-digit amounts, so the expenses of 5.0 must show in neither.
    EXPECT_EQ(zero.mid(219, 30), Z(220, 249).text);
}

// With a gross value of 100, expenses of 5 and a rebate of 10, the document value is 100 - 5 + 10
// = 105, written as 10500. The rebate appears as 1000, while the expenses are left as zeros
// because there are deductions.
TEST_F(Bradesco, DeductionsHideAdditions)
{
    RunContext ctx = context();
    const QString l = v1.Registro_Detalhe(
        ctx, bradescoItem(15, "05", 100.0, {{"DESPESAS", 5.0}, {"ABATIMENTO", 10.0}, {"TIPO_CONTA", "2"}}), 2);
    EXPECT_EQ(l.mid(194, 10), N(195, 204, "10500").text);
    EXPECT_EQ(l.mid(219, 15), N(220, 234, "1000").text);
    EXPECT_EQ(l.mid(234, 15), Z(235, 249).text);
    // No discount date: the due date stands for it when there are deductions.
    EXPECT_EQ(l.mid(181, 8), "20240320");
    EXPECT_EQ(l.mid(478, 1), "2");
    // The same item without the rebate: the expenses now appear as 500, and the discount date
    // falls back to zeros.
    const QString add = v1.Registro_Detalhe(ctx, bradescoItem(15, "05", 100.0, {{"DESPESAS", 5.0}}), 2);
    EXPECT_EQ(add.mid(234, 15), N(235, 249, "500").text);
    EXPECT_EQ(add.mid(181, 8), Z(182, 189).text);
}

// The counters are filled by hand because no run has gone before. 30.0 is expected as 3000
// hundredths, and the line number 4 both as the count at 2 to 7 and as the sequence at 495 to 500.
TEST_F(Bradesco, TrailerCountsEveryLine)
{
    RunContext ctx = context();
    ctx.counters.valor_pagar = 30.0;
    ctx.counters.Qtde_Titulos = 2;
    expectLine(v1.Trailler_Arquivo(ctx, 4),
               {T(1, 1, "9"), N(2, 7, "4"), N(8, 24, "3000"), B(25, 494), N(495, 500, "4")}, 500);
}

// The versions can agree line for line because the items are no transfers and carry no favoured
// name. Two items give four lines: header, two details and trailer.
TEST_F(Bradesco, WholeFilesPassTheCheckAndAgreeWithoutFavouredNames)
{
    ASSERT_EQ(run(v1), Outcome::Recorded);
    QString path;
    const QStringList one = writtenLines(dir.path(), &path);
    ASSERT_EQ(one.size(), 4);
    EXPECT_TRUE(checkRemittanceFile(path, 237, "CNAB 500", {0, 0, 2, 30.0, 30.0}).empty());
    EXPECT_EQ(store.program, "/*PRG #7326*/");
    // Removed so that the folder holds just the second version's file when it is read.
    QFile::remove(path);
    ASSERT_EQ(run(v2), Outcome::Recorded);
    const QStringList two = writtenLines(dir.path());
    EXPECT_EQ(one, two);
}

// Puts one faulty item at a time through a whole run of the second version. A case changes a sound
// item just enough to meet its check, and the run must stop, log the fault against the right title
// and leave no file.
TEST_F(Bradesco, EveryCheckOfTheValidationPass)
{
    struct Case {
        const char* name;
        const char* modality;
        Values values;
        const char* message;
    };
    const char* account4 = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
    Values bank237 = slip31();
    bank237.insert(bank237.end(), {{"CODIGO_BANCO_FORNECEDOR", 237}, {"CARTEIRA", "9"}, {"NOSSO_NUMERO", "12345678"}});
    // Appends the changes after the base values, so that they win when bradescoItem sets them in
    // order.
    auto with = [](Values base, const Values& more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    };
    // Messages are compared by their beginning. Two cases depend on arithmetic: 36 nines are one
    // character too many for the title number's 35 positions (416 to 450), and 10.0 less expenses
    // of 50.0 gives a document value of -40. The long number uses document type 02 because check 8
    // covers 01 and 03.
    const std::vector<Case> cases = {
        {"1 payee bank", "03", {{"CODIGO_BANCO_FORNECEDOR", QVariant()}}, "Código banco fornecedor incorreto!"},
        {"2 account at Bradesco, modality 31", "31", with(bank237, {{"DIGITO_CONTA_CORRENTE", " "}}), account4},
        {"3 agency of modality 02", "02", {{"DIGITO_AGENCIA_FORNECEDOR", ""}}, "Verifique a Agencia e dígito da Agência!"},
        {"4 account of modality 05", "05", {{"CONTA_CORRENTE", ""}}, account4},
        {"5 account of modality 07", "07", {{"DIGITO_CONTA_CORRENTE", ""}},
         "Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"},
        {"6 wallet", "31", with(bank237, {{"CARTEIRA", ""}}),
         "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"},
        {"7 bank's number", "31", with(bank237, {{"NOSSO_NUMERO", ""}}),
         "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"},
        {"8 title number", "01", {{"NUMERO_TITULO", "12-34-56"}},
         "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"},
        {"9 bar code", "31", with(slip31(), {{"CAMPO_LIVRE", " 1234 "}}),
         "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"},
        {"10 due factor", "31", with(slip31(), {{"FATOR_VENCIMENTO", ""}}),
         "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"},
        {"unknown modality", "09", {}, "Modalidade de pagamento 09 não é gerada neste leiaute"},
        {"empty modality", "", {}, "Modalidade de pagamento inválida ou não preenchida!"},
        {"title number too long", "01", {{"TIPO_DOCUMENTO", "02"}, {"NUMERO_TITULO", QString(36, u'9')}}, "O valor \"9"},
        {"negative document value", "01", {{"DESPESAS", 50.0}}, "O valor \"-"},
    };
    for (const Case& c : cases) {
        // A fresh store and screen for each case, so the single report and the last message can
        // come from this run alone.
        FakeStore s;
        FakeUi u;
        s.itemRows = {bradescoItem(1, c.modality, 10.0, c.values)};
        RemittanceProcedure proc(s, u, [] { return kNow; });
        EXPECT_EQ(proc.run(v2, batch, params), Outcome::Stopped) << c.name;
        ASSERT_EQ(u.reports.size(), 1u) << c.name;
        ASSERT_FALSE(u.reports[0].rows.empty()) << c.name;
        bool found = false;
        for (const LogRow& row : u.reports[0].rows) {
            // The expected message may stand in any row, since one bad value can set off more than
            // one check; yet all rows must name title 1001 and supplier 7.
            found = found || row.OBSERVACAO.startsWith(QString::fromUtf8(c.message));
            EXPECT_EQ(row.SEQUENCIAL_TITULO_PAGAR, 1001) << c.name;
            EXPECT_EQ(row.CODIGO_FORNECEDOR, 7) << c.name;
        }
        EXPECT_TRUE(found) << c.name << ": " << u.reports[0].rows[0].OBSERVACAO.toStdString();
        EXPECT_EQ(u.messages.back().text, "Envio do arquivo cancelado !") << c.name;
        // The cases share one folder, so a file left by one would fail the later ones as well.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << c.name;
    }
}

// The counterpart of the faulty cases: one item for each modality used, with modality 31 both at
// another bank and at bank 237. Nine items with header and trailer make 11 lines.
TEST_F(Bradesco, SoundItemsOfEveryModalityPass)
{
    Values bank237 = slip31();
    bank237.insert(bank237.end(), {{"CODIGO_BANCO_FORNECEDOR", 237}, {"CARTEIRA", "9"}, {"NOSSO_NUMERO", "12345678"}});
    store.itemRows = {bradescoItem(1, "01", 1.0),          bradescoItem(2, "02", 2.0, {{"INSTRUCAO", "pagar"}}),
                      bradescoItem(3, "03", 3.0),          bradescoItem(4, "05", 4.0),
                      bradescoItem(5, "07", 5.0),          bradescoItem(6, "08", 6.0),
                      bradescoItem(7, "30", 7.0, slip31()), bradescoItem(8, "31", 8.0, slip31()),
                      bradescoItem(9, "31", 9.0, bank237)};
    // The amounts 1.0 to 9.0 add up to 45.0, so the default total of 30.0 has to be replaced in
    // each row.
    for (Row& r : store.itemRows) r.set("VALOR_TOTAL", 45.0);
    ASSERT_EQ(run(v1), Outcome::Recorded);
    QString path;
    const QStringList lines = writtenLines(dir.path(), &path);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(checkRemittanceFile(path, 237, "CNAB 500", {0, 0, 9, 45.0, 45.0}).empty());
}

// Title 1001 of supplier 7, the first default item, is marked as settled. The first version closes
// with a longer text than the "Envio do arquivo cancelado !" that the checks above expect of the
// second.
TEST_F(Bradesco, FirstVersionStopsWithItsOwnPlainMessage)
{
    store.settled = {{1001, 7}};
    EXPECT_EQ(run(v1), Outcome::Stopped);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().kind, RunUi::Kind::Plain);
    EXPECT_EQ(ui.messages.back().text,
              QString::fromUtf8("Atenção: Envio do arquivo cancelado! Devido as inconsistência o arquivo não foi gerado"));
}

// A payment without items also ends as Stopped, so the outcome alone does not tell it from a
// faulty one; the missing messages do.
TEST_F(Bradesco, EmptyPaymentWritesNothingAndShowsNothing)
{
    store.itemRows.clear();
    EXPECT_EQ(run(v1), Outcome::Stopped);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
