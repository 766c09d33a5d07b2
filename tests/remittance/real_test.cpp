// The Banco Real CNAB 240 writer: golden lines of every record form from the
// bank's layout tables, its checks and a whole file through the run.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "remittance/cnab240/real.h"
#include "tests/remittance/support/checks.h"
#include "tests/remittance/support/fakes.h"
#include "common/golden_lines.h"

using namespace remittance;
using namespace remittance::cnab240;
using namespace remittance::testing;
using namespace testkit::golden;

namespace {

// Pins the text RealWriter produces, column by column, then its checks, then a complete file. The
// fixture tests build a batch, parameters and items, call one record method directly and compare
// the line with a list of fields given by first and last position, counted from 1. The table of
// checks validates one changed item per case, and the last test sends three items through
// RemittanceProcedure and reads the file back. Expected amounts are in cents without a separator,
// and the clock (15 March) differs from the payment date (18 March) so that a mix-up shows.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));
// Differs from the clock's date, so a field that took the wrong one of the two fails.
const QDate kPayment(2024, 3, 18);
const QString kCnpj = "11222333000181";
// Positions 18 to 72 of both headers, 55 characters: the registration type 2, the CNPJ, then 20
// characters with branch 1347, account 5512309 and PG, then the branch as 01347 with its digit 1,
// the account padded to 12 digits and the account digit X9. The last is stored as "x9", so
// upper-casing is covered too.
const QString kCompany = "2" + kCnpj + "13475512309PG       013471000005512309X9";

// The values are deliberately untidy: punctuation in the CNPJ, accents and lower case in the
// texts. The expected lines therefore also prove the cleaning. Entries in `more` are set last and
// replace the defaults.
Row realParams(std::initializer_list<std::pair<const char*, QVariant>> more = {})
{
    Row p = parameterRow({{"CODIGO_BANCO", 356},
                          {"TIPO_INSCRICAO_EMPRESA", "02"},
                          {"CNPJ_EMPRESA", "11.222.333/0001-81"},
                          {"CODIGO_AGENCIA", "1347"},
                          {"DIGITO_AGENCIA", "1"},
                          {"NUMERO_CONTA", "5512309"},
                          {"DIGITO_CONTA", "x9"},
                          {"RAZAO_SOCIAL_EMPRESA", QString::fromUtf8("Empresa Comércio SA")},
                          {"ENDERECO", "Rua A 1"},
                          {"CIDADE", "Brasilia"},
                          {"CEP", "70000"},
                          {"COMPLEMENTO_CEP", "100"},
                          {"UF", "df"}});
    for (const auto& [k, v] : more) p.set(QString::fromLatin1(k), v);
    return p;
}

// Adds to the common credit item the address and tribute columns this layout writes, so one row
// can serve every segment. Entries in `more` are set last and win over these defaults.
Row realItem(qint64 n, double value, std::initializer_list<std::pair<const char*, QVariant>> more = {})
{
    Row i = creditItem(n, value, {{"CODIGO_COMPENSACAO", "018"},
                                  {"ENDERECO_FORNECEDOR", QString::fromUtf8("Rua José 5")},
                                  {"BAIRRO_FORNECEDOR", "Centro"},
                                  {"CIDADE_FORNECEDOR", QString::fromUtf8("Brasília")},
                                  {"CEP_FORNECEDOR", "70.123-456"},
                                  {"UF_FORNECEDOR", "df"},
                                  {"NOME_CONTRIBUINTE", "Olvenza Alimentos"},
                                  {"CODIGO_RECEITA_TRIBUTO", "2089"},
                                  {"TIPO_CONTRIBUINTE", "01"},
                                  {"ID_CONTRIBUINTE", "34.512.976/0001-65"}});
    for (const auto& [k, v] : more) i.set(QString::fromLatin1(k), v);
    return i;
}

class Real : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so `run` has to stay below batch,
    // params, store and ui, which it is constructed from. Tests that change params afterwards
    // expect the headers to show the change.
    Real()
        : batch(batchRow({{"SEQUENCIAL_PAGAMENTO", 42}, {"CODIGO_BANCO", 356}, {"DATA_PAGAMENTO", kPayment},
                          {"NUMERO_PAGAMENTO", 17}})),
          params(realParams()),
          run(batch, params, store, ui, kNow)
    {
    }
    // Writes segment N as the first record of lot 3 with purpose 22; the start shared by the
    // expected lines depends on these fixed numbers.
    QString n(const Row& item, const char* modality)
    {
        const Lot lot{3, 3, "22", modality};
        const ItemAmounts a = w.amounts(run, item);
        return w.Segmento_N(Line{run, lot, item, 1, a});
    }
    // Keeps the amounts in the fixture, so they outlive this call even if Line merely refers to
    // them. The next call overwrites them: use a Line at once, in the same expression, which also
    // keeps a temporary Lot or Row alive long enough.
    Line line(const Row& item, const Lot& lot, int seq)
    {
        amounts = w.amounts(run, item);
        return Line{run, lot, item, seq, amounts};
    }
    Row batch, params;
    FakeStore store;
    FakeUi ui;
    RunContext run;
    RealWriter w;
    ItemAmounts amounts;
};

}  // namespace

