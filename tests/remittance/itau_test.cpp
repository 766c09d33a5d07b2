// The Itaú CNAB 240 writer: a golden line of each of its own record forms
// (positions -> expected text), the item amounts, its checks, and whole files
// that pass the file check.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "remittance/cnab240/itau.h"
#include "remittance/core/lot_loop.h"
#include "common/golden_lines.h"
#include "tests/remittance/support/checks.h"
#include "tests/remittance/support/fakes.h"

using namespace remittance;
using namespace remittance::cnab240;
using namespace remittance::testing;
using namespace testkit::golden;

namespace {

// The fixed clock. The file header must print it as 15032024 at positions 144 to 151 and as 102030
// at 152 to 157, so changing it changes the golden lines below.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));
// Three days after kNow, so a payment date written as 18032024 can't be confused with the day the
// file is made.
const QDate kPayment(2024, 3, 18);
// Bare digits on purpose: the parameters and several items hold the same number as
// 11.222.333/0001-81, and the lines must carry it without punctuation.
const QString kCnpj = "11222333000181";

// Holds one batch, one company and one writer, so that a test can ask for a single record line
// without running the whole remittance. Tests vary the item or the lot and leave the rest alone.
// HeaderArquivo also changes params after the run context is built, and the next line written
// shows the change.
class Itau : public ::testing::Test {
protected:
    Itau()
        : batch(batchRow({{"SEQUENCIAL_PAGAMENTO", 42},
                          {"CODIGO_BANCO", 341},
                          {"LEIAUTE_PAGFOR", "CNAB 240"},
                          {"DATA_PAGAMENTO", kPayment},
                          {"NUMERO_PAGAMENTO", 17}})),
          params(parameterRow({{"CODIGO_BANCO", 341},
                               {"TIPO_INSCRICAO_EMPRESA", "02"},
                               {"CNPJ_EMPRESA", "11.222.333/0001-81"},
                               {"CODIGO_AGENCIA", "3001"},
                               {"NUMERO_CONTA", "123456"},
                               {"DIGITO_CONTA", "x"},
                               {"RAZAO_SOCIAL_EMPRESA", "Empresa Demo SA"},
                               {"ENDERECO", "Rua das Flores 100"},
                               {"CIDADE", "Campinas"},
                               {"CEP", "13010"},
                               {"COMPLEMENTO_CEP", "100"},
                               {"UF", "sp"}})),
          run(batch, params, store, ui, kNow)
    {
    }
    // Builds the argument of the Segmento_ methods the way the tests need it: the item amounts
    // come from the writer itself, so its discount and surcharge rules are part of what the golden
    // lines prove. Each test consumes the Line inside the expression that creates it, while a
    // temporary item or lot passed in is still alive.
    Line line(const Row& item, const Lot& lot, int seq)
    {
        amounts = w.amounts(run, item);
        return Line{run, lot, item, seq, amounts};
    }
    // Item number 7 worth 150.25, which explains the 7 and the 15025 (cents) in the expected
    // lines. Values in more are set last, so they win over the defaults: CODIGO_BANCO_FORNECEDOR
    // is 1 here, and the bar code test turns it into 237.
    static Row item(const char* modality, std::initializer_list<std::pair<const char*, QVariant>> more = {})
    {
        Row r = creditItem(7, 150.25, {{"MODALIDADE_PAGAMENTO", modality},
                                       {"CODIGO_BANCO_FORNECEDOR", 1},
                                       {"DATA_PAGAMENTO_SEM_FORMATO", kPayment},
                                       {"ENDERECO_FORNECEDOR", "Av. Brasil 9"},
                                       {"BAIRRO_FORNECEDOR", "Centro"},
                                       {"CIDADE_FORNECEDOR", "Santos"},
                                       {"CEP_FORNECEDOR", "11010-000"},
                                       {"UF_FORNECEDOR", "sp"},
                                       {"EMAIL_FORNECEDOR", "contas@fornecedor.com"}});
        for (const auto& [k, v] : more) r.set(QString::fromLatin1(k), v);
        return r;
    }
    // The first number is the one printed at positions 4 to 7. The modality given here is separate
    // from the item's own MODALIDADE_PAGAMENTO, and some tests make the two differ deliberately.
    static Lot lot(const char* modality, const char* purpose = "20") { return Lot{1, 1, purpose, modality}; }

    // Order matters from here to run: members are built in declaration order, and run is
    // constructed from batch, params, store and ui, so it must stay below them.
    Row batch, params;
    FakeStore store;
    FakeUi ui;
    RunContext run;
    ItauWriter w;
    // Kept in the fixture rather than as a local of line(), so the amounts outlive that call. The
    // next call to line() overwrites them.
    ItemAmounts amounts;
};

}  // namespace

