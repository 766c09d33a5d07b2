// The HSBC CNAB 240 writer: golden lines of every record form from the bank's
// layout tables, its checks, its amounts and a whole file through the run.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "remittance/cnab240/hsbc.h"
#include "tests/remittance/support/checks.h"
#include "tests/remittance/support/fakes.h"
#include "common/golden_lines.h"

using namespace remittance;
using namespace remittance::cnab240;
using namespace remittance::testing;
using namespace testkit::golden;

namespace {

// The fixed clock and payment date show which date a field takes: headers print the clock as
// 15032024 and 102030, while the title's payment field prints 18032024. The three days between
// them also drive the daily discount test, so changing either constant moves expected text in
// several tests.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));
const QDate kPayment(2024, 3, 18);
// The digits of the punctuated CNPJ in `hsbcParams`. Expected lines compare against this form
// because the writer drops the dots, slash and dash.
const QString kCnpj = "11222333000181";

// Values are left raw on purpose, so that the writer has to shape them: "21" must become 00021,
// "12658" twelve digits, "x" and "df" upper case, and the accented company name plain ASCII.
Row hsbcParams(std::initializer_list<std::pair<const char*, QVariant>> more = {})
{
    Row p = parameterRow({{"CODIGO_BANCO", 399},
                          {"CNPJ_EMPRESA", "11.222.333/0001-81"},
                          {"IDENTIFICACAO_EMPRESA", "4321"},
                          {"CODIGO_AGENCIA", "21"},
                          {"NUMERO_CONTA_HSBC", "12658"},
                          {"DIGITO_CONTA_HSBC", "x"},
                          {"RAZAO_SOCIAL_EMPRESA", QString::fromUtf8("Empresa Comércio SA")},
                          {"BANCO", "HSBC Bank Brasil"},
                          {"ENDERECO", "Rua A 1"},
                          {"CIDADE", "Brasilia"},
                          {"CEP", "70000"},
                          {"COMPLEMENTO_CEP", "100"},
                          {"UF", "df"}});
    // Applied after the defaults, so a caller's value replaces the one above under the same name.
    for (const auto& [k, v] : more) p.set(QString::fromLatin1(k), v);
    return p;
}

// A complete credit that passes the checks unchanged. `n` comes out as the document number at
// positions 74-89 of segment A, and `value` is the gross amount before additions are taken out.
Row hsbcItem(qint64 n, double value, std::initializer_list<std::pair<const char*, QVariant>> more = {})
{
    Row i = creditItem(n, value, {{"CODIGO_COMPENSACAO", "018"},
                                  {"CONTA_CORRENTE_HSBC", "9876"},
                                  {"DIGITO_CONTA_CORRENTE_HSBC", "4"},
                                  {"ENDERECO_FORNECEDOR", QString::fromUtf8("Rua José 5")},
                                  {"BAIRRO_FORNECEDOR", "Centro"},
                                  {"CIDADE_FORNECEDOR", QString::fromUtf8("Brasília")},
                                  {"CEP_FORNECEDOR", "70123-456"},
                                  {"UF_FORNECEDOR", "df"},
                                  {"DATA_VENCIMENTO", "15032024"}});
    for (const auto& [k, v] : more) i.set(QString::fromLatin1(k), v);
    return i;
}

// Layers a title over the credit: the base item, then the HSBC fields, then these, then `more`,
// each able to replace what came before. VALOR_DOCUMENTO follows `value` unless the caller
// overrides it, which keeps the amount inside the barcode equal to the item's.
Row hsbcTitle(qint64 n, double value, std::initializer_list<std::pair<const char*, QVariant>> more = {})
{
    Row i = hsbcItem(n, value, {{"MODALIDADE_PAGAMENTO", "30"},
                                {"FINALIDADE_DOC", "98"},
                                {"CODIGO_BANCO_FORNECEDOR", 399},
                                {"CARTEIRA", 1},
                                {"NOSSO_NUMERO", "12345678901"},
                                {"DIGITO_CODIGO_BARRA", "9"},
                                {"FATOR_VENCIMENTO", "1706"},
                                {"VALOR_DOCUMENTO", value},
                                {"CAMPO_LIVRE", "1234567890123456789012345"},
                                {"DATA_VENCIMENTO", "29012027"}});
    for (const auto& [k, v] : more) i.set(QString::fromLatin1(k), v);
    return i;
}

// Members are initialised in declaration order, so `batch`, `params`, `store` and `ui` must stay
// declared above `run`, which is built from them. The context sees later changes to `params`: the
// alphanumeric CNPJ test edits the row after construction and expects the new value in the
// headers.
class Hsbc : public ::testing::Test {
protected:
    Hsbc()
        : batch(batchRow({{"SEQUENCIAL_PAGAMENTO", 42}, {"CODIGO_BANCO", 399}, {"DATA_PAGAMENTO", kPayment},
                          {"NUMERO_PAGAMENTO", 17}})),
          params(hsbcParams()),
          run(batch, params, store, ui, kNow)
    {
    }
    // Computes the amounts before building the line, as the segment methods take them ready-made.
    // They are kept in a member, not a local, so they still exist when the caller writes the
    // returned line; the next call overwrites them.
    Line line(const Row& item, const Lot& lot, int seq)
    {
        amounts = w.amounts(run, item);
        return Line{run, lot, item, seq, amounts};
    }
    Row batch, params;
    FakeStore store;
    FakeUi ui;
    RunContext run;
    HsbcWriter w;
    ItemAmounts amounts;
};

}  // namespace