TEST_F(Real, Headers)
{
    // Date and time come from the run's clock, 15032024 and 102030, not from the payment date. The
    // number at 158 is the batch's NUMERO_PAGAMENTO, 17, padded to six digits.
    expectLine(w.Header_Arquivo(run),
               {T(1, 8, "35600000"), B(9, 17), {18, 72, kCompany}, T(73, 102, "EMPRESA COMERCIO SA"),
                T(103, 132, "ABN AMRO REAL S.A."), B(133, 142), T(143, 143, "1"), T(144, 151, "15032024"),
                T(152, 157, "102030"), T(158, 163, "000017"), T(164, 171, "04000000"), B(172, 240)});
    // The start reads as bank 356, lot 0001, record type 1 and operation C. Purpose 20 and
    // modality 01 follow at 10 to 13, and the postcode joins its two stored parts, 70000 and 100.
    expectLine(w.Header_Lote(run, Lot{1, 1, "20", "01"}),
               {T(1, 9, "35600011C"), T(10, 13, "2001"), T(14, 16, "030"), B(17, 17), {18, 72, kCompany},
                T(73, 102, "EMPRESA COMERCIO SA"), B(103, 142), T(143, 172, "RUA A 1"), B(173, 192),
                T(193, 212, "BRASILIA"), T(213, 220, "70000100"), T(221, 222, "DF"), B(223, 240)});
    // Version 010 for bills and tributes, and for 20 although it writes A and B.
    for (const char* m : {"11", "16", "20", "22", "27"}) EXPECT_EQ(w.Header_Lote(run, Lot{1, 1, "20", m}).mid(13, 3), "010") << m;
    for (const char* m : {"01", "21", "30"}) EXPECT_EQ(w.Header_Lote(run, Lot{1, 1, "20", m}).mid(13, 3), "030") << m;
}

TEST_F(Real, SegmentsAAndB)
{
    // Late by three days without expenses (fine and interest, 3.50) and a
    // 10 % discount still valid with no rebate (taken as the rebate, 20.00):
    // the document's value is 200.00 - 3.50 + 20.00.
    const Row i = realItem(7, 200.0, {{"DIAS_ATRASO", 3}, {"MULTA", 2.0}, {"VALOR_MORA", 1.5}, {"DESCONTO", 10.0},
                                      {"TIPO_DESCONTO", "P"}, {"DATA_DESCONTO1", QDate(2024, 3, 20)}});
    const Lot lot{1, 1, "20", "01"};
    // The amount at 120 to 134 is 200.00 - 3.50 + 20.00 = 216.50, written as 21650 cents. The
    // positions after it that could hold another amount stay zero.
    expectLine(w.Segmento_A(line(i, lot, 1)),
               {T(1, 14, "3560001300001A"), T(15, 17, "000"), T(18, 20, "018"), T(21, 23, "341"), T(24, 28, "01234"),
                T(29, 29, "5"), T(30, 41, "000000098765"), T(42, 43, "4"), T(44, 73, "FORNECEDOR UM LTDA"),
                T(74, 93, "7"), T(94, 101, "15032024"), T(102, 104, "BRL"), Z(105, 119),
                T(120, 134, "000000000021650"), B(135, 154), Z(155, 177), B(178, 229), T(230, 230, "0"), B(231, 240)});
    // The parts that make up segment A's amount are listed one by one: 20.00 at 166, the interest
    // of 1.50 at 181 and the fine of 2.00 at 196. The postcode loses its punctuation and is
    // followed directly by the state.
    expectLine(w.Segmento_B(line(i, lot, 2)),
               {T(1, 14, "3560001300002B"), B(15, 17), T(18, 18, "2"), {19, 32, kCnpj}, T(33, 62, "RUA JOSE 5"),
                B(63, 82), T(83, 97, "CENTRO"), T(98, 117, "BRASILIA"), T(118, 127, "70123456DF"), Z(128, 165),
                T(166, 180, "000000000002000"), T(181, 195, "000000000000150"), T(196, 210, "000000000000200"),
                B(211, 225), T(226, 226, "0"), B(227, 240)});
    // With a rebate the same discount is added to it: 5.00 + 20.00.
    const Row rebate = realItem(8, 200.0, {{"ABATIMENTO", 5.0}, {"DESCONTO", 10.0}, {"TIPO_DESCONTO", "P"},
                                           {"DATA_DESCONTO1", QDate(2024, 3, 20)}});
    EXPECT_EQ(w.amounts(run, rebate).descontos, 25.0);
}