// The expected pieces cover positions 1 to 240 without a gap, so a field that moves by one
// position shows up. An absent account digit must come out as 0, not as a blank.
TEST_F(Itau, HeaderArquivo)
{
    params.set("DIGITO_CONTA", QVariant());
    expectLine(w.Header_Arquivo(run),
               {T(1, 3, "341"), T(4, 7, "0000"), T(8, 8, "0"), B(9, 14), T(15, 17, "080"), T(18, 18, "2"),
                {19, 32, kCnpj}, B(33, 52), T(53, 57, "03001"), B(58, 58), T(59, 70, "000000123456"), B(71, 71),
                T(72, 72, "0"), T(73, 102, "EMPRESA DEMO SA"), T(103, 132, "BANCO ITAU SA"), B(133, 142),
                T(143, 143, "1"), T(144, 151, "15032024"), T(152, 157, "102030"), Z(158, 166), Z(167, 171),
                B(172, 240)});
    params.set("DIGITO_CONTA", "x");
    // Golden positions count from 1, but mid() counts from 0, so mid(71, 1) reads position 72. The
    // digit is stored as a lower-case x and must be written in upper case.
    EXPECT_EQ(w.Header_Arquivo(run).mid(71, 1), "X");
}

TEST_F(Itau, HeaderLote)
{
    // The two numbers differ so that the line proves which one it prints: 2 appears as 0002 at
    // positions 4 to 7, and 3 appears nowhere as a lot number.
    expectLine(w.Header_Lote(run, Lot{2, 3, "20", "41"}),
               {T(1, 3, "341"), T(4, 7, "0002"), T(8, 8, "1"), T(9, 9, "C"), T(10, 11, "20"), T(12, 13, "41"),
                T(14, 16, "040"), B(17, 17), T(18, 18, "2"), {19, 32, kCnpj}, B(33, 52), T(53, 57, "03001"),
                B(58, 58), T(59, 70, "000000123456"), B(71, 71), T(72, 72, "X"), T(73, 102, "EMPRESA DEMO SA"),
                B(103, 142), T(143, 172, "RUA DAS FLORES 100"), Z(173, 177), B(178, 192), T(193, 212, "CAMPINAS"),
                T(213, 217, "13010"), T(218, 220, "100"), T(221, 222, "SP"), B(223, 240)});
}

TEST_F(Itau, SegmentoAOtherBank)
{
    // The blanks around the digit must be trimmed: it is expected as one character at position 43
    // with 42 left blank. Untrimmed, it would count as more than one character and disturb the
    // pair layout checked at the end of this test.
    const Row i = item("41", {{"DIGITO_CONTA_CORRENTE", " 4 "}});
    expectLine(w.Segmento_A(line(i, lot("41"), 1)),
               {T(1, 13, "3410001300001"), T(14, 14, "A"), T(15, 17, "000"), T(18, 20, "000"), T(21, 23, "001"),
                T(24, 28, "01234"), B(29, 29), T(30, 41, "000000098765"), B(42, 42), T(43, 43, "4"),
                T(44, 73, "FORNECEDOR UM LTDA"), T(74, 93, "7"), T(94, 101, "18032024"), T(102, 104, "009"),
                Z(105, 119), T(120, 134, "000000000015025"), B(135, 154), Z(155, 177), B(178, 197), Z(198, 203),
                {204, 217, kCnpj}, B(218, 229), T(230, 230, "0"), B(231, 240)});
    // A two-character digit goes as agency/account digit pair.
    EXPECT_EQ(w.Segmento_A(line(item("41", {{"DIGITO_CONTA_CORRENTE", "4X"}}), lot("41"), 1)).mid(41, 2), "4X");
}

// When the payee's bank is 341, positions 24 to 43 hold five digits of agency, a blank, twelve of
// account, a blank and one digit. For modalities 02 and 10 the account and its digit become zeros,
// though the item has an account; 01 writes 98765 and 4. The bank code is given as text here and
// as a number in item(), and both forms must work.
TEST_F(Itau, SegmentoAItauAccountPacking)
{
    struct Case {
        const char* modality;
        const char* expected;   // positions 24-43
    };
    for (const Case& c : {Case{"02", "01234 000000000000 0"}, Case{"10", "01234 000000000000 0"},
                          Case{"01", "01234 000000098765 4"}}) {
        const Row i = item(c.modality, {{"CODIGO_BANCO_FORNECEDOR", "341"}, {"CODIGO_AGENCIA_FORNECEDOR", "1234"}});
        const QString a = w.Segmento_A(line(i, lot(c.modality), 1));
        ASSERT_EQ(a.size(), 240);
        EXPECT_EQ(a.mid(20, 3), "341") << c.modality;
        EXPECT_EQ(a.mid(23, 20), QString::fromLatin1(c.expected)) << c.modality;
    }
}

