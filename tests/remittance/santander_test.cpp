// The Santander CNAB 240 writer: golden lines of every record form from the
// bank's layout tables, its checks and a whole file through the run.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "remittance/cnab240/santander.h"
#include "tests/remittance/support/checks.h"
#include "tests/remittance/support/fakes.h"
#include "common/golden_lines.h"

using namespace remittance;
using namespace remittance::cnab240;
using namespace remittance::testing;
using namespace testkit::golden;

namespace {

// The clock and the payment date are three days apart, so a field filled from the wrong one shows
// in the expected lines.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));
const QDate kPayment(2024, 3, 18);
const QString kCnpj = "11222333000181";
// The 55 characters of positions 18 to 72: the type 2 and the CNPJ, the agreement code in 20, the
// agency 2271 padded to five with its digit 3, the account padded to twelve, its digit 0 and a
// blank.
const QString kCompany = "2" + kCnpj + "03322710000000123456" + "022713" + "000013004587" + "0 ";
// IDENTIFICACAO_EMPRESA, "123456", padded with zeros to 20 positions.
const QString kCompanyId = "00000000000000123456";

// The values are stored with punctuation, accents and lower case on purpose, so that the expected
// lines show the writer cleaning them: "11.222.333/0001-81" goes out as 11222333000181 and "df" as
// DF.
Row santanderParams(std::initializer_list<std::pair<const char*, QVariant>> more = {})
{
    Row p = parameterRow({{"CODIGO_BANCO", 33},
                          {"TIPO_INSCRICAO_EMPRESA", "02"},
                          {"CNPJ_EMPRESA", "11.222.333/0001-81"},
                          {"CODIGO_CONVENIO_SANTANDER", "03322710000000123456"},
                          {"CODIGO_AGENCIA", "2271"},
                          {"DIGITO_AGENCIA", "3"},
                          {"NUMERO_CONTA", "13004587"},
                          {"DIGITO_CONTA", "0"},
                          {"IDENTIFICACAO_EMPRESA", "123456"},
                          {"RAZAO_SOCIAL_EMPRESA", QString::fromUtf8("Empresa Comércio SA")},
                          {"ENDERECO", "Rua A 1"},
                          {"CIDADE", "Brasilia"},
                          {"CEP", "70000"},
                          {"COMPLEMENTO_CEP", "100"},
                          {"UF", "df"}});
    // The overrides are set after the defaults, so a test's own value wins.
    for (const auto& [k, v] : more) p.set(QString::fromLatin1(k), v);
    return p;
}

// Adds the columns the Santander segments read to the common credit item, then applies the test's
// overrides. A null QVariant as an override stands for a column that was not filled in.
Row santanderItem(qint64 n, double value, std::initializer_list<std::pair<const char*, QVariant>> more = {})
{
    Row i = creditItem(n, value, {{"CODIGO_COMPENSACAO", "018"},
                                  {"ENDERECO_FORNECEDOR", QString::fromUtf8("Rua José 5")},
                                  {"BAIRRO_FORNECEDOR", "Centro"},
                                  {"CIDADE_FORNECEDOR", QString::fromUtf8("Brasília")},
                                  {"CEP_FORNECEDOR", "70.123-456"},
                                  {"UF_FORNECEDOR", "df"},
                                  {"DATA_PAGAMENTO_SEM_FORMATO", kPayment},
                                  {"NOME_CONTRIBUINTE", QString::fromUtf8("Olvenza Alimentação")},
                                  {"CODIGO_RECEITA_TRIBUTO", "2100"},
                                  {"TIPO_CONTRIBUINTE", "01"},
                                  {"ID_CONTRIBUINTE", "34.512.976/0001-65"}});
    for (const auto& [k, v] : more) i.set(QString::fromLatin1(k), v);
    return i;
}

// Members are initialised in the order they are declared, whatever the initialiser list says. The
// run is built from batch, params, store and ui, so it must stay declared after them. It reads
// params by reference: a test may change params after construction and the next line written shows
// the change.
class Santander : public ::testing::Test {
protected:
    Santander()
        : batch(batchRow({{"SEQUENCIAL_PAGAMENTO", 42}, {"CODIGO_BANCO", 33}, {"DATA_PAGAMENTO", kPayment},
                          {"NUMERO_PAGAMENTO", 17}})),
          params(santanderParams()),
          run(batch, params, store, ui, kNow)
    {
    }
    // Works out the item's amounts with the writer first, as the Line needs them next to the item.
    // They are kept in a fixture member that the next call overwrites, so write the segment from
    // one Line before asking for another.
    Line line(const Row& item, const Lot& lot, int seq)
    {
        amounts = w.amounts(run, item);
        return Line{run, lot, item, seq, amounts};
    }
    // The form of the N segment follows the lot's modality, not the item, which is why one item
    // can be written under several modalities.
    QString n(const Row& item, const char* modality) { return w.Segmento_N(line(item, Lot{4, 4, "22", modality}, 1)); }
    Row batch, params;
    FakeStore store;
    FakeUi ui;
    RunContext run;
    SantanderWriter w;
    ItemAmounts amounts;
};

}  // namespace