TEST_F(Real, SegmentJRebuildsTheBarCode)
{
    // No document amount: the code comes from the due date (7 October 2007,
    // factor 3652) and the gross value, with its check digit recomputed; the
    // payment amount is the gross value.
    const Row j = realItem(7, 100.0, {{"MODALIDADE_PAGAMENTO", "31"}, {"FINALIDADE_DOC", "98"},
                                      {"CODIGO_BANCO_FORNECEDOR", 237}, {"VALOR_DOCUMENTO", 0.0},
                                      {"CAMPO_LIVRE", "2856090000034101900988120"}, {"NOSSO_NUMERO", "00000341019"},
                                      {"DATA_VENCIMENTO_SEM_FORMATO", QDate(2007, 10, 7)}});
    // The code reads 237, 9, check digit 1, factor 3652, 0000010000 and the 25 characters of the
    // free field. The factor is the number of days from 7 October 1997 to the due date. The digit
    // follows from the other 43: weighted 2 to 9 from the right they sum to 660, a multiple of 11,
    // which gives 1.
    expectLine(w.Segmento_J(line(j, Lot{2, 2, "98", "31"}, 1)),
               {T(1, 14, "3560002300001J"), T(15, 17, "000"), T(18, 61, "23791365200000100002856090000034101900988120"),
                T(62, 91, "FORNECEDOR UM LTDA"), T(92, 99, "07102007"), T(100, 114, "000000000010000"), Z(115, 144),
                T(145, 152, "18032024"), T(153, 167, "000000000010000"), Z(168, 182), T(183, 202, "7"),
                T(203, 222, "00000341019"), B(223, 240)});
    // With the document's amount the code is its parts as stored.
    const Row parts = realItem(8, 960.4, {{"CODIGO_BANCO_FORNECEDOR", 356}, {"VALOR_DOCUMENTO", 960.4},
                                          {"DIGITO_CODIGO_BARRA", "9"}, {"FATOR_VENCIMENTO", "1706"},
                                          {"CAMPO_LIVRE", "0001234500000001234567890"}});
    const QString l = w.Segmento_J(line(parts, Lot{2, 2, "98", "30"}, 2));
    // Stored parts in order: bank 356, currency 9, check digit 9, factor 1706, 0000096040 for
    // 960.40 and the free field. Here the digit and the factor are copied, not computed.
    EXPECT_EQ(l.mid(17, 44), "35699170600000960400001234500000001234567890");
    EXPECT_EQ(l.mid(152, 15), "000000000096040");
    // The free field is bank text in either form: plain upper-case ASCII.
    for (double documento : {0.0, 960.4}) {
        // Zero takes the rebuilt form and 960.40 the stored one, so both branches are held to the
        // same cleaning.
        const Row folded = realItem(9, 960.4, {{"VALOR_DOCUMENTO", documento}, {"DIGITO_CODIGO_BARRA", "9"},
                                               {"FATOR_VENCIMENTO", "1706"}, {"CAMPO_LIVRE", QString::fromUtf8("Müller–1")}});
        // The free field starts at 37, after the 19 characters of bank, currency, digit, factor
        // and amount that begin at 18. The umlaut loses its mark, the long dash becomes a hyphen
        // and blanks fill the 25 positions, so a short field cannot shift what follows.
        EXPECT_EQ(w.Segmento_J(line(folded, Lot{2, 2, "98", "30"}, 3)).mid(36, 25), T(37, 61, "MULLER-1").text)
            << documento;
    }
}