// For PIX the bank, agency and account at positions 21 to 43 stay blank even though the item has
// them, and the payee's bank is identified by the ISPB at 105 to 112 instead. Segmento_B then
// carries the key type at 15 to 17 and the key itself, in upper case, at 128 to 227.
TEST_F(Itau, PixTransferAAndB)
{
    const Row i = item("45", {{"CODIGO_ISPB", "60701190"}, {"TIPO_CHAVE", "04"}, {"CHAVE_PIX", "pix@fornecedor.com"}});
    const QString a = w.Segmento_A(line(i, lot("45"), 1));
    ASSERT_EQ(a.size(), 240);
    EXPECT_EQ(a.mid(17, 3), "009");
    EXPECT_EQ(a.mid(20, 23), QString(23, u' '));
    EXPECT_EQ(a.mid(104, 15), "607011900400000");
    expectLine(w.Segmento_B(line(i, lot("45"), 2)),
               {T(1, 13, "3410001300002"), T(14, 14, "B"), T(15, 17, "04"), T(18, 18, "2"), {19, 32, kCnpj},
                T(33, 62, "AV. BRASIL 9"), B(63, 82), T(83, 97, "CENTRO"), T(98, 117, "SANTOS"),
                T(118, 125, "11010000"), T(126, 127, "SP"), T(128, 227, "PIX@FORNECEDOR.COM"), B(228, 240)});
    // Outside PIX, B carries the e-mail and no key type.
    const QString b = w.Segmento_B(line(i, lot("01"), 2));
    // The item is still the PIX one, with its key and key type filled in; only the lot says 01. So
    // Segmento_B takes its layout from the lot's modality, not from the item's.
    EXPECT_EQ(b.mid(14, 3), "   ");
    EXPECT_EQ(b.mid(127, 100).trimmed(), "CONTAS@FORNECEDOR.COM");
}

// A QR code payment uses J and J52 as well as A and B. There is no bar code, so Segmento_J has
// zeros at 18 to 61, and the QR text travels in J52 at 132 to 208 with the key at 209 to 240. Both
// keep their lower-case letters, unlike the names beside them and unlike the key in Segmento_B.
TEST_F(Itau, PixQrCodeJAndJ52)
{
    const Row i = item("47", {{"CODIGO_ISPB", "60701190"},
                              {"PIX_QRCODE", "00020126qr"},
                              {"CHAVE_PIX", "chave-aleatoria"},
                              {"TIPO_PESSOA_PAGADOR", "J"},
                              {"CNPJ_CPF_PAGADOR", "11.222.333/0001-81"},
                              {"RAZAO_SOCIAL_PAGADOR", "Empresa Demo"}});
    // This item sets no TIPO_CHAVE of its own, yet the fifteen positions equal those of the key
    // transfer above. The 04 after the ISPB there is therefore not a copy of the key type.
    EXPECT_EQ(w.Segmento_A(line(i, lot("47"), 1)).mid(104, 15), "607011900400000");
    expectLine(w.Segmento_J(line(i, lot("47"), 3)),
               {T(1, 13, "3410001300003"), T(14, 14, "J"), T(15, 17, "000"), Z(18, 61),
                T(62, 91, "FORNECEDOR UM LTDA"), T(92, 99, "15032024"), T(100, 114, "000000000015025"), Z(115, 144),
                T(145, 152, "18032024"), T(153, 167, "000000000015025"), Z(168, 182), T(183, 202, "7"), B(203, 240)});
    expectLine(w.Segmento_J52(line(i, lot("47"), 4)),
               {T(1, 13, "3410001300004"), T(14, 14, "J"), T(15, 17, "000"), T(18, 19, "52"), T(20, 20, "2"),
                T(21, 35, "011222333000181"), T(36, 75, "EMPRESA DEMO"), T(76, 76, "2"), T(77, 91, "011222333000181"),
                T(92, 131, "FORNECEDOR UM LTDA"), T(132, 208, "00020126qr"), T(209, 240, "chave-aleatoria")});
}