TEST_F(Santander, Headers)
{
    // The ranges count from 1 and include both ends. The company's name is folded and put in upper
    // case while the bank's name keeps its mixed case. The date and time come from the run's
    // clock, and 000017 is the batch's NUMERO_PAGAMENTO.
    expectLine(w.Header_Arquivo(run),
               {T(1, 8, "03300000"), B(9, 17), {18, 72, kCompany}, T(73, 102, "EMPRESA COMERCIO SA"),
                T(103, 132, "Banco Santander"), B(133, 142), T(143, 143, "1"), T(144, 151, "15032024"),
                T(152, 157, "102030"), T(158, 163, "000017"), T(164, 171, "06000000"), B(172, 240)});
    // Positions 10 to 13 join the lot's service and modality, "20" and "01". The postal code joins
    // two columns, 70000 and 100.
    expectLine(w.Header_Lote(run, Lot{1, 1, "20", "01"}),
               {T(1, 9, "03300011C"), T(10, 13, "2001"), T(14, 16, "031"), B(17, 17), {18, 72, kCompany},
                T(73, 102, "EMPRESA COMERCIO SA"), B(103, 142), T(143, 172, "RUA A 1"), Z(173, 177), B(178, 192),
                T(193, 212, "BRASILIA"), T(213, 220, "70000100"), T(221, 222, "DF"), B(223, 240)});
    // mid counts from 0, so mid(11, 5) is positions 12 to 16: the modality and the three digits
    // after it. Those digits depend on the modality: 031 for 01, 030 for 35 and 31, and 010 for
    // 11.
    EXPECT_EQ(w.Header_Lote(run, Lot{1, 1, "20", "35"}).mid(11, 5), "35030");
    EXPECT_EQ(w.Header_Lote(run, Lot{1, 1, "98", "31"}).mid(11, 5), "31030");
    EXPECT_EQ(w.Header_Lote(run, Lot{1, 1, "22", "11"}).mid(11, 5), "11010");
}