TEST_F(Real, SegmentsOAndW)
{
    const Row o = realItem(7, 456.78, {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "22"},
                                       {"CODIGO_BARRA_BOLETO", "83680000004567801230741852963074185296307418"},
                                       {"RAZAO_SOCIAL_FAVORECIDO", QString::fromUtf8("Cia de Água")},
                                       {"NOSSO_NUMERO", "7418529630"}, {"PAGAMENTO_FGTS", 1},
                                       {"CODIGO_RECEITA_TRIBUTO", "0115"}, {"ID_FGTS", "1234567890123456"},
                                       {"NUMERO_LACRE_CONECT_SOCIAL", "123456789"}, {"DIGITO_LACRE_CONECT_SOCIAL", "07"}});
    const Lot lot{2, 2, "22", "11"};
    // Due date and payment date stand side by side at 92 and 100; here they differ, so swapped
    // fields would fail.
    expectLine(w.Segmento_O(line(o, lot, 1)),
               {T(1, 14, "3560002300001O"), T(15, 17, "000"), T(18, 61, "83680000004567801230741852963074185296307418"),
                T(62, 91, "CIA DE AGUA"), T(92, 99, "15032024"), T(100, 107, "18032024"), T(108, 122, "000000000045678"),
                T(123, 142, "7"), T(143, 162, "7418529630"), B(163, 240)});
    // A bill without a due date goes out with no line, never 00000000.
    Row undated = o;
    // Changes a copy, because `o` is still needed complete for segment W.
    undated.set("DATA_VENCIMENTO_SEM_FORMATO", QVariant());
    EXPECT_THROW(w.Segmento_O(line(undated, lot, 1)), RecordError);
    // The seal number and its two-digit check, 123456789 and 07, are written as one field of 11
    // digits. The contributor's CNPJ goes out without punctuation.
    expectLine(w.Segmento_W(line(o, lot, 2)),
               {T(1, 16, "3560002300002W11"), B(17, 176), T(177, 178, "01"), T(179, 184, "0115"), T(185, 186, "01"),
                T(187, 200, "34512976000165"), T(201, 216, "1234567890123456"), T(217, 227, "12345678907"), B(228, 240)});
}