// The 44 digits at 18 to 61 are assembled from parts: bank 237, a 9, check digit 5, factor 9876,
// the value in ten digits (0000016025) and the 25 digits of CAMPO_LIVRE. VALOR_DOCUMENTO is
// 160.25, which is also 150.25 plus the 10.00 rebate, so the value inside the bar code agrees with
// the one at 100 to 114. Fine and interest share one field: 1.00 + 0.50 gives 150 cents.
TEST_F(Itau, BarCodeTitleJAndJ52)
{
    const Row i = item("31", {{"CODIGO_BANCO_FORNECEDOR", 237},
                              {"DIGITO_CODIGO_BARRA", "5"},
                              {"FATOR_VENCIMENTO", "9876"},
                              {"VALOR_DOCUMENTO", 160.25},
                              {"CAMPO_LIVRE", "1234567890123456789012345"},
                              {"ABATIMENTO", 10.0},
                              {"MULTA", 1.0},
                              {"VALOR_MORA", 0.5},
                              {"TIPO_PESSOA_SACADOR", "F"},
                              {"CNPJ_CPF_SACADOR", "123.456.789-09"},
                              {"RAZAO_SOCIAL_SACADOR", "José Sacador"}});
    // The title's value is the gross value plus the discounts.
    expectLine(w.Segmento_J(line(i, lot("31"), 1)),
               {T(1, 13, "3410001300001"), T(14, 14, "J"), T(15, 17, "000"),
                T(18, 61, "23795987600000160251234567890123456789012345"), T(62, 91, "FORNECEDOR UM LTDA"),
                T(92, 99, "15032024"), T(100, 114, "000000000016025"), T(115, 129, "000000000001000"),
                T(130, 144, "000000000000150"), T(145, 152, "18032024"), T(153, 167, "000000000016025"), Z(168, 182),
                T(183, 202, "7"), B(203, 240)});
    const QString j52 = w.Segmento_J52(line(i, lot("31"), 2));
    ASSERT_EQ(j52.size(), 240);
    // Positions 132 to 187 are a type digit (F gives 1), the document padded to fifteen digits,
    // and a forty-character name without accents and in upper case. These are the positions where
    // a QR code payment puts its text, so J52 has two layouts that depend on the modality.
    EXPECT_EQ(j52.mid(131, 56), "1000012345678909JOSE SACADOR" + QString(28, u' '));
    EXPECT_EQ(j52.mid(187), QString(53, u' '));
}

// The typeable line fills its 48 positions exactly. Both amounts are 155.25, the gross 150.25 plus
// the 5.00 rebate, the same sum Segmento_J uses for a title.
TEST_F(Itau, SegmentoO)
{
    const Row i = item("13", {{"LINHA_DIGITAVEL_BOLETO", "836200000005667800481000180975657313001589636081"},
                              {"NOME_CONTRIBUINTE", "Companhia de Água"},
                              {"ABATIMENTO", 5.0}});
    expectLine(w.Segmento_O(line(i, lot("13"), 1)),
               {T(1, 13, "3410001300001"), T(14, 14, "O"), T(15, 17, "000"),
                T(18, 65, "836200000005667800481000180975657313001589636081"), T(66, 95, "COMPANHIA DE AGUA"),
                T(96, 103, "15032024"), T(104, 106, "REA"), T(107, 121, "000000000015525"),
                T(122, 136, "000000000015525"), T(137, 144, "18032024"), Z(145, 159), B(160, 174), T(175, 194, "7"),
                B(195, 240)});
}