TEST_F(Hsbc, Headers)
{
    // Positions 158-163 carry NUMERO_PAGAMENTO (17), not SEQUENCIAL_PAGAMENTO (42); the batch
    // gives them different values so that a mix-up shows.
    expectLine(w.Header_Arquivo(run),
               {T(1, 8, "39900000"), B(9, 17), T(18, 18, "2"), {19, 32, kCnpj}, T(33, 38, "004321"), B(39, 52),
                T(53, 57, "00021"), B(58, 58), T(59, 70, "000000012658"), T(71, 71, "X"), B(72, 72),
                T(73, 102, "EMPRESA COMERCIO SA"), T(103, 132, "HSBC BANK BRASIL"), B(133, 142), T(143, 143, "1"),
                T(144, 151, "15032024"), T(152, 157, "102030"), T(158, 163, "000017"), T(164, 171, "02001600"),
                T(172, 177, "CPGY2K"), B(178, 240)});
    // The company block at 18-102 matches the file header. Positions 10-13 join the lot's last two
    // texts, "20" and "01", into 2001, and 213-220 join the two postal code parts, 70000 and 100.
    expectLine(w.Header_Lote(run, Lot{1, 1, "20", "01"}),
               {T(1, 9, "39900011C"), T(10, 13, "2001"), T(14, 16, "020"), B(17, 17), T(18, 18, "2"), {19, 32, kCnpj},
                T(33, 38, "004321"), B(39, 52), T(53, 57, "00021"), B(58, 58), T(59, 70, "000000012658"),
                T(71, 71, "X"), B(72, 72), T(73, 102, "EMPRESA COMERCIO SA"), B(103, 142), T(143, 172, "RUA A 1"),
                B(173, 192), T(193, 212, "BRASILIA"), T(213, 220, "70000100"), T(221, 222, "DF"), T(223, 223, "N"),
                B(224, 240)});
    // A lot of titles carries the service 01 whatever its purpose.
    EXPECT_EQ(w.Header_Lote(run, Lot{2, 2, "98", "30"}).mid(9, 4), "0130");
}

TEST_F(Hsbc, SegmentsAAndB)
{
    // Three days late, no expenses: the fine and the interest are added.
    const Row i = hsbcItem(7, 150.25, {{"DIAS_ATRASO", 3}, {"MULTA", 2.0}, {"VALOR_MORA", 1.5}});
    const Lot lot{1, 1, "20", "01"};
    // The amount written is net of the additions: 150.25 - 2.00 - 1.50 = 146.75, hence 14675 in
    // cents. VALOR_MORA is taken once as it stands; it is not multiplied by the three days late.
    expectLine(w.Segmento_A(line(i, lot, 1)),
               {T(1, 14, "3990001300001A"), T(15, 17, "000"), T(18, 20, "018"), T(21, 23, "341"), T(24, 28, "01234"),
                B(29, 29), T(30, 41, "000000009876"), T(42, 42, "4"), B(43, 43), T(44, 73, "FORNECEDOR UM LTDA"),
                T(74, 89, "7"), B(90, 93), T(94, 101, "15032024"), T(102, 104, "R$"), B(105, 121),
                T(122, 134, "0000000014675"), T(135, 135, "N"), B(136, 229), T(230, 230, "0"), B(231, 240)});
    // Text F: accents folded before the upper case; the line keeps the
    // item's number in the lot.
    expectLine(w.Segmento_B(line(i, lot, 1)),
               {T(1, 14, "3990001300001B"), B(15, 17), T(18, 18, "2"), {19, 32, kCnpj}, T(33, 62, "RUA JOSE 5"),
                B(63, 82), T(83, 97, "CENTRO"), T(98, 117, "BRASILIA"), T(118, 122, "70123"), T(123, 125, "456"),
                T(126, 127, "DF"), B(128, 240)});
}