TEST_F(Santander, SegmentsAAndB)
{
    // The en dash and the accents check that the observation goes through the same folding as the
    // names: "– Ação" becomes "- ACAO".
    const Row i = santanderItem(7, 150.25, {{"NOSSO_NUMERO", "123"}, {"OBSERVACAO_PAGFOR", QString::fromUtf8("Pedido 4471 – Ação")}});
    const Lot lot{1, 1, "20", "01"};
    // The item's number is text, left-aligned and padded with blanks, while NOSSO_NUMERO is padded
    // with zeros on the left. The amount is written in hundredths without a separator: 150.25
    // becomes 15025 in 15 positions.
    expectLine(w.Segmento_A(line(i, lot, 1)),
               {T(1, 14, "0330001300001A"), T(15, 17, "000"), T(18, 20, "018"), T(21, 23, "341"), T(24, 28, "01234"),
                B(29, 29), T(30, 41, "000000098765"), T(42, 43, "4"), T(44, 73, "FORNECEDOR UM LTDA"), T(74, 93, "7"),
                T(94, 101, "18032024"), T(102, 104, "BRL"), Z(105, 119), T(120, 134, "000000000015025"),
                T(135, 154, "00000000000000000123"), Z(155, 162), T(163, 177, "000000000015025"),
                T(178, 217, "PEDIDO 4471 - ACAO"), B(218, 229), T(230, 230, "0"), B(231, 240)});
    // The document's value, the time and the bank's code "0183".
    const Row late = santanderItem(7, 150.25, {{"DIAS_ATRASO", 3}, {"MULTA", 2.0}, {"VALOR_MORA", 1.5}});
    // The document's value is the amount paid less its charges: 150.25 - 2.00 - 1.50 = 146.75.
    // Interest and fine then go out in fields of their own, 150 and 200 hundredths. The time is
    // cut to hours and minutes, 1020, where the file header has the seconds too.
    expectLine(w.Segmento_B(line(late, lot, 2)),
               {T(1, 14, "0330001300002B"), B(15, 17), T(18, 18, "2"), {19, 32, kCnpj}, T(33, 62, "RUA JOSE 5"),
                B(63, 82), T(83, 97, "CENTRO"), T(98, 117, "BRASILIA"), T(118, 127, "70123456DF"),
                T(128, 135, "15032024"), T(136, 150, "000000000014675"), Z(151, 180), T(181, 195, "000000000000150"),
                T(196, 210, "000000000000200"), T(211, 214, "1020"), B(215, 225), T(226, 230, "01830"), B(231, 240)});
}

TEST_F(Santander, SegmentI)
{
    const Row i = santanderItem(7, 3300.0, {{"MODALIDADE_PAGAMENTO", "35"}});
    // The company's identification fills 20 positions, and the digits 123456 appear again padded
    // to nine.
    expectLine(w.Segmento_I(line(i, Lot{2, 2, "20", "35"}, 1)),
               {T(1, 14, "0330002300001I"), T(15, 17, "000"), B(18, 32), T(33, 72, "EMPRESA COMERCIO SA"),
                T(73, 112, "OCT identificada"), T(113, 127, "000000000330000"), T(128, 135, "18032024"),
                T(136, 155, "7"), {156, 175, kCompanyId}, T(176, 184, "000123456"), B(185, 240)});
}

TEST_F(Santander, SegmentsJAndJ52)
{
    const Row j = santanderItem(7, 2110.3, {{"MODALIDADE_PAGAMENTO", "30"}, {"FINALIDADE_DOC", "98"},
                                            {"CODIGO_BARRA_BOLETO", "03393170600002110309000123400000004561230101"},
                                            {"RAZAO_SOCIAL_FAVORECIDO", QString::fromUtf8("Química Paraná")},
                                            {"TIPO_PESSOA_PAGADOR", "J"}, {"CNPJ_CPF_PAGADOR", "34.512.976/0001-65"},
                                            {"RAZAO_SOCIAL_PAGADOR", "Olvenza Alimentos"}, {"TIPO_PESSOA_SACADOR", "F"},
                                            {"CNPJ_CPF_SACADOR", "384.756.291-64"}, {"RAZAO_SOCIAL_SACADOR", "Joao"}});
    // The lot carries the same modality and service as the item; both segments are written into it
    // with consecutive numbers.
    const Lot lot{3, 3, "98", "30"};
    // Every name is bank text: accents folded, then upper case.
    expectLine(w.Segmento_J(line(j, lot, 1)),
               {T(1, 14, "0330003300001J"), T(15, 17, "000"), T(18, 61, "03393170600002110309000123400000004561230101"),
                T(62, 91, "QUIMICA PARANA"), T(92, 99, "15032024"), T(100, 114, "000000000211030"), Z(115, 144),
                T(145, 152, "18032024"), T(153, 167, "000000000211030"), T(168, 182, "000000000211030"),
                T(183, 202, "7"), {203, 222, kCompanyId}, B(223, 240)});
    // Each party is one digit for the kind of person and a number padded to 15: J gives 2 and the
    // CNPJ, F gives 1 and the CPF. So 384.756.291-64 becomes 1 followed by 000038475629164.
    expectLine(w.Segmento_J52(line(j, lot, 2)),
               {T(1, 14, "0330003300002J"), B(15, 15), T(16, 19, "0052"), T(20, 35, "2034512976000165"),
                T(36, 75, "OLVENZA ALIMENTOS"), T(76, 91, "2011222333000181"), T(92, 131, "QUIMICA PARANA"),
                T(132, 147, "1000038475629164"), T(148, 187, "JOAO"), B(188, 240)});
}