// One record letter covers several layouts, told apart by the two digits at 18 and 19: modality 17
// gives 01, 18 gives 03, 25 gives 07 and 27 gives 08. In the first, fine and interest are added
// into one field: 2.00 + 0.30 is written as 230 cents.
TEST_F(Itau, SegmentoNForms)
{
    const Row gps = item("17", {{"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                                {"EXERCICIO", "032024"},
                                {"ID_CONTRIBUINTE", "11.222.333/0001-81"},
                                {"NOME_CONTRIBUINTE", "Empresa Demo"},
                                {"VALOR_BRUTO", 100.0},
                                {"DIAS_ATRASO", 3},
                                {"MULTA", 2.0},
                                {"VALOR_MORA", 0.3}});
    expectLine(w.Segmento_N(line(gps, lot("17"), 1)),
               {T(1, 13, "3410001300001"), T(14, 14, "N"), T(15, 17, "000"), T(18, 19, "01"), T(20, 23, "2100"),
                T(24, 29, "032024"), {30, 43, kCnpj}, T(44, 57, "00000000010000"), T(58, 71, "00000000000230"),
                Z(72, 85), T(86, 99, "00000000010000"), T(100, 107, "18032024"), B(108, 165),
                T(166, 195, "EMPRESA DEMO"), T(196, 215, "7"), B(216, 240)});

    const Row simples = item("18", {{"CODIGO_RECEITA_TRIBUTO", "6106"},
                                    {"TIPO_CONTRIBUINTE", "2"},
                                    {"ID_CONTRIBUINTE", kCnpj},
                                    {"EXERCICIO", "29022024"},
                                    {"VALOR_RECEITA_BRUTA_ACUMULADA", 10000.0},
                                    {"VALOR_BRUTO", 450.0},
                                    {"NOME_CONTRIBUINTE", "Empresa Demo"}});
    const QString n3 = w.Segmento_N(line(simples, lot("18"), 1));
    ASSERT_EQ(n3.size(), 240);
    EXPECT_EQ(n3.mid(17, 2), "03");
    EXPECT_EQ(n3.mid(19, 4), "6106");
    // Accumulated gross revenue in cents: 10000.00 fills positions 47 to 55 as 001000000.
    EXPECT_EQ(n3.mid(46, 9), "001000000");
    // The percentage isn't in the item; it is worked out as 450.00 / 10000.00 = 4.50%, written
    // with two implied decimals. Four positions hold at most 99.99%, which is why the checks
    // refuse an item whose ratio is larger.
    EXPECT_EQ(n3.mid(55, 4), "0450");
    EXPECT_EQ(n3.mid(105, 14), "00000000045000");

    const Row ipva = item("25", {{"TIPO_CONTRIBUINTE", "2"},
                                 {"ID_CONTRIBUINTE", kCnpj},
                                 {"EXERCICIO", "2024"},
                                 {"RENAVAM", "123456789"},
                                 {"UNIDADE_FEDERATIVA", "SP"},
                                 {"CODIGO_MUNICIPIO", "3509"},
                                 {"PLACA", "ABC1D23"},
                                 {"NUMERO_PARCELA_NOTIFICACAO", "1"},
                                 {"VALOR_BRUTO", 1000.0},
                                 {"ABATIMENTO", 30.0},
                                 {"NOME_CONTRIBUINTE", "Empresa Demo"}});
    // The value at 67 to 80 is again gross plus rebate, 1000.00 + 30.00, with the rebate repeated
    // by itself at 81 to 94. The town code 3509 is padded to five digits.
    expectLine(w.Segmento_N(line(ipva, lot("25"), 1)),
               {T(1, 13, "3410001300001"), T(14, 14, "N"), T(15, 17, "000"), T(18, 19, "07"), B(20, 23),
                T(24, 24, "2"), {25, 38, kCnpj}, T(39, 42, "2024"), T(43, 51, "123456789"), T(52, 53, "SP"),
                T(54, 58, "03509"), T(59, 65, "0000123"), T(66, 66, "1"), T(67, 80, "00000000103000"),
                T(81, 94, "00000000003000"), T(95, 108, "00000000103000"), T(109, 116, "15032024"),
                T(117, 124, "18032024"), B(125, 165), T(166, 195, "EMPRESA DEMO"), T(196, 215, "7"), B(216, 240)});
    // The same item under a lot of modality 27 changes form, so Segmento_N also goes by the lot.
    EXPECT_EQ(w.Segmento_N(line(ipva, lot("27"), 1)).mid(17, 2), "08");
}

// After a tribute's N record, Segmento_B has no payee type or document, and the area used
// elsewhere for the key or e-mail is divided differently: the phone's digits at 128 to 138, fine
// plus interest (3.00 + 1.00) at 139 to 152 and the fees of 12.50 at 153 to 166.
TEST_F(Itau, SegmentoBAfterN)
{
    const Row gare = item("22", {{"FONE_FORNECEDOR", "(11) 3333-4444"},
                                 {"VALOR_HONORARIO", 12.5},
                                 {"DIAS_ATRASO", 2},
                                 {"MULTA", 3.0},
                                 {"VALOR_MORA", 1.0}});
    expectLine(w.Segmento_B(line(gare, lot("22"), 2)),
               {T(1, 13, "3410001300002"), T(14, 14, "B"), B(15, 32), T(33, 62, "AV. BRASIL 9"), B(63, 82),
                T(83, 97, "CENTRO"), T(98, 117, "SANTOS"), T(118, 125, "11010000"), T(126, 127, "SP"),
                T(128, 138, "1133334444"), T(139, 152, "00000000000400"), T(153, 166, "00000000001250"), B(167, 240)});
    // Modality 16 leaves that whole area blank, 11 + 14 + 14 = 39 characters, although the item
    // has a phone, a fine and fees.
    EXPECT_EQ(w.Segmento_B(line(gare, lot("16"), 2)).mid(127, 39), QString(39, u' '));
}

// The lot trailer has three layouts: 14-digit amounts for tributes, an 18-digit and then a
// 15-digit amount for bills, and an 18-digit amount followed by zeros for credits and PIX.
TEST_F(Itau, TrailerForms)
{
    LotTotals t;
    // Printed unchanged as 000004, so the count must already include the lot's own header and
    // trailer. The whole-file tests show it: a lot with four segment lines ends with 000006.
    t.registros_lote = 4;
    t.total_lote = 102.30;
    const Row gps = item("17", {{"VALOR_BRUTO", 100.0}, {"DIAS_ATRASO", 3}, {"MULTA", 2.0}, {"VALOR_MORA", 0.3}});
    const Row ipva = item("25", {{"VALOR_BRUTO", 100.0}, {"ABATIMENTO", 7.0}});
    const Row dpvat = item("27", {{"VALOR_BRUTO", 100.0}, {"ABATIMENTO", 7.0}});
    // Tribute trailers add up details from the run's items, beyond what LotTotals gives. The IPVA
    // and DPVAT items both have a rebate of 7.00; the result for lot 25 is 700 and not 1400, so
    // the DPVAT item is left out of that sum.
    run.items() = {gps, ipva, dpvat};
    // Positions 1 to 22 of each lot trailer here: bank, lot 0001, record type 5, nine blanks and
    // five leading zeros. The 4 appended in each use completes the six-digit record count.
    const QString head = "34100015" + QString(9, u' ') + "00000";
    expectLine(w.Trailler_Lote(run, lot("17"), t),
               {{1, 23, head + "4"}, T(24, 37, "00000000010230"), T(38, 51, "00000000010230"),
                T(52, 65, "00000000000230"), T(66, 79, "00000000010230"), B(80, 240)});
    EXPECT_EQ(w.Trailler_Lote(run, lot("25"), t).mid(37, 14), "00000000000700");   // the IPVA discount
    EXPECT_EQ(w.Trailler_Lote(run, lot("27"), t).mid(37, 14), "00000000000000");   // DPVAT's is not summed
    EXPECT_EQ(w.Trailler_Lote(run, lot("16"), t).mid(37, 14), "00000000000000");
    expectLine(w.Trailler_Lote(run, lot("13"), t),
               {{1, 23, head + "4"}, T(24, 41, "000000000000010230"), T(42, 56, "000000000010230"), B(57, 240)});
    expectLine(w.Trailler_Lote(run, lot("47"), t),
               {{1, 23, head + "4"}, T(24, 41, "000000000000010230"), Z(42, 59), B(60, 240)});
    // Only the line count is set by hand. The 000003 expected for the lots agrees with the three
    // items of modalities 17, 25 and 27, and not with the six lot trailers written above.
    run.counters.qtde_linhas = 8;
    expectLine(w.Trailler_Arquivo(run), {T(1, 3, "341"), T(4, 7, "9999"), T(8, 8, "9"), B(9, 17),
                                         T(18, 23, "000003"), T(24, 29, "000008"), B(30, 240)});
}

// Tests the amount rules apart from the records, always on an item of 200.00 paid on 18 March with
// 15 March as today.
TEST(ItauAmounts, AdditionsAndDiscounts)
{
    const QDate today(2024, 3, 15);
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, QVariant>> item;
        double acrescimos, descontos;
    };
    // The daily discount runs from today to the original due date, not from the payment date: 15
    // to 20 March is 5 days at 1.00, so 10.00 + 5.00 = 15.00. With the percentage it is left out:
    // 10.00 + 5% of 200.00 = 20.00. A discount dated on the payment day still counts, one day
    // earlier doesn't. Fine and interest are taken as they stand, not multiplied by DIAS_ATRASO:
    // 2.00 + 1.50 = 3.50.
    const Case cases[] = {
        {"late: fine and interest", {{"DIAS_ATRASO", 10}, {"MULTA", 2.0}, {"VALOR_MORA", 1.5}}, 3.5, 0},
        {"late with expenses: the fine only", {{"DIAS_ATRASO", 10}, {"DESPESAS", 5.0}, {"MULTA", 2.0}, {"VALOR_MORA", 1.5}}, 7.0, 0},
        {"late with expenses, no fine: interest when daily", {{"DIAS_ATRASO", 1}, {"DESPESAS", 5.0}, {"VALOR_MORA", 1.5}, {"MORA_DIARIA", 0.5}}, 6.5, 0},
        {"not late: expenses only", {{"DESPESAS", 5.0}, {"MULTA", 2.0}}, 5.0, 0},
        {"rebate and percentage discount, no daily",
         {{"ABATIMENTO", 10.0}, {"DESCONTO", 5.0}, {"TIPO_DESCONTO", "P"}, {"DATA_DESCONTO1", kPayment},
          {"DESCONTO_DIARIO", 1.0}, {"DATA_VENCIMENTO_ORIGINAL", QDate(2024, 3, 20)}}, 0, 20.0},
        {"rebate and the daily discount", {{"ABATIMENTO", 10.0}, {"DESCONTO_DIARIO", 1.0}, {"DATA_VENCIMENTO_ORIGINAL", QDate(2024, 3, 20)}}, 0, 15.0},
        {"no rebate: discount plus daily",
         {{"DESCONTO", 10.0}, {"DATA_DESCONTO1", kPayment}, {"DESCONTO_DIARIO", 1.0}, {"DATA_VENCIMENTO_ORIGINAL", QDate(2024, 3, 20)}}, 0, 15.0},
        {"discount date before the payment", {{"DESCONTO", 10.0}, {"DATA_DESCONTO1", kPayment.addDays(-1)}}, 0, 0},
        {"a transfer has neither", {{"TIPO", "T"}, {"DESPESAS", 1.0}, {"ABATIMENTO", 3.0}}, 0, 0},
    };
    for (const Case& c : cases) {
        const ItemAmounts a = itauAmountsOf(creditItem(9, 200.0, c.item), kPayment, today);
        EXPECT_DOUBLE_EQ(a.acrescimos, c.acrescimos) << c.name;
        EXPECT_DOUBLE_EQ(a.descontos, c.descontos) << c.name;
    }
    // The item's number becomes the reference text that the records print, such as the 7 at 74 to
    // 93 of Segmento_A.
    EXPECT_EQ(itauAmountsOf(creditItem(9, 1), kPayment, today).seu_numero, "9");
}