TEST_F(Real, SegmentNForms)
{
    // Positions 1 to 95, the same in each form of segment N: lot 0003, record 00001, the item's
    // number, 20 blanks, the contributor and the payment date. The forms differ from 96 on.
    const QString head = "3560003300001N000" + T(18, 37, "7").text + QString(20, u' ') + T(58, 87, "OLVENZA ALIMENTOS").text +
                         "18032024";
    // Positions 111 to 132: the revenue code padded to six, the contributor type 01 and the 14
    // characters of the CNPJ.
    const QString tribute = "2089  0134512976000165";
    const Row darf = realItem(7, 2150.0, {{"EXERCICIO", "20261130"}, {"NUMERO_REFERENCIA_TRIBUTO", "123"},
                                          {"MULTA", 1.0}, {"VALOR_MORA", 2.0}});
    // The period is stored as year, month, day and written as day, month, year: 20261130 becomes
    // 30112026. Fine and interest, 1.00 and 2.00, have fields of their own and do not change the
    // 2150.00 in either amount.
    expectLine(n(darf, "16"),
               {{1, 95, head}, T(96, 110, "000000000215000"), {111, 132, tribute}, T(133, 134, "16"),
                T(135, 142, "30112026"), T(143, 159, "00000000000000123"), T(160, 174, "000000000215000"),
                T(175, 189, "000000000000100"), T(190, 204, "000000000000200"), T(205, 212, "15032024"), B(213, 240)});
    // GPS: the document's value less its expenses; the additions go to the
    // other entities.
    const Row gps = realItem(7, 2150.0, {{"EXERCICIO", "112026"}, {"DESPESAS", 10.0}});
    // 2150.00 - 10.00 = 2140.00 is written both as the payment and as the tribute's value; the
    // 10.00 subtracted appears at 156.
    expectLine(n(gps, "17"),
               {{1, 95, head}, T(96, 110, "000000000214000"), {111, 132, tribute}, T(133, 134, "17"),
                T(135, 140, "112026"), T(141, 155, "000000000214000"), T(156, 170, "000000000001000"), Z(171, 185),
                B(186, 240)});
    const Row simples = realItem(7, 1234.56, {{"EXERCICIO", "20261130"}, {"VALOR_RECEITA_BRUTA_ACUMULADA", 100000.0}});
    // The percentage at 158 is the payment over the accumulated gross revenue: 1234.56 / 100000.00
    // is 1.23 %, written 0000123 with two decimals. A revenue of zero would leave nothing to
    // divide by, which is why the checks refuse it.
    expectLine(n(simples, "18"),
               {{1, 95, head}, T(96, 110, "000000000123456"), {111, 132, tribute}, T(133, 134, "18"),
                T(135, 142, "30112026"), T(143, 157, "000000010000000"), T(158, 164, "0000123"),
                T(165, 179, "000000000123456"), Z(180, 209), B(210, 240)});
    const Row gare = realItem(7, 870.0, {{"INSCRICAO_ESTADUAL_TRIBUTO", "110.042.490.114"}, {"CODIGO_DIVIDA_ATIVA", "0"},
                                         {"EXERCICIO", "112026"}, {"NUMERO_PARCELA_NOTIFICACAO", "1"}, {"VALOR_MORA", 1.0}});
    // The state registration loses its dots, the period stays as month and year at 168, and the
    // instalment number 1 is padded to 13 digits. The interest of 1.00 has its own field at 202
    // and leaves the 870.00 alone.
    expectLine(n(gare, "22"),
               {{1, 95, head}, T(96, 110, "000000000087000"), {111, 132, tribute}, T(133, 134, "22"),
                T(135, 142, "15032024"), T(143, 154, "110042490114"), Z(155, 167), T(168, 173, "112026"),
                T(174, 186, "0000000000001"), T(187, 201, "000000000087000"), T(202, 215, "00000000000100"),
                Z(216, 229), B(230, 240)});
    const Row car = realItem(7, 145.2, {{"EXERCICIO", "2026"}, {"RENAVAM", "123456789"}, {"UNIDADE_FEDERATIVA", "SP"},
                                        {"CODIGO_MUNICIPIO", "50308"}, {"PLACA", "FRT4B21"},
                                        {"NUMERO_PARCELA_NOTIFICACAO", "1"}});
    // The 27 characters from 135 are the year, the RENAVAM, the state, the municipality and the
    // plate. The plate's field is numeric: FRT4B21 keeps 4, 2 and 1 and becomes 0000421.
    expectLine(n(car, "26"),
               {{1, 95, head}, T(96, 110, "000000000014520"), {111, 132, tribute}, T(133, 134, "26"),
                T(135, 161, "2026123456789SP503080000421"), T(162, 163, "11"), B(164, 240)});
    // Modality 25 shares this form with 26 but leaves the second of the two last positions blank.
    EXPECT_EQ(n(car, "25").mid(161, 2), "1 ");
    // A period stored as "11/2026" goes out in each field's form, never with
    // its slash or a cut year.
    auto in = [](Row r) {
        r.set("EXERCICIO", "11/2026");
        return r;
    };
    EXPECT_EQ(n(in(gps), "17").mid(134, 6), "112026");
    // A full date needs a day that "11/2026" does not have; the month's last day, 30 November, is
    // used. The forms below it take month and year, or the year by itself.
    EXPECT_EQ(n(in(darf), "16").mid(134, 8), "30112026");
    EXPECT_EQ(n(in(simples), "18").mid(134, 8), "30112026");
    EXPECT_EQ(n(in(gare), "22").mid(167, 6), "112026");
    EXPECT_EQ(n(in(car), "26").mid(134, 4), "2026");
}

TEST_F(Real, AlphanumericCnpjWrittenWhole)
{
    // The letters of the CNPJ the Receita Federal now issues are written as
    // they are (upper case), never dropped into another, invalid number.
    params.set("CNPJ_EMPRESA", "12.ABC.345/01DE-35");
    EXPECT_EQ(w.Header_Arquivo(run).mid(18, 14), "12ABC34501DE35");
    EXPECT_EQ(w.Header_Lote(run, Lot{1, 1, "20", "01"}).mid(18, 14), "12ABC34501DE35");
    Row i = realItem(7, 10.0, {{"CNPJ_FAVORECIDO", "12.abc.345/01de-35"}, {"ID_CONTRIBUINTE", "AB.CDE.FGH/IJKL-80"},
                               {"EXERCICIO", "112026"}});
    EXPECT_EQ(w.Segmento_B(line(i, Lot{1, 1, "20", "01"}, 2)).mid(18, 14), "12ABC34501DE35");
    EXPECT_EQ(n(i, "17").mid(118, 14), "ABCDEFGHIJKL80");
    EXPECT_EQ(w.Segmento_W(line(i, Lot{2, 2, "22", "11"}, 2)).mid(186, 14), "ABCDEFGHIJKL80");
    // A CPF keeps its digits.
    i.set("CNPJ_FAVORECIDO", "123.456.789-09");
    // A CPF has 11 digits in a field of 14, so three zeros are put in front.
    EXPECT_EQ(w.Segmento_B(line(i, Lot{1, 1, "20", "01"}, 2)).mid(18, 14), "00012345678909");
}