TEST_F(Santander, SegmentO)
{
    const Row o = santanderItem(7, 456.78, {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "22"},
                                            {"CODIGO_BARRA_BOLETO", "83680000004567801230741852963074185296307418"},
                                            {"NOME_CONTRIBUINTE", QString::fromUtf8("Companhia de Água")}});
    // The bar code goes out as it is stored, 44 digits in positions 18 to 61. The payment date,
    // 18032024, comes after the other date here.
    expectLine(w.Segmento_O(line(o, Lot{4, 4, "22", "11"}, 1)),
               {T(1, 14, "0330004300001O"), T(15, 17, "000"), T(18, 61, "83680000004567801230741852963074185296307418"),
                T(62, 91, "COMPANHIA DE AGUA"), T(92, 99, "15032024"), T(100, 107, "18032024"),
                T(108, 122, "000000000045678"), T(123, 142, "7"), {143, 162, kCompanyId}, B(163, 240)});
    // A bill without a due date goes out with no line, never 00000000.
    Row undated = o;
    // Works on a copy, so the dated bill above is left as it was.
    undated.set("DATA_VENCIMENTO_SEM_FORMATO", QVariant());
    EXPECT_THROW(w.Segmento_O(line(undated, Lot{4, 4, "22", "11"}, 1)), RecordError);
}