// The payee's agency and account are not simply copied into segment A: the modality decides which
// of them are written and which are filled with a constant. An item with all of them filled in
// shows each choice.
TEST(HsbcAccounts, ByTheItemsModality)
{
    struct Case {
        const char* modality;
        const char* agencyAccountDigit;   // positions 24-42
    };
    // Each text is five digits of agency, the blank at position 29, twelve of account and one
    // check digit. Thus 01 writes both parts, 02 only the agency, 05 only the account, 34 neither,
    // and 07 a zero agency with an account and digit made of ones.
    const Case cases[] = {
        {"01", "01234 0000000098764"},
        {"07", "00000 1111111111111"},
        {"02", "01234 0000000000000"},
        {"34", "00000 0000000000000"},
        {"05", "00000 0000000098764"},
    };
    FakeStore store;
    FakeUi ui;
    const Row batch = batchRow({{"DATA_PAGAMENTO", kPayment}});
    const Row params = hsbcParams();
    RunContext run(batch, params, store, ui, kNow);
    HsbcWriter w;
    for (const Case& c : cases) {
        // Only the modality differs between the items, so any change in the output comes from it.
        const Row i = hsbcItem(7, 10.0, {{"MODALIDADE_PAGAMENTO", c.modality}});
        const ItemAmounts a = w.amounts(run, i);
        const QString l = w.Segmento_A(Line{run, Lot{1, 1, "20", c.modality}, i, 1, a});
        // `mid` counts from 0 while the layout counts from 1, so `mid(23, 19)` reads positions
        // 24-42. The same shift applies to every `mid` in these tests.
        EXPECT_EQ(l.mid(23, 19), QString::fromLatin1(c.agencyAccountDigit)) << c.modality;
    }
}

TEST_F(Hsbc, SegmentD)
{
    // The contribution less its additions (the expenses of an item not late).
    const Row i = hsbcItem(9, 1000.0, {{"MODALIDADE_PAGAMENTO", "34"}, {"CODIGO_PARAMETRO_PAG_INSS", 2100},
                                       {"DESPESAS", 5.0}});
    // The gross 1000.00 splits into 995.00 at 64-78 and the 5.00 of expenses at 94-108, so the two
    // fields add up to the item's amount again. Positions 9-13 hold the sequence number passed in,
    // here 3.
    expectLine(w.Segmento_D(line(i, Lot{2, 2, "20", "34"}, 3)),
               {T(1, 14, "3990002300003D"), B(15, 39), {40, 53, kCnpj}, T(54, 57, "2100"), T(58, 63, "032024"),
                T(64, 78, "000000000099500"), Z(79, 93), T(94, 108, "000000000000500"), B(109, 240)});
}