// --- the checks, one row per condition

namespace {

class ItauChecks : public ::testing::TestWithParam<CheckCase> {};

// Each case gives a name, the values changed on an otherwise complete credit, and the messages
// expected. The first case changes nothing and expects no message, which shows that the faults in
// the others come from their own changes.
std::vector<CheckCase> checkCases()
{
    // The ratio case uses the 10.00 item that Faults passes in: 10.00 / 1.00 is 1000.00%, so
    // 100000 needs six characters where the record has four. A blank modality produces two
    // messages, and both are listed. The line break case matters because a break inside a field
    // would split a fixed-length record in two.
    return {
        {"complete credit", {}, {}},
        {"title without modality", {{"MODALIDADE_PAGAMENTO", " "}},
         {"Modalidade/Lançamento de pagamento inválida ou não preenchida!",
          "Modalidade de pagamento inválida ou não preenchida!"}},
        {"title without purpose", {{"FINALIDADE_DOC", QVariant()}}, {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
        {"transfer without purpose", {{"TIPO", "T"}, {"FINALIDADE_DOC", QVariant()}},
         {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
        {"bill without typeable line", {{"MODALIDADE_PAGAMENTO", "13"}},
         {"\"Pagamento\" obriga que seja informado a linha digitável do boleto!"}},
        {"modality without lines", {{"MODALIDADE_PAGAMENTO", "04"}},
         {"Modalidade de pagamento 04 não é gerada neste leiaute de arquivo: o item não seria enviado ao banco!"}},
        {"darf simples without gross revenue", {{"MODALIDADE_PAGAMENTO", "18"}},
         {"O campo \"Receita Bruta Acumulada\" não pode ser zero para o DARF Simples!"}},
        {"darf simples above the gross revenue", {{"MODALIDADE_PAGAMENTO", "18"}, {"VALOR_RECEITA_BRUTA_ACUMULADA", 1.0}},
         {"O valor \"100000\" não cabe no registro Segmento_N, campo \"percentual da receita\" (posições 56 a 59): tem 6 "
          "caracteres para 4 posições."}},
        {"pix key with a line break", {{"MODALIDADE_PAGAMENTO", "45"}, {"CHAVE_PIX", "a\r\nb"}},
         {"O valor do registro Segmento_B, campo \"chave PIX\" (posições 128 a 227) contém caractere de controle "
          "(quebra de linha, tabulação ou outro); corrija o cadastro."}},
    };
}
}  // namespace

TEST_P(ItauChecks, Faults)
{
    // The company row holds just the bank code, so the cases also show that these checks raise
    // nothing about missing company data.
    expectCheckFaults<ItauWriter>(GetParam(), parameterRow({{"CODIGO_BANCO", 341}}), creditItem(1, 10.0), kPayment, kNow);
}

INSTANTIATE_TEST_SUITE_P(Table, ItauChecks, ::testing::ValuesIn(checkCases()),
                         [](const auto& info) { return checkCaseName(info); });

// --- whole files through the run and the file check

namespace {
// Runs the whole procedure on given items with a fake store and screen, writes into a temporary
// directory that is removed with the object, and keeps the resulting file in lines so that tests
// can look at it by index.
struct FileRun {
    QTemporaryDir dir;
    FakeStore store;
    FakeUi ui;
    std::optional<RemittanceProcedure> proc;
    QList<QByteArray> lines;

    Outcome run(std::vector<Row> items)
    {
        store.itemRows = std::move(items);
        double total = 0;
        // Two passes are needed: the sum must be complete before it is put into every row as
        // VALOR_TOTAL.
        for (const Row& r : store.itemRows) total += r.number("VALOR_BRUTO");
        for (Row& r : store.itemRows) r.set("VALOR_TOTAL", total);
        const Row batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42},
                                    {"CODIGO_BANCO", 341},
                                    {"LEIAUTE_PAGFOR", "CNAB 240"},
                                    {"DATA_PAGAMENTO", kPayment},
                                    {"NUMERO_PAGAMENTO", 17}});
        const Row params = parameterRow({{"CODIGO_BANCO", 341},
                                         {"DIRETORIO_ARQUIVO_REMESSA", dir.path() + "/"},
                                         {"TIPO_INSCRICAO_EMPRESA", "02"}});
        ItauWriter w;
        proc.emplace(store, ui, [] { return kNow; });
        const Outcome o = proc->run(w, batch, params);
        QFile f(dir.filePath("PG150300.REM"));
        // A file that can't be opened leaves lines empty instead of failing here. Tests that
        // expect a file therefore assert the number of lines before they index into it.
        if (f.open(QIODevice::ReadOnly)) lines = f.readAll().split('\n');
        return o;
    }
};
}  // namespace

TEST(ItauFile, OneLotOfTwoCreditsGivesEightLines)
{
    FileRun f;
    ASSERT_EQ(f.run({creditItem(1, 100.00), creditItem(2, 23.45)}), Outcome::Recorded);
    // Eight records and the empty piece that split() leaves after the last line feed.
    ASSERT_EQ(f.lines.size(), 9);
    const char kinds[] = {'0', '1', '3', '3', '3', '3', '5', '9'};
    for (int i = 0; i < 8; ++i) {
        // 240 positions plus the one byte of the line ending that remains after splitting at the
        // line feed.
        EXPECT_EQ(f.lines[i].size(), 241) << i;
        EXPECT_EQ(f.lines[i][7], kinds[i]) << i;
        EXPECT_EQ(f.lines[i].left(3), "341") << i;
    }
    // The second credit's numbering would continue from here: the sequence at 9 to 13 counts
    // segment lines, so the first item's B record is already number 2.
    EXPECT_EQ(f.lines[3].mid(8, 6), "00002B");
    EXPECT_EQ(f.lines[6].mid(17, 6), "000006");
    // 100.00 + 23.45 = 123.45 in eighteen digits, followed by eighteen zeros.
    EXPECT_EQ(f.lines[6].mid(23, 36), "000000000000012345000000000000000000");
    // One lot and eight lines. Two credits with the same purpose and modality share a lot, so the
    // first number doesn't count items.
    EXPECT_EQ(f.lines[7].mid(17, 12), "000001000008");
}

TEST(ItauFile, PixQrCodeItemWritesFourNumberedLines)
{
    FileRun f;
    Row pix = creditItem(1, 80.0, {{"MODALIDADE_PAGAMENTO", "47"},
                                   {"CODIGO_ISPB", "60701190"},
                                   {"PIX_QRCODE", "00020126"},
                                   {"CHAVE_PIX", "k"}});
    ASSERT_EQ(f.run({pix}), Outcome::Recorded);
    ASSERT_EQ(f.lines.size(), 9);
    const char* segs[] = {"00001A", "00002B", "00003J", "00004J"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.lines[2 + i].mid(8, 6), segs[i]) << i;
    // J52 has the same letter J at position 14 as the record before it; the 52 at 18 and 19 tells
    // them apart.
    EXPECT_EQ(f.lines[5].mid(17, 2), "52");
    EXPECT_EQ(f.lines[6].mid(17, 6), "000006");
    EXPECT_EQ(f.lines[6].mid(23, 18), "000000000000008000");   // counted once
}

TEST(ItauFile, TributesAndBillsPassTheFileCheck)
{
    FileRun f;
    Row gps = creditItem(1, 100.0, {{"MODALIDADE_PAGAMENTO", "17"}, {"FINALIDADE_DOC", "22"}, {"NOME_CONTRIBUINTE", "X"}});
    // Passed second but written first: the lot of modality 13 comes before that of 17, so lot
    // order doesn't follow item order. Both items have purpose 22, so the modality alone separates
    // them.
    Row bill = creditItem(2, 50.0, {{"MODALIDADE_PAGAMENTO", "13"}, {"FINALIDADE_DOC", "22"},
                                    {"LINHA_DIGITAVEL_BOLETO", "83620000000"}});
    ASSERT_EQ(f.run({gps, bill}), Outcome::Recorded);
    // header, (batch 13: header, O, trailer), (batch 17: header, N, B, trailer), trailer
    ASSERT_EQ(f.lines.size(), 10);
    EXPECT_EQ(f.lines[2].mid(13, 1), "O");
    EXPECT_EQ(f.lines[3].mid(17, 6), "000003");
    EXPECT_EQ(f.lines[5].mid(13, 1), "N");
    EXPECT_EQ(f.lines[6].mid(13, 1), "B");
    EXPECT_EQ(f.lines[7].mid(17, 6), "000004");
    // Two lots and nine lines: the file header, three lines for the bill, four for the tribute and
    // the file trailer.
    EXPECT_EQ(f.lines[8].mid(17, 12), "000002000009");
}

// Modality 04 has no record in this layout. One such item stops the run for the valid credit
// beside it too, since writing the rest would leave a payment out without notice. Empty lines show
// that no file was left under the expected name.
TEST(ItauFile, AnItemTheFileWouldLeaveOutStopsTheRun)
{
    FileRun f;
    Row odd = creditItem(2, 5.0, {{"MODALIDADE_PAGAMENTO", "04"}});
    EXPECT_EQ(f.run({creditItem(1, 10.0), odd}), Outcome::Stopped);
    EXPECT_TRUE(f.lines.isEmpty());
}