TEST_F(Santander, SegmentNForms)
{
    // The first 95 characters are the same in every form below: 17 of control, 20 for the item's
    // number, 20 for the company's identification, 30 for the contributor's name and 8 for the
    // payment date.
    const QString head = "0330004300001N000" + T(18, 37, "7").text + kCompanyId + T(58, 87, "OLVENZA ALIMENTACAO").text +
                         "18032024";
    // The 22 characters of positions 111 to 132: the revenue code padded to six, the contributor's
    // type and the 14 characters of the contributor's number. What follows the modality at 133
    // depends on the form.
    const QString tribute = "2100  0134512976000165";
    // GPS: the charges and interest (3.50 of a late item) go to the other
    // entities; the principal is the gross value.
    const Row gps = santanderItem(7, 4300.0, {{"EXERCICIO", "112026"}, {"DIAS_ATRASO", 3}, {"MULTA", 2.0},
                                             {"VALOR_MORA", 1.5}});
    // Unlike the B segment, which takes the charges off the value, this form leaves the gross
    // 4300.00 in both amounts and writes 2.00 + 1.50 = 3.50 beside it.
    expectLine(n(gps, "17"),
               {{1, 95, head}, T(96, 110, "000000000430000"), {111, 132, tribute}, T(133, 134, "17"),
                T(135, 140, "112026"), T(141, 155, "000000000430000"), T(156, 170, "000000000000350"), Z(171, 185),
                B(186, 240)});
    // DARF: the assessment period is the payment date.
    const Row darf = santanderItem(7, 2150.0, {{"NUMERO_REFERENCIA_TRIBUTO", "123"}});
    // The payment date stands at 135 and the other date, 15032024, only at 205. The reference is
    // padded with zeros to 17 positions.
    expectLine(n(darf, "16"),
               {{1, 95, head}, T(96, 110, "000000000215000"), {111, 132, tribute}, T(133, 134, "16"),
                T(135, 142, "18032024"), T(143, 159, "00000000000000123"), T(160, 174, "000000000215000"), Z(175, 204),
                T(205, 212, "15032024"), B(213, 240)});
    const Row simples = santanderItem(7, 1000.0, {{"VALOR_RECEITA_BRUTA_ACUMULADA", 200000.0}});
    // The percentage is worked out from the amounts: 1000.00 of 200000.00 is 0.50 %, written with
    // two decimals as 0000050. It divides by the accumulated gross revenue, so an item without
    // that value is stopped by the checks below.
    expectLine(n(simples, "18"),
               {{1, 95, head}, T(96, 110, "000000000100000"), {111, 132, tribute}, T(133, 134, "18"),
                T(135, 142, "18032024"), T(143, 157, "000000020000000"), T(158, 164, "0000050"),
                T(165, 179, "000000000100000"), Z(180, 209), B(210, 240)});
    const Row gare = santanderItem(7, 870.0, {{"INSCRICAO_ESTADUAL_TRIBUTO", "110.042.490.114"}, {"EXERCICIO", "112026"},
                                              {"NUMERO_PARCELA_NOTIFICACAO", "1"}, {"MULTA", 1.0}});
    // The state registration loses its dots and fills twelve positions. The instalment is padded
    // to 13, and the fine of 1.00 goes into a field of 14 positions, one less than the principal's
    // 15.
    expectLine(n(gare, "23"),
               {{1, 95, head}, T(96, 110, "000000000087000"), {111, 132, tribute}, T(133, 134, "23"),
                T(135, 142, "15032024"), T(143, 154, "110042490114"), Z(155, 167), T(168, 173, "112026"),
                T(174, 186, "0000000000001"), T(187, 201, "000000000087000"), Z(202, 215), T(216, 229, "00000000000100"),
                B(230, 240)});
    // Vehicles: the plate's letters dropped; 26 withdraws the licence.
    const Row car = santanderItem(7, 145.2, {{"EXERCICIO", "2026"}, {"RENAVAM", "123456789"},
                                             {"UNIDADE_FEDERATIVA", "SP"}, {"CODIGO_MUNICIPIO", "50308"},
                                             {"PLACA", "FRT4B21"}, {"NUMERO_PARCELA_NOTIFICACAO", "3"},
                                             {"NOVO_RENAVAM", "00123456789"}});
    // Positions 135 to 161 join the year, the RENAVAM in nine digits, the state, the town in five
    // and the plate in seven: FRT4B21 keeps 4, 2 and 1 and becomes 0000421. The 5 at 162 does not
    // come from the item, whose instalment is 3. The new RENAVAM is padded from 11 digits to 12.
    expectLine(n(car, "26"),
               {{1, 95, head}, T(96, 110, "000000000014520"), {111, 132, tribute}, T(133, 134, "26"),
                T(135, 161, "2026123456789SP503080000421"), T(162, 163, "51"), T(164, 175, "000123456789"),
                B(176, 240)});
    // 25 takes its payment option from the item; 25 and 27 have no
    // withdrawal option, and their line is 240 characters too.
    EXPECT_EQ(n(car, "25").mid(161, 2), "3 ");
    // The same item, whose instalment is 3, gives 5 here: under 27 the option is fixed, as it is
    // under 26. The blank after it holds the place of the withdrawal option, so the positions that
    // follow do not move.
    EXPECT_EQ(n(car, "27").mid(161, 2), "5 ");
    // A period stored as "11/2026" goes out in each field's form, never with
    // its slash or a cut year.
    auto in = [](Row r) {
        // The row is taken by value, so the items used above keep their own periods.
        r.set("EXERCICIO", "11/2026");
        return r;
    };
    EXPECT_EQ(n(in(gps), "17").mid(134, 6), "112026");
    EXPECT_EQ(n(in(gare), "23").mid(167, 6), "112026");
    // The vehicle form has room for the year alone, so the month is dropped from the front:
    // 11/2026 gives 2026.
    EXPECT_EQ(n(in(car), "26").mid(134, 4), "2026");
}