TEST_F(Hsbc, SegmentJ)
{
    // A rebate and no additions: the title's value is the gross plus the
    // rebate; the discount field holds the rebate.
    const Row j = hsbcTitle(7, 1850.0, {{"ABATIMENTO", 10.0}});
    const Lot lot{3, 3, "98", "30"};
    // The 44 characters at 18-61 are the barcode: bank 399, a 9, the check digit 9, the factor
    // 1706, the document value 0000185000 and the 25-character free field. The barcode keeps the
    // document's 1850.00 although the title value at 102-114 is 1850.00 + 10.00 = 1860.00; the
    // amount paid, at 155-167, is 1850.00.
    expectLine(w.Segmento_J(line(j, lot, 1)),
               {T(1, 14, "3990003300001J"), T(15, 17, "000"), T(18, 61, "39999170600001850001234567890123456789012345"),
                T(62, 91, "FORNECEDOR UM LTDA"), T(92, 99, "29012027"), B(100, 101), T(102, 114, "0000000186000"),
                B(115, 116), T(117, 129, "0000000001000"), B(130, 131), Z(132, 144), T(145, 152, "18032024"),
                B(153, 154), T(155, 167, "0000000185000"), B(168, 169), Z(170, 182), T(183, 202, "7"), B(203, 224),
                T(225, 225, "N"), B(226, 240)});
    // Additions without deductions go to 132-144.
    const Row late = hsbcTitle(8, 100.0, {{"DIAS_ATRASO", 3}, {"MULTA", 2.0}, {"VALOR_MORA", 1.5}});
    // Here the title value goes down instead: 100.00 less the fine of 2.00 and the interest of
    // 1.50 gives 96.50, and the 3.50 appears in the additions field.
    const QString l = w.Segmento_J(line(late, lot, 2));
    EXPECT_EQ(l.mid(101, 13), "0000000009650");
    EXPECT_EQ(l.mid(131, 13), "0000000000350");
    // With deductions too, the additions field stays 0.
    const Row both = hsbcTitle(9, 100.0, {{"DIAS_ATRASO", 3}, {"MULTA", 2.0}, {"ABATIMENTO", 1.0}});
    // The 2.00 fine is present, but so is a 1.00 rebate, and that alone is enough to clear the
    // field.
    EXPECT_EQ(w.Segmento_J(line(both, lot, 3)).mid(131, 13), "0000000000000");
    // The free field is bank text: plain upper-case ASCII, never a raw byte.
    const Row folded = hsbcTitle(10, 100.0, {{"CAMPO_LIVRE", QString::fromUtf8("Müller–1")}});
    // The free field starts at position 37, after the 19 fixed characters of the barcode. The
    // accented letter loses its accent and the long dash becomes a plain hyphen, so the text keeps
    // its eight characters and the rest of the field is padding.
    EXPECT_EQ(w.Segmento_J(line(folded, lot, 4)).mid(36, 25), T(37, 61, "MULLER-1").text);
}

TEST_F(Hsbc, AlphanumericCnpjWrittenWhole)
{
    // The letters of the CNPJ the Receita Federal now issues are written as
    // they are (upper case), never dropped into another, invalid number.
    params.set("CNPJ_EMPRESA", "12.ABC.345/01DE-35");
    // The punctuation goes but the letters stay, which leaves exactly the 14 characters of the
    // field. A filter that kept digits alone would shorten the number and shift it.
    EXPECT_EQ(w.Header_Arquivo(run).mid(18, 14), "12ABC34501DE35");
    EXPECT_EQ(w.Header_Lote(run, Lot{1, 1, "20", "01"}).mid(18, 14), "12ABC34501DE35");
    // Lower-case input, to show that the payee's number is raised to upper case as well. Segment B
    // holds it at 19-32 and segment D at 40-53.
    Row i = hsbcItem(7, 10.0, {{"CNPJ_FAVORECIDO", "12.abc.345/01de-35"}, {"MODALIDADE_PAGAMENTO", "34"}});
    EXPECT_EQ(w.Segmento_B(line(i, Lot{1, 1, "20", "34"}, 1)).mid(18, 14), "12ABC34501DE35");
    EXPECT_EQ(w.Segmento_D(line(i, Lot{1, 1, "20", "34"}, 1)).mid(39, 14), "12ABC34501DE35");
    // A CPF keeps its digits, zeros on the left.
    i.set("CNPJ_FAVORECIDO", "123.456.789-09");
    // The 11 digits of the CPF are filled up to the 14-character field with three zeros.
    EXPECT_EQ(w.Segmento_B(line(i, Lot{1, 1, "20", "34"}, 1)).mid(18, 14), "00012345678909");
}