TEST_F(Real, FavouredNameFallsBackToTheSupplier)
{
    // A modality row without a favoured name: the supplier's name goes to
    // the bank; the modality's own name comes first.
    Row credit = realItem(7, 10.0, {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()},
                                    {"RAZAO_SOCIAL_FORNECEDOR", QString::fromUtf8("Fornecedor São João")}});
    EXPECT_EQ(w.Segmento_A(line(credit, Lot{1, 1, "20", "01"}, 1)).mid(43, 30), T(44, 73, "FORNECEDOR SAO JOAO").text);
    const Row title = realItem(8, 10.0, {{"MODALIDADE_PAGAMENTO", "30"}, {"RAZAO_SOCIAL_FAVORECIDO", "  "},
                                         {"RAZAO_SOCIAL_FORNECEDOR", "Cedente Ltda"}, {"CAMPO_LIVRE", "1"}});
    EXPECT_EQ(w.Segmento_J(line(title, Lot{2, 2, "98", "30"}, 1)).mid(61, 30), T(62, 91, "CEDENTE LTDA").text);
    // With both names present the favoured one must win, so the fallback cannot take over.
    credit.set("RAZAO_SOCIAL_FAVORECIDO", "Favorecido Proprio");
    EXPECT_EQ(w.Segmento_A(line(credit, Lot{1, 1, "20", "01"}, 1)).mid(43, 30), T(44, 73, "FAVORECIDO PROPRIO").text);
}

TEST_F(Real, Trailers)
{
    LotTotals t;
    t.registros_lote = 6;
    t.total_lote = 216.5;
    // The count of 6 goes to 18 to 23 and the total of 216.50 to 24 to 41 as 21650 cents in 18
    // digits.
    expectLine(w.Trailler_Lote(run, Lot{1, 1, "20", "01"}, t),
               {T(1, 8, "35600015"), B(9, 17), T(18, 23, "000006"), T(24, 41, "000000000000021650"), Z(42, 65),
                B(66, 240)});
    run.counters.qtde_linhas = 8;
    // Six digits for the lots, still 000000 as none was opened in this run, then six for the
    // lines. The counter is written as it stands, without adding the trailer itself.
    expectLine(w.Trailler_Arquivo(run),
               {T(1, 8, "35699999"), B(9, 17), T(18, 29, "000000000008"), T(30, 35, "000000"), B(36, 240)});
}