TEST_F(Santander, AlphanumericCnpjWrittenWhole)
{
    // The letters of the CNPJ the Receita Federal now issues are written as
    // they are (upper case), never dropped into another, invalid number.
    params.set("CNPJ_EMPRESA", "12.ABC.345/01DE-35");
    // mid(18, 14) is positions 19 to 32, right after the type of registration. The header shows
    // the number just set in params, not the one the fixture was built with.
    EXPECT_EQ(w.Header_Arquivo(run).mid(18, 14), "12ABC34501DE35");
    EXPECT_EQ(w.Header_Lote(run, Lot{1, 1, "20", "01"}).mid(18, 14), "12ABC34501DE35");
    Row i = santanderItem(7, 10.0, {{"CNPJ_FAVORECIDO", "12.abc.345/01de-35"},
                                    {"ID_CONTRIBUINTE", "AB.CDE.FGH/IJKL-80"}, {"EXERCICIO", "112026"}});
    EXPECT_EQ(w.Segmento_B(line(i, Lot{1, 1, "20", "01"}, 2)).mid(18, 14), "12ABC34501DE35");
    // The contributor's number takes positions 119 to 132, after the six of the revenue code and
    // the two of the type.
    EXPECT_EQ(n(i, "17").mid(118, 14), "ABCDEFGHIJKL80");
    // A CPF keeps its digits.
    i.set("CNPJ_FAVORECIDO", "123.456.789-09");
    // The eleven digits of the CPF are padded on the left to the 14 positions a CNPJ takes.
    EXPECT_EQ(w.Segmento_B(line(i, Lot{1, 1, "20", "01"}, 2)).mid(18, 14), "00012345678909");
}

TEST_F(Santander, FavouredNameFallsBackToTheSupplier)
{
    // A modality row without a favoured name: the supplier's name goes to
    // the bank; the modality's own name comes first.
    Row credit = santanderItem(7, 10.0, {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()},
                                         {"RAZAO_SOCIAL_FORNECEDOR", QString::fromUtf8("Fornecedor São João")}});
    // The expected text is built by T so that it carries the blanks up to the field's width; mid
    // returns all 30 characters.
    EXPECT_EQ(w.Segmento_A(line(credit, Lot{1, 1, "20", "01"}, 1)).mid(43, 30), T(44, 73, "FORNECEDOR SAO JOAO").text);
    // A name made only of blanks counts as missing, just as a null one does in the credit above.
    const Row title = santanderItem(8, 10.0, {{"MODALIDADE_PAGAMENTO", "30"}, {"RAZAO_SOCIAL_FAVORECIDO", "  "},
                                              {"RAZAO_SOCIAL_FORNECEDOR", "Cedente Ltda"}});
    const Lot lot{3, 3, "98", "30"};
    EXPECT_EQ(w.Segmento_J(line(title, lot, 1)).mid(61, 30), T(62, 91, "CEDENTE LTDA").text);
    EXPECT_EQ(w.Segmento_J52(line(title, lot, 2)).mid(91, 40), T(92, 131, "CEDENTE LTDA").text);
    // The supplier's name is still in the row, so this shows which of the two is preferred.
    credit.set("RAZAO_SOCIAL_FAVORECIDO", "Favorecido Proprio");
    EXPECT_EQ(w.Segmento_A(line(credit, Lot{1, 1, "20", "01"}, 1)).mid(43, 30), T(44, 73, "FAVORECIDO PROPRIO").text);
}