TEST_F(Hsbc, FavouredNameFallsBackToTheSupplier)
{
    // A modality row without a favoured name: the supplier's name goes to
    // the bank; the modality's own name comes first.
    Row credit = hsbcItem(7, 10.0, {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()},
                                    {"RAZAO_SOCIAL_FORNECEDOR", QString::fromUtf8("Fornecedor São João")}});
    EXPECT_EQ(w.Segmento_A(line(credit, Lot{1, 1, "20", "01"}, 1)).mid(43, 30), T(44, 73, "FORNECEDOR SAO JOAO").text);
    // A name made only of blanks counts as missing, just as a null one does, so the fallback must
    // test the trimmed text.
    const Row title = hsbcTitle(8, 10.0, {{"RAZAO_SOCIAL_FAVORECIDO", "  "}, {"RAZAO_SOCIAL_FORNECEDOR", "Cedente Ltda"}});
    EXPECT_EQ(w.Segmento_J(line(title, Lot{3, 3, "98", "30"}, 1)).mid(61, 30), T(62, 91, "CEDENTE LTDA").text);
    // Both names are now filled in, which tests the order of preference rather than the fallback.
    credit.set("RAZAO_SOCIAL_FAVORECIDO", "Favorecido Proprio");
    EXPECT_EQ(w.Segmento_A(line(credit, Lot{1, 1, "20", "01"}, 1)).mid(43, 30), T(44, 73, "FAVORECIDO PROPRIO").text);
}

TEST_F(Hsbc, Trailers)
{
    LotTotals t;
    t.registros_lote = 4;
    t.total_lote = 12.5;
    // The count and the total are written as the caller accumulated them: 12.50 becomes 1250 in
    // cents. The trailer adds nothing for itself, so the count must already include it.
    expectLine(w.Trailler_Lote(run, Lot{1, 1, "20", "01"}, t),
               {T(1, 8, "39900015"), B(9, 17), T(18, 23, "000004"), B(24, 26), T(27, 41, "000000000001250"), B(42, 240)});
    // In a lot of titles positions 43-57 hold zeros, where the credit lot above leaves blanks.
    expectLine(w.Trailler_Lote(run, Lot{1, 1, "98", "31"}, t),
               {T(1, 8, "39900015"), B(9, 17), T(18, 23, "000004"), B(24, 26), T(27, 41, "000000000001250"), B(42, 42),
                Z(43, 57), B(58, 240)});
    // Positions 18-29 are two six-digit counts, lots and then lines. No lot has been counted in
    // this context, so the first half stays zero and the second shows the 9 set here.
    run.counters.qtde_linhas = 9;
    expectLine(w.Trailler_Arquivo(run), {T(1, 8, "39999999"), B(9, 17), T(18, 29, "000000000009"), B(30, 240)});
}

TEST_F(Hsbc, DailyDiscountNeverNegative)
{
    // Paid before today, due between the two: no daily discount (the days
    // to the due date would be negative).
    const Row b = batchRow({{"DATA_PAGAMENTO", QDate(2024, 3, 10)}});
    RunContext past(b, params, store, ui, kNow);
    const Row i = hsbcTitle(1, 100.0, {{"DATA_VENCIMENTO_ORIGINAL", QDate(2024, 3, 12)}, {"DESCONTO_DIARIO", 1.0}});
    // The due date is three days before the clock's date, so an unguarded product would give -3.0,
    // a negative discount that would raise the amount.
    EXPECT_EQ(w.amounts(past, i).descontos, 0.0);
    // Due after today: three days of it.
    const Row ahead = hsbcTitle(1, 100.0, {{"DATA_VENCIMENTO_ORIGINAL", QDate(2024, 3, 18)}, {"DESCONTO_DIARIO", 1.0}});
    // The days run from the clock's date, not the payment date: from the 15th to the 18th is three
    // days at 1.0 each, whereas counting from the payment on the 18th would give 0.
    EXPECT_EQ(w.amounts(run, ahead).descontos, 3.0);
}