namespace {
class RealChecks : public ::testing::TestWithParam<CheckCase> {};

// Each case has a name, the columns changed on a complete credit and the messages expected; an
// empty list means that no fault may be logged. Pairs that differ in one value, such as a bill
// with and without its due date, show that this value alone causes the fault.
std::vector<CheckCase> checkCases()
{
    return {
        {"complete credit", {}, {}},
        {"credit without favoured or supplier name", {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()}, {"RAZAO_SOCIAL_FORNECEDOR", " "}},
         {"Nome do favorecido não preenchido: informe o favorecido da modalidade ou a razão social do fornecedor!"}},
        {"credit without favoured name: the supplier's",
         {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()}, {"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor"}}, {}},
        {"title without favoured or supplier name", {{"MODALIDADE_PAGAMENTO", "30"}, {"RAZAO_SOCIAL_FAVORECIDO", QVariant()}},
         {"Nome do favorecido não preenchido: informe o favorecido da modalidade ou a razão social do fornecedor!"}},
        {"no modality", {{"MODALIDADE_PAGAMENTO", QVariant()}},
         {"Modalidade/Lançamento de pagamento inválida ou não preenchida!"}},
        {"modality 19 has no tribute form", {{"MODALIDADE_PAGAMENTO", "19"}},
         {"Modalidade de pagamento 19 não é gerada neste leiaute de arquivo: o item não seria enviado ao banco!"}},
        {"pix is not written", {{"MODALIDADE_PAGAMENTO", "47"}},
         {"Modalidade de pagamento 47 não é gerada neste leiaute de arquivo: o item não seria enviado ao banco!"}},
        {"darf simples without gross revenue", {{"MODALIDADE_PAGAMENTO", "18"}, {"EXERCICIO", "20261130"}},
         {"DARF Simples sem receita bruta acumulada: o percentual sobre a receita não pode ser calculado!"}},
        {"title without check digit", {{"MODALIDADE_PAGAMENTO", "30"}, {"VALOR_DOCUMENTO", 10.0}, {"FATOR_VENCIMENTO", "1"}},
         {"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"}},
        {"no purpose", {{"FINALIDADE_DOC", QVariant()}}, {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
        {"bill without due date",
         {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "22"},
          {"CODIGO_BARRA_BOLETO", "83680000004567801230741852963074185296307418"}, {"DATA_VENCIMENTO_SEM_FORMATO", QVariant()}},
         {"Data de vencimento do boleto não preenchida: o pagamento não pode ser enviado sem a data!"}},
        {"bill with its due date", {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "22"},
          {"CODIGO_BARRA_BOLETO", "83680000004567801230741852963074185296307418"}}, {}},
        {"gps period that cannot be read", {{"MODALIDADE_PAGAMENTO", "17"}, {"FINALIDADE_DOC", "22"}, {"EXERCICIO", "13/2026"}},
         {"O período do tributo \"13/2026\" não pode ser lido no formato MMAAAA (registro Segmento_N, campo \"competência\", "
          "posições 135 a 140): corrija o exercício do título!"}},
    };
}
}  // namespace

TEST_P(RealChecks, Faults)
{
    // The case's changes are applied to a credit of 10.00 without faults of its own, so a message
    // that turns up comes from the change.
    expectCheckFaults<RealWriter>(GetParam(), realParams(), realItem(1, 10.0), kPayment, kNow);
}

INSTANTIATE_TEST_SUITE_P(Table, RealChecks, ::testing::ValuesIn(checkCases()),
                         [](const auto& info) { return checkCaseName(info); });

TEST(RealFile, TwoCreditsAndAnFgtsBill)
{
    QTemporaryDir dir;
    FakeStore store;
    FakeUi ui;
    Row first = realItem(1, 100.0);
    // The sum of the three items: 100.00 + 23.45 + 50.00.
    first.set("VALOR_TOTAL", 173.45);
    store.itemRows = {first, realItem(2, 23.45),
                      realItem(3, 50.0, {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "22"},
                                         {"CODIGO_BARRA_BOLETO", "85650000012809001790000000123456789012345678"},
                                         {"PAGAMENTO_FGTS", 1}})};
    const Row batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42}, {"CODIGO_BANCO", 356}, {"LEIAUTE_PAGFOR", "CNAB 240"},
                                {"DATA_PAGAMENTO", kPayment}, {"NUMERO_PAGAMENTO", 17}});
    const Row params = realParams({{"DIRETORIO_ARQUIVO_REMESSA", dir.path() + "/"}});
    RealWriter w;
    RemittanceProcedure proc(store, ui, [] { return kNow; });
    ASSERT_EQ(proc.run(w, batch, params), Outcome::Recorded) << ui.texts().back().toStdString();
    QFile f(dir.filePath("PG150300.REM"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    // The file ends with a line feed, so splitting leaves an empty piece at the end that is not a
    // record.
    lines.removeLast();
    // header, lot 1 (header, A B A B, trailer), lot 2 (header, O W, trailer), trailer
    ASSERT_EQ(lines.size(), 12);
    // 240 characters plus the CR, which stays because the split is at LF.
    for (const QByteArray& l : lines) EXPECT_EQ(l.size(), 241);
    // The first lot's trailer counts itself and its header along with the four segments.
    EXPECT_EQ(lines[6].mid(17, 6), "000006");
    // Record numbers start again at 00001 in the second lot, and W, written because the bill pays
    // FGTS, continues with 00002.
    EXPECT_EQ(lines[8].mid(8, 6), "00001O");
    EXPECT_EQ(lines[9].mid(8, 6), "00002W");
    // Two lots and 12 lines: the file's header and trailer are included, so the trailer must be
    // counted before its text is made.
    EXPECT_EQ(lines[11].mid(17, 12), "000002000012");
}