TEST_F(Santander, Trailers)
{
    LotTotals t;
    t.registros_lote = 4;
    t.total_lote = 12.5;
    // The writer puts out the totals it is handed and does not add the lot's own header and
    // trailer: 4 stays 000004. Counting them is left to the run, as the whole-file test shows.
    // 12.5 becomes 1250 hundredths in 18 positions.
    expectLine(w.Trailler_Lote(run, Lot{1, 1, "20", "01"}, t),
               {T(1, 8, "03300015"), B(9, 17), T(18, 23, "000004"), T(24, 41, "000000000000001250"), Z(42, 65),
                B(66, 240)});
    run.counters.qtde_linhas = 9;
    // Positions 18 to 23 hold the number of lots, still zero here, and 24 to 29 the number of
    // lines.
    expectLine(w.Trailler_Arquivo(run), {T(1, 8, "03399999"), B(9, 17), T(18, 29, "000000000009"), B(30, 240)});
}

namespace {
class SantanderChecks : public ::testing::TestWithParam<CheckCase> {};

// Each case gives a name, the columns changed in a valid credit item and the messages expected, in
// order. An empty list of messages means the item must pass. Some cases expect two messages, so
// the checks go on after the first fault.
std::vector<CheckCase> checkCases()
{
    const char* notWritten41 =
        "Modalidade de pagamento 41 não é gerada neste leiaute de arquivo: o item não seria enviado ao banco!";
    // The last two faults are found by field: month 13 cannot be read as MMAAAA, and a line break
    // cannot go into a record. Their messages give the segment, the field and its positions, so
    // the user can find the column to correct.
    return {
        {"complete credit", {}, {}},
        {"credit without favoured or supplier name", {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()}, {"RAZAO_SOCIAL_FORNECEDOR", " "}},
         {"Nome do favorecido não preenchido: informe o favorecido da modalidade ou a razão social do fornecedor!"}},
        {"credit without favoured name: the supplier's",
         {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()}, {"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor"}}, {}},
        {"title without favoured or supplier name", {{"MODALIDADE_PAGAMENTO", "30"}, {"FINALIDADE_DOC", "98"}, {"RAZAO_SOCIAL_FAVORECIDO", QVariant()}},
         {"Nome do favorecido não preenchido: informe o favorecido da modalidade ou a razão social do fornecedor!"}},
        {"title without modality logs both texts", {{"MODALIDADE_PAGAMENTO", QVariant()}},
         {"Modalidade/Lançamento de pagamento inválida ou não preenchida!",
          "Modalidade de pagamento inválida ou não preenchida!"}},
        {"title without purpose", {{"FINALIDADE_DOC", QVariant()}}, {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
        {"transfer without purpose", {{"TIPO", "T"}, {"FINALIDADE_DOC", QVariant()}},
         {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
        {"payment of a bill without its line", {{"MODALIDADE_PAGAMENTO", "13"}},
         {"\"Pagamento\" obriga que seja informado a linha digitável do boleto!",
          "Modalidade de pagamento 13 não é gerada neste leiaute de arquivo: o item não seria enviado ao banco!"}},
        {"ted is not written", {{"MODALIDADE_PAGAMENTO", "41"}}, {notWritten41}},
        {"darf simples without gross revenue", {{"MODALIDADE_PAGAMENTO", "18"}},
         {"DARF Simples sem receita bruta acumulada: o percentual sobre a receita não pode ser calculado!"}},
        {"bill without due date",
         {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "22"},
          {"CODIGO_BARRA_BOLETO", "83680000004567801230741852963074185296307418"}, {"DATA_VENCIMENTO_SEM_FORMATO", QVariant()}},
         {"Data de vencimento do boleto não preenchida: o pagamento não pode ser enviado sem a data!"}},
        {"bill with its due date", {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "22"},
          {"CODIGO_BARRA_BOLETO", "83680000004567801230741852963074185296307418"}}, {}},
        {"gps period that cannot be read", {{"MODALIDADE_PAGAMENTO", "17"}, {"FINALIDADE_DOC", "22"}, {"EXERCICIO", "13/2026"}},
         {"O período do tributo \"13/2026\" não pode ser lido no formato MMAAAA (registro Segmento_N, campo \"competência\", "
          "posições 135 a 140): corrija o exercício do título!"}},
        {"observation with a line break", {{"OBSERVACAO_PAGFOR", "A\nB"}},
         {"O valor do registro Segmento_A, campo \"informação 2\" (posições 178 a 217) contém caractere de controle "
          "(quebra de linha, tabulação ou outro); corrija o cadastro."}},
    };
}
}  // namespace