namespace {
class HsbcChecks : public ::testing::TestWithParam<CheckCase> {};

// Each row holds a name, the values that differ from a complete credit, and the exact messages
// expected; an empty message list means the item must be accepted. Setting a field to a null
// `QVariant` stands for a column left unfilled.
std::vector<CheckCase> checkCases()
{
    const char* account = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
    // The values that turn the base credit into a complete title. The modality is 31 rather than
    // 30 because the rule on "Nosso Número" names only 31, while the wallet rule names both.
    const std::vector<std::pair<const char*, QVariant>> title = {
        {"MODALIDADE_PAGAMENTO", "31"}, {"FINALIDADE_DOC", "98"},         {"DIGITO_CODIGO_BARRA", "9"},
        {"FATOR_VENCIMENTO", "1706"},   {"VALOR_DOCUMENTO", 10.0},        {"CAMPO_LIVRE", "1234567890123456789012345"},
        {"CARTEIRA", 1},                {"NOSSO_NUMERO", "123"},          {"CODIGO_BANCO_FORNECEDOR", 399}};
    // Adds the case's values after the title's, so a name can occur twice in the list. The cases
    // rely on the later entry winning: the one without a wallet lists CARTEIRA first as 1 and then
    // as null.
    auto t = [&](std::vector<std::pair<const char*, QVariant>> more) {
        std::vector<std::pair<const char*, QVariant>> all = title;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The account rules mirror what is written: modality 02 sends only the agency, so only the
    // agency is demanded, while 03 also needs the account digit. A title needs an account only
    // when the payee bank is 399; with 237 the same gap is accepted. A modality the layout cannot
    // write must give a message, otherwise the item would silently be left out of the file.
    return {
        {"complete credit", {}, {}},
        {"complete title", t({}), {}},
        {"credit without favoured or supplier name", {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()}, {"RAZAO_SOCIAL_FORNECEDOR", " "}},
         {"Nome do favorecido não preenchido: informe o favorecido da modalidade ou a razão social do fornecedor!"}},
        {"credit without favoured name: the supplier's",
         {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()}, {"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor"}}, {}},
        {"title without favoured or supplier name", t({{"RAZAO_SOCIAL_FAVORECIDO", "  "}}),
         {"Nome do favorecido não preenchido: informe o favorecido da modalidade ou a razão social do fornecedor!"}},
        {"no payee bank", {{"CODIGO_BANCO_FORNECEDOR", QVariant()}}, {"Código banco fornecedor incorreto!"}},
        {"title of the bank without account", t({{"CONTA_CORRENTE", QVariant()}}), {account}},
        {"title of another bank needs no account", t({{"CONTA_CORRENTE", QVariant()}, {"CODIGO_BANCO_FORNECEDOR", 237}}),
         {}},
        {"title without wallet", t({{"CARTEIRA", QVariant()}}),
         {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!"}},
        {"title without our number", t({{"NOSSO_NUMERO", QVariant()}}),
         {"O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"title of purpose 50 without our number", t({{"NOSSO_NUMERO", QVariant()}, {"FINALIDADE_DOC", "50"}}), {}},
        {"title without check digit", t({{"DIGITO_CODIGO_BARRA", QVariant()}}),
         {"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"}},
        {"order without agency", {{"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_AGENCIA_FORNECEDOR", QVariant()}},
         {"Verifique a Agencia e dígito da Agência!"}},
        {"doc without digit", {{"MODALIDADE_PAGAMENTO", "03"}, {"DIGITO_CONTA_CORRENTE", QVariant()}}, {account}},
        {"pix is not written", {{"MODALIDADE_PAGAMENTO", "45"}},
         {"Modalidade de pagamento 45 não é gerada neste leiaute de arquivo: o item não seria enviado ao banco!"}},
        {"no purpose", {{"FINALIDADE_DOC", QVariant()}}, {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
        {"no modality", {{"MODALIDADE_PAGAMENTO", QVariant()}}, {"Modalidade de pagamento inválida ou não preenchida!"}},
    };
}
}  // namespace

TEST_P(HsbcChecks, Faults)
{
    // Every case starts from the same complete credit, so a message can only come from the values
    // the case changes.
    expectCheckFaults<HsbcWriter>(GetParam(), hsbcParams(), hsbcItem(1, 10.0), kPayment, kNow);
}

// Test names may contain only letters, digits and underscores and must be unique, so the readable
// case names go through `checkCaseName`.
INSTANTIATE_TEST_SUITE_P(Table, HsbcChecks, ::testing::ValuesIn(checkCases()),
                         [](const auto& info) { return checkCaseName(info); });

TEST(HsbcBadInput, ClearMessages)
{
    FakeStore store;
    FakeUi ui;
    const Row batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 1}, {"DATA_PAGAMENTO", kPayment}});
    const Row params = hsbcParams();
    struct Case {
        const char* name;
        Row item;
        const char* fragment;
    };
    // Each item breaks the record in its own way: a minus sign has no place in an amount field, a
    // line break in a name would split one record into two, and the 17-digit document number
    // exceeds the 16 positions of 74-89.
    const Case cases[] = {
        {"negative amount", hsbcItem(1, -10.0), "negativo"},
        {"line break in the name", hsbcItem(1, 10.0, {{"RAZAO_SOCIAL_FAVORECIDO", "A\r\n3990001"}}), "caractere de controle"},
        {"document number too long", hsbcItem(12345678901234567, 10.0), "não cabe"},
    };
    for (const Case& c : cases) {
        // A fresh context and validation for each case, so faults from one item cannot be counted
        // against the next.
        RunContext run(batch, params, store, ui, kNow);
        run.items() = {c.item};
        HsbcWriter w;
        Validation v(run, WriterOptions::CpfCnpj::None, 0);
        w.validateRun(run, v);
        w.validate(run, run.items().front(), v);
        // Must be an ASSERT: the next check reads `front()`, which is undefined on an empty list.
        // Exactly one fault also shows that the bad value does not set off unrelated messages.
        ASSERT_EQ(v.faults().size(), 1u) << c.name;
        EXPECT_TRUE(v.faults().front().message.contains(QString::fromUtf8(c.fragment)))
            << c.name << ": " << v.faults().front().message.toStdString();
    }
}

TEST(HsbcFile, PassesTheFileCheckAndCountsEveryLine)
{
    QTemporaryDir dir;
    FakeStore store;
    FakeUi ui;
    Row credit = hsbcItem(1, 100.0);
    const Row inss = hsbcItem(2, 300.0, {{"MODALIDADE_PAGAMENTO", "34"}, {"CODIGO_PARAMETRO_PAG_INSS", 2100},
                                          {"CODIGO_BANCO_FORNECEDOR", 399}});
    const Row title = hsbcTitle(3, 50.0, {{"CODIGO_BANCO_FORNECEDOR", 237}});
    // The sum of the three items, 100.00 + 300.00 + 50.00, set on the first row only. A change to
    // any item's amount must be carried over here.
    credit.set("VALOR_TOTAL", 450.0);
    store.itemRows = {credit, inss, title};
    const Row batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42}, {"CODIGO_BANCO", 399}, {"LEIAUTE_PAGFOR", "CNAB 240"},
                                {"DATA_PAGAMENTO", kPayment}, {"NUMERO_PAGAMENTO", 17}});
    const Row params = hsbcParams({{"DIRETORIO_ARQUIVO_REMESSA", dir.path() + "/"}});
    HsbcWriter w;
    // The clock is passed in as a function, which fixes the day and month in the file name,
    // PG1503, that the test opens below.
    RemittanceProcedure proc(store, ui, [] { return kNow; });
    ASSERT_EQ(proc.run(w, batch, params), Outcome::Recorded) << ui.texts().back().toStdString();
    QFile f(dir.filePath("PG150300.REM"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    // The file ends with a line end, so the split leaves an empty last piece that is not a record.
    lines.removeLast();
    // header; lot 01 (header, A B, trailer); lot 34 (header, A B D,
    // trailer); lot 30 (header, J, trailer); trailer
    ASSERT_EQ(lines.size(), 14);
    // Splitting at LF leaves the CR on each line: 240 characters of record plus one.
    for (const QByteArray& l : lines) EXPECT_EQ(l.size(), 241);
    // Positions 9-14 hold the sequence number and the segment letter. The three segments of one
    // item share number 00001, and the numbering starts again in each lot: this is the second item
    // of the file but the first of its lot.
    EXPECT_EQ(lines[6].mid(8, 6), "00001A");
    EXPECT_EQ(lines[7].mid(8, 6), "00001B");
    EXPECT_EQ(lines[8].mid(8, 6), "00001D");
    // The D line is counted like every detail line.
    EXPECT_EQ(lines[9].mid(17, 6), "000005");
    // Three lots, then 14 lines; the line count includes both the file header and this trailer, so
    // it equals the size asserted above.
    EXPECT_EQ(lines[13].mid(17, 12), "000003000014");
    // The lot total is the item's amount; the title's adds its discounts.
    EXPECT_EQ(lines[4].mid(26, 15), "000000000010000");
}