TEST_P(SantanderChecks, Faults)
{
    // Every case starts from newly built parameters and a credit of 10.00, so no case sees the
    // changes of another.
    expectCheckFaults<SantanderWriter>(GetParam(), santanderParams(), santanderItem(1, 10.0), kPayment, kNow);
}

INSTANTIATE_TEST_SUITE_P(Table, SantanderChecks, ::testing::ValuesIn(checkCases()),
                         [](const auto& info) { return checkCaseName(info); });

TEST(SantanderFile, CreditsAndAnIdentifiedTransfer)
{
    QTemporaryDir dir;
    FakeStore store;
    FakeUi ui;
    Row first = santanderItem(1, 100.0);
    // The batch's total, 100 + 50 + 300, set on the first item alone.
    first.set("VALOR_TOTAL", 450.0);
    store.itemRows = {first, santanderItem(2, 50.0), santanderItem(3, 300.0, {{"MODALIDADE_PAGAMENTO", "35"}})};
    const Row batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42}, {"CODIGO_BANCO", 33}, {"LEIAUTE_PAGFOR", "CNAB 240"},
                                {"DATA_PAGAMENTO", kPayment}, {"NUMERO_PAGAMENTO", 17}});
    // The directory is given with its final slash, as the path in the message below is the two
    // parts joined.
    const Row params = santanderParams({{"DIRETORIO_ARQUIVO_REMESSA", dir.path() + "/"}});
    SantanderWriter w;
    // The clock is passed in as a function. The 1503 in the file's name is its day and month, not
    // those of the payment date, the 18th.
    RemittanceProcedure proc(store, ui, [] { return kNow; });
    // An assertion, because nothing below can be read without the file; on failure it shows the
    // last text given to the user.
    ASSERT_EQ(proc.run(w, batch, params), Outcome::Recorded) << ui.texts().back().toStdString();
    EXPECT_EQ(ui.texts().back(), "Arquivo " + dir.path() + "/PG150300.TXT gerado!");
    QFile f(dir.filePath("PG150300.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    // The file ends with a line feed, so the split leaves an empty piece after the last record.
    lines.removeLast();
    // header; lot 01 (header, A B A B, trailer: 6); lot 35 (header, I,
    // trailer: 3); trailer
    ASSERT_EQ(lines.size(), 11);
    // The 240 positions of the record and one more character that stands before the line feed.
    for (const QByteArray& l : lines) EXPECT_EQ(l.size(), 241);
    // Positions 9 to 14 are the record's number within the lot and the segment's letter. The
    // numbering runs on from one item to the next: 1A, 2B, 3A, 4B.
    EXPECT_EQ(lines[3].mid(8, 6), "00002B");
    EXPECT_EQ(lines[4].mid(8, 6), "00003A");
    // Six records with the lot's header and trailer included, and 100.00 + 50.00 = 150.00; the
    // 300.00 belongs to the other lot.
    EXPECT_EQ(lines[6].mid(17, 24), "000006000000000000015000");
    EXPECT_EQ(lines[9].mid(17, 6), "000003");
    // Two lots and eleven lines, counting the file's own header and this trailer.
    EXPECT_EQ(lines[10].mid(17, 12), "000002000011");
}
