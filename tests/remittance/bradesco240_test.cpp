// The Bradesco CNAB 240 writer: golden lines of every record form from the
// bank's layout tables (credits, DOC and TED, PIX by key and by QR code,
// titles, bills, tributes), its clearing chamber, its checks and a whole file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "remittance/cnab240/bradesco240.h"
#include "tests/remittance/support/checks.h"
#include "tests/remittance/support/fakes.h"
#include "common/golden_lines.h"

using namespace remittance;
using namespace remittance::cnab240;
using namespace remittance::testing;
using namespace testkit::golden;

namespace {

// Fixed so that the generation date and time in the golden file header stay the same on every run.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));
const QDate kPayment(2024, 3, 18);
const QString kCnpj = "11222333000181";
// The 20 columns from 53 to 72 in both headers: agency 512 as 00512, its digit 6, account 87236 as
// twelve digits, and the account digit 9 followed by a blank.
const QString kAccount = "005126000000087236" "9 ";

// The base company row for this bank. Entries in more are set last, so they replace a base value
// of the same key.
Row bradescoParams(std::initializer_list<std::pair<const char*, QVariant>> more = {})
{
    Row p = parameterRow({{"CODIGO_BANCO", 237},
                          {"TIPO_INSCRICAO_EMPRESA", "02"},
                          {"CNPJ_EMPRESA", "11.222.333/0001-81"},
                          {"CODIGO_CONVENIO_PAGAMENTO", "12345678901"},
                          {"CODIGO_AGENCIA", "512"},
                          {"DIGITO_AGENCIA", "6"},
                          {"NUMERO_CONTA", "87236"},
                          {"DIGITO_CONTA", "9"},
                          {"RAZAO_SOCIAL_EMPRESA", QString::fromUtf8("Empresa Comércio SA")},
                          {"ENDERECO", "Rua A 1"},
                          {"CIDADE", "Brasilia"},
                          {"CEP", "70000"},
                          {"COMPLEMENTO_CEP", "100"},
                          {"UF", "df"}});
    for (const auto& [k, v] : more) p.set(QString::fromLatin1(k), v);
    return p;
}

// Fills in the payer, address and tribute fields that several record forms need, so one base item
// can serve credits, titles, bills and tributes. Entries in more win over these values, and an
// empty QVariant there takes a value away.
Row bradescoItem(qint64 n, double value, std::initializer_list<std::pair<const char*, QVariant>> more = {})
{
    Row i = creditItem(n, value, {{"ENDERECO_FORNECEDOR", QString::fromUtf8("Rua José 5")},
                                  {"BAIRRO_FORNECEDOR", "Centro"},
                                  {"CIDADE_FORNECEDOR", QString::fromUtf8("Brasília")},
                                  {"CEP_FORNECEDOR", "70.123-456"},
                                  {"UF_FORNECEDOR", "df"},
                                  {"CODIGO_INDICE", 9},
                                  {"TIPO_PESSOA_PAGADOR", "J"},
                                  {"CNPJ_CPF_PAGADOR", "34.512.976/0001-65"},
                                  {"RAZAO_SOCIAL_PAGADOR", "Olvenza Alimentos"},
                                  {"NOME_CONTRIBUINTE", "Olvenza Alimentos"},
                                  {"CODIGO_RECEITA_TRIBUTO", "0310"},
                                  {"TIPO_CONTRIBUINTE", "01"},
                                  {"ID_CONTRIBUINTE", "34.512.976/0001-65"}});
    for (const auto& [k, v] : more) i.set(QString::fromLatin1(k), v);
    return i;
}

// Carries both a key and a QR code whatever the modality, so the tests show which of the two the
// writer uses for 45 and for 47.
Row pixItem(const char* modality)
{
    return bradescoItem(7, 150.25, {{"MODALIDADE_PAGAMENTO", modality},
                                    {"TIPO_CHAVE", "02"},
                                    {"CHAVE_PIX", "cobranca@rodosul.com.br"},
                                    {"PIX_QRCODE", "qr.pix.example/v2/7f3a9c21e8"},
                                    {"INFORMACAO_PIX", "1122233300018160746948CC"}});
}

// The batch is marked as a PIX remittance, which puts PIX in the file header; a test that needs
// the plain header builds its own RunContext.
class Bradesco : public ::testing::Test {
protected:
    Bradesco()
        : batch(batchRow({{"SEQUENCIAL_PAGAMENTO", 42}, {"CODIGO_BANCO", 237}, {"DATA_PAGAMENTO", kPayment},
                          {"NUMERO_PAGAMENTO", 17}, {"REMESSA_PIX", 1}})),
          params(bradescoParams()),
          run(batch, params, store, ui, kNow)
    {
    }
    // Takes the amounts from the writer under test and keeps them in the fixture. The next call
    // overwrites them, so use each Line before asking for another.
    Line line(const Row& item, const Lot& lot, int seq)
    {
        amounts = w.amounts(run, item);
        return Line{run, lot, item, seq, amounts};
    }
    Row batch, params;
    FakeStore store;
    FakeUi ui;
    // Must stay declared after batch, params, store and ui, since members are initialised in that
    // order and run is built from them.
    RunContext run;
    BradescoCnab240Writer w;
    ItemAmounts amounts;
};

}  // namespace

TEST_F(Bradesco, Headers)
{
    // The agreement goes out here with all its eleven characters, unlike in the lot header.
    // REMESSA_PIX = 1 gives the word PIX in columns 172 to 191.
    expectLine(w.Header_Arquivo(run),
               {T(1, 8, "23700000"), B(9, 17), T(18, 18, "2"), {19, 32, kCnpj}, T(33, 52, "12345678901"),
                {53, 72, kAccount}, T(73, 102, "EMPRESA COMERCIO SA"), T(103, 132, "BANCO BRADESCO"), B(133, 142),
                T(143, 143, "1"), T(144, 151, "15032024"), T(152, 157, "102030"), T(158, 163, "000017"),
                T(164, 171, "08901600"), T(172, 191, "PIX"), B(192, 240)});
    // The agreement's first nine characters in the lot header.
    expectLine(w.Header_Lote(run, Lot{1, 1, "20", "45"}),
               {T(1, 9, "23700011C"), T(10, 13, "2045"), T(14, 16, "045"), B(17, 17), T(18, 18, "2"), {19, 32, kCnpj},
                T(33, 52, "123456789"), {53, 72, kAccount}, T(73, 102, "EMPRESA COMERCIO SA"), B(103, 142),
                T(143, 172, "RUA A 1"), B(173, 192), T(193, 212, "BRASILIA"), T(213, 220, "70000100"), T(221, 222, "DF"),
                T(223, 224, "01"), B(225, 240)});
    // The layout version follows the lot's modality, not its service: service 20 stays the same in
    // the loop while credits and PIX give 045, titles 040, and bills and tributes 012.
    for (const auto& [m, v] : {std::pair{"01", "045"}, {"47", "045"}, {"31", "040"}, {"11", "012"}, {"21", "012"}})
        EXPECT_EQ(w.Header_Lote(run, Lot{1, 1, "20", m}).mid(13, 3), QString::fromLatin1(v)) << m;
    // Not a PIX remittance: blanks in the bank's reserve.
    const Row plain = batchRow({{"DATA_PAGAMENTO", kPayment}, {"NUMERO_PAGAMENTO", 17}, {"REMESSA_PIX", 0}});
    // A second context over another batch row, with the fixture's company row and fakes shared.
    RunContext other(plain, params, store, ui, kNow);
    EXPECT_EQ(w.Header_Arquivo(other).mid(171, 20), QString(20, u' '));
}

TEST(BradescoChamber, Rules)
{
    struct Case {
        const char* modality;
        int bank;
        const char* chamber;
    };
    // PIX (45 and 47) is 009 at whatever bank, here both 237 and 1. Modality 03 depends on the
    // favoured's bank: 000 inside bank 237 and 700 outside it. The TED modalities 41, 43 and 44
    // give 018, and 01 and 02 give 000 even at another bank.
    const Case cases[] = {{"45", 237, "009"}, {"47", 1, "009"}, {"03", 237, "000"}, {"03", 1, "700"},
                          {"41", 1, "018"},   {"43", 1, "018"}, {"44", 1, "018"},   {"01", 1, "000"},
                          {"02", 1, "000"}};
    for (const Case& c : cases)
        EXPECT_EQ(BradescoCnab240Writer::chamber(
                      creditItem(1, 1.0, {{"MODALIDADE_PAGAMENTO", c.modality}, {"CODIGO_BANCO_FORNECEDOR", c.bank}})),
                  QString::fromLatin1(c.chamber))
            << c.modality << " " << c.bank;
}

TEST_F(Bradesco, CreditsDocAndTed)
{
    // Purpose 1 must come out as 01 in columns 218 and 219, and account type 02 as PP in columns
    // 225 and 226.
    const Row doc = bradescoItem(7, 150.25, {{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_BANCO_FORNECEDOR", 1},
                                             {"FINALIDADE_DOC", "1"}, {"TIPO_CONTA_TITULO_PAGAR", "02"}});
    const Lot lot{1, 1, "1", "03"};
    // The company's own number for the payment is the item number with a D in front, D7, unlike
    // the bare 7 of the Banco do Brasil writer.
    expectLine(w.Segmento_A(line(doc, lot, 1)),
               {T(1, 14, "2370001300001A"), T(15, 17, "000"), T(18, 20, "700"), T(21, 23, "001"), T(24, 28, "01234"),
                T(29, 29, "5"), T(30, 41, "000000098765"), T(42, 43, "4"), T(44, 73, "FORNECEDOR UM LTDA"),
                T(74, 93, "D7"), T(94, 101, "18032024"), T(102, 104, "BRL"), Z(105, 119),
                T(120, 134, "000000000015025"), B(135, 154), Z(155, 177), B(178, 217), T(218, 219, "01"), B(220, 224),
                T(225, 226, "PP"), B(227, 229), T(230, 230, "0"), B(231, 240)});
    const Row ted = bradescoItem(7, 150.25, {{"MODALIDADE_PAGAMENTO", "41"}, {"FINALIDADE_DOC", "10"}});
    // A TED leaves the DOC purpose in columns 218 and 219 blank and writes its own as five digits
    // from column 220, so purpose 10 becomes 00010. CC follows for the account type.
    EXPECT_EQ(w.Segmento_A(line(ted, Lot{1, 1, "10", "41"}, 1)).mid(217, 9), "  00010CC");
    // An ordinary credit has neither purpose nor account type, so all nine columns stay blank.
    EXPECT_EQ(w.Segmento_A(line(bradescoItem(7, 1.0), Lot{1, 1, "20", "01"}, 1)).mid(217, 9), QString(9, u' '));
    // A discount of the discount date goes to segment B.
    const Row discounted = bradescoItem(7, 150.25, {{"DESCONTO", 5.0}, {"DATA_DESCONTO1", QDate(2024, 3, 20)},
                                                    {"VALOR_MORA", 1.5}});
    // The discount 5.00 stands in columns 166 to 180 and the interest 1.50 in 181 to 195. The
    // amount from 136 stays the full 150.25, and the date at 128 is still the due date, not the
    // discount date of 20 March.
    expectLine(w.Segmento_B(line(discounted, Lot{1, 1, "20", "01"}, 2)),
               {T(1, 14, "2370001300002B"), B(15, 17), T(18, 18, "2"), {19, 32, kCnpj}, T(33, 62, "RUA JOSE 5"),
                B(63, 82), T(83, 97, "CENTRO"), T(98, 117, "BRASILIA"), T(118, 127, "70123456DF"),
                T(128, 135, "15032024"), T(136, 150, "000000000015025"), Z(151, 165), T(166, 180, "000000000000500"),
                T(181, 195, "000000000000150"), Z(196, 210), B(211, 225), T(226, 226, "0"), B(227, 240)});
}

TEST_F(Bradesco, PixByKeyAndByQrCode)
{
    const Row qr = pixItem("47");
    const Lot lot{2, 2, "20", "47"};
    // With a QR code the favoured's bank, agency and account (columns 21 to 43) are blank, and the
    // PIX information takes columns 178 to 217, which a credit leaves blank.
    expectLine(w.Segmento_A(line(qr, lot, 1)),
               {T(1, 14, "2370002300001A"), T(15, 17, "000"), T(18, 20, "009"), B(21, 43),
                T(44, 73, "FORNECEDOR UM LTDA"), T(74, 93, "D7"), T(94, 101, "18032024"), T(102, 104, "BRL"),
                Z(105, 119), T(120, 134, "000000000015025"), B(135, 154), Z(155, 177),
                T(178, 217, "1122233300018160746948CC"), B(218, 229), T(230, 230, "0"), B(231, 240)});
    // The key type 02 replaces the blanks of columns 15 to 17, and the QR code takes the place of
    // the street address. The code and the key keep their lower case, while names and addresses go
    // out in upper case.
    expectLine(w.Segmento_B(line(qr, lot, 2)),
               {T(1, 14, "2370002300002B"), T(15, 17, "02"), T(18, 18, "2"), {19, 32, kCnpj},
                T(33, 62, "qr.pix.example/v2/7f3a9c21e8"), T(63, 127, "1122233300018160746948CC"),
                T(128, 226, "cobranca@rodosul.com.br"), B(227, 240)});
    // A PIX payment has no bar code, so columns 18 to 61 are zeros; due date, amount and favoured
    // name are filled as for a title.
    expectLine(w.Segmento_J(line(qr, lot, 3)),
               {T(1, 14, "2370002300003J"), T(15, 17, "000"), Z(18, 61), T(62, 91, "FORNECEDOR UM LTDA"),
                T(92, 99, "15032024"), T(100, 114, "000000000015025"), Z(115, 144), T(145, 152, "18032024"),
                T(153, 167, "000000000015025"), Z(168, 182), T(183, 202, "D7"), B(203, 222), T(223, 224, "09"),
                B(225, 240)});
    // The PIX form is marked 0152 where a title has 0052. Each party is one digit for the person
    // type and a 15-digit document, so the payer becomes 2 and 034512976000165. The QR code and
    // the key fill columns 132 to 240.
    expectLine(w.Segmento_J52(line(qr, lot, 4)),
               {T(1, 14, "2370002300004J"), B(15, 15), T(16, 19, "0152"), T(20, 35, "2034512976000165"),
                T(36, 75, "OLVENZA ALIMENTOS"), T(76, 91, "2011222333000181"), T(92, 131, "FORNECEDOR UM LTDA"),
                T(132, 210, "qr.pix.example/v2/7f3a9c21e8"), T(211, 240, "cobranca@rodosul.com.br")});
    // By key: the address in B, nothing after the favoured name in J-52.
    const Row key = pixItem("45");
    const Lot keyLot{2, 2, "20", "45"};
    // T pads its text to the width of the columns, so its text can be compared with the slice
    // directly; columns 33 to 62 are mid(32, 30).
    EXPECT_EQ(w.Segmento_B(line(key, keyLot, 2)).mid(32, 30), T(33, 62, "RUA JOSE 5").text);
    Row dashed = pixItem("45");
    dashed.set("ENDERECO_FORNECEDOR", QString::fromUtf8("Rua Müller – 5"));
    // An en dash in a stored address must come out as a plain hyphen and the umlaut as a bare U,
    // so that each character takes one column.
    EXPECT_EQ(w.Segmento_B(line(dashed, keyLot, 2)).mid(32, 30), T(33, 62, "RUA MULLER - 5").text);
    EXPECT_EQ(w.Segmento_J52(line(key, keyLot, 4)).mid(131), QString(109, u' '));
}

TEST_F(Bradesco, TitlesBillsAndTributes)
{
    // The due factor 1706 is taken from the item as stored, not worked out again from the due
    // date: 15 March 2024 would give 9656.
    const Row j = bradescoItem(7, 100.0, {{"MODALIDADE_PAGAMENTO", "31"}, {"FINALIDADE_DOC", "98"},
                                          {"CODIGO_BANCO_FORNECEDOR", 237}, {"DIGITO_CODIGO_BARRA", "6"},
                                          {"FATOR_VENCIMENTO", "1706"}, {"VALOR_DOCUMENTO", 100.0},
                                          {"CAMPO_LIVRE", "1250090000090311100456210"}, {"TIPO_PESSOA_SACADOR", "J"},
                                          {"CNPJ_CPF_SACADOR", "34.512.976/0001-65"},
                                          {"RAZAO_SOCIAL_SACADOR", "Olvenza Alimentos"}});
    const Lot titles{3, 3, "98", "31"};
    // The bar code joins 237, 9, check digit 6, factor 1706, value 0000010000 and the 25-character
    // free field. The payment date in column 145 comes from the batch, and the due date in column
    // 92 from the item.
    expectLine(w.Segmento_J(line(j, titles, 1)),
               {T(1, 14, "2370003300001J"), T(15, 17, "000"), T(18, 61, "23796170600000100001250090000090311100456210"),
                T(62, 91, "FORNECEDOR UM LTDA"), T(92, 99, "15032024"), T(100, 114, "000000000010000"), Z(115, 144),
                T(145, 152, "18032024"), T(153, 167, "000000000010000"), Z(168, 182), T(183, 202, "D7"), B(203, 222),
                T(223, 224, "09"), B(225, 240)});
    // A title names three parties: payer, favoured and drawer. The drawer takes the columns where
    // the PIX form has its QR code.
    expectLine(w.Segmento_J52(line(j, titles, 2)),
               {T(1, 14, "2370003300002J"), B(15, 15), T(16, 19, "0052"), T(20, 35, "2034512976000165"),
                T(36, 75, "OLVENZA ALIMENTOS"), T(76, 91, "2011222333000181"), T(92, 131, "FORNECEDOR UM LTDA"),
                T(132, 147, "2034512976000165"), T(148, 187, "OLVENZA ALIMENTOS"), B(188, 240)});

    const Row o = bradescoItem(8, 456.78, {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "22"},
                                           {"CODIGO_BARRA_BOLETO", "85650000012809001790000000123456789012345678"},
                                           {"RAZAO_SOCIAL_FAVORECIDO", "Caixa"}, {"NOSSO_NUMERO", "741"},
                                           {"DATA_VENCIMENTO_BOLETO", QDate(2024, 3, 20)},
                                           {"DATA_PAGAMENTO_BOLETO", kPayment}, {"PAGAMENTO_FGTS", 1},
                                           {"CODIGO_RECEITA_TRIBUTO", "0115"}, {"ID_FGTS", "1234567890123456"},
                                           {"NUMERO_LACRE_CONECT_SOCIAL", "123456789"},
                                           {"DIGITO_LACRE_CONECT_SOCIAL", "07"}});
    const Lot bills{4, 4, "22", "11"};
    // The 44 digits of the bill are copied as they stand, not built from parts as for a title. The
    // due date is the bill's own, 20 March, and the number 741 goes to columns 143 to 162.
    expectLine(w.Segmento_O(line(o, bills, 1)),
               {T(1, 14, "2370004300001O"), T(15, 17, "000"), T(18, 61, "85650000012809001790000000123456789012345678"),
                T(62, 91, "CAIXA"), T(92, 99, "20032024"), T(100, 107, "18032024"), T(108, 122, "000000000045678"),
                T(123, 142, "D8"), T(143, 162, "741"), B(163, 240)});
    // The FGTS data of the same bill follow in sequence 2. The seal 123456789 and its digits 07
    // are joined into the eleven columns 217 to 227.
    expectLine(w.Segmento_W(line(o, bills, 2)),
               {T(1, 16, "2370004300002W11"), B(17, 176), T(177, 178, "01"), T(179, 184, "0115"), T(185, 186, "01"),
                T(187, 200, "34512976000165"), T(201, 216, "1234567890123456"), T(217, 227, "12345678907"), B(228, 240)});

    // Columns 1 to 95 are the same for the five tribute forms below: 17 of control data, 20 for
    // D9, 20 blanks, 30 for the contributor's name and 8 for the payment date.
    const QString head = "2370005300001N000" + T(18, 37, "D9").text + QString(20, u' ') +
                         T(58, 87, "OLVENZA ALIMENTOS").text + "18032024";
    // Columns 111 to 132. The receipt code stays left-aligned in six columns here, where the Banco
    // do Brasil writer pads it with zeros; contributor type and identifier follow.
    const QString tribute = "0310  0134512976000165";
    const Row darj = bradescoItem(9, 530.1, {{"INSCRICAO_ESTADUAL_TRIBUTO", "78123456"}, {"NUMERO_TITULO", "NF-123"},
                                             {"VALOR_MORA", 1.0}, {"MULTA", 2.0}, {"EXERCICIO", "112026"}});
    // The DARJ writes no tribute code: its state registration starts at 133.
    expectLine(w.Segmento_N(line(darj, Lot{5, 5, "22", "21"}, 1)),
               {{1, 95, head}, T(96, 110, "000000000053010"), {111, 132, tribute}, T(133, 140, "78123456"),
                T(141, 156, "0000000000000123"), T(157, 171, "000000000053010"), Z(172, 186),
                T(187, 201, "000000000000100"), T(202, 216, "000000000000200"), T(217, 224, "15032024"),
                T(225, 230, "112026"), B(231, 240)});
    const Row gare = bradescoItem(9, 870.0, {{"INSCRICAO_ESTADUAL_TRIBUTO", "110.042.490.114"}, {"EXERCICIO", "112026"},
                                             {"NUMERO_PARCELA_NOTIFICACAO", "1"}, {"VALOR_MORA", 1.0},
                                             {"VALOR_OUTRAS_ENTIDADES", 0.5}, {"MULTA", 2.0}});
    // The GARE adds interest and other entities, 1.00 + 0.50 = 150 cents, in 14 columns and puts
    // the fine after them. The dots of the state registration are dropped, leaving twelve digits.
    expectLine(w.Segmento_N(line(gare, Lot{5, 5, "22", "24"}, 1)),
               {{1, 95, head}, T(96, 110, "000000000087000"), {111, 132, tribute}, T(133, 134, "24"),
                T(135, 142, "15032024"), T(143, 154, "110042490114"), Z(155, 167), T(168, 173, "112026"),
                T(174, 186, "0000000000001"), T(187, 201, "000000000087000"), T(202, 215, "00000000000150"),
                T(216, 229, "00000000000200"), B(230, 240)});
    // A period stored as "11/2026" goes out as MMAAAA, never with its slash.
    Row slashed = gare;
    slashed.set("EXERCICIO", "11/2026");
    EXPECT_EQ(w.Segmento_N(line(slashed, Lot{5, 5, "22", "24"}, 1)).mid(167, 6), "112026");
    const Row darf = bradescoItem(9, 2150.0, {{"MODALIDADE_PAGAMENTO", "16"}, {"EXERCICIO", "20261130"}, {"NUMERO_REFERENCIA_TRIBUTO", "123"},
                                              {"MULTA", 1.0}, {"VALOR_MORA", 2.0}, {"VALOR_OUTRAS_ENTIDADES", 0.5}});
    // The DARF turns the stored period 20261130 into day, month and year, 30112026. Its fine comes
    // before the interest, the reverse of the GARE, and the interest again includes the other
    // entities: 2.00 + 0.50 gives 250.
    expectLine(w.Segmento_N(line(darf, Lot{5, 5, "22", "16"}, 1)),
               {{1, 95, head}, T(96, 110, "000000000215000"), {111, 132, tribute}, T(133, 134, "16"),
                T(135, 142, "30112026"), T(143, 159, "123"), T(160, 174, "000000000215000"),
                T(175, 189, "000000000000100"), T(190, 204, "000000000000250"), T(205, 212, "15032024"), B(213, 240)});
    const Row gps = bradescoItem(9, 4300.0, {{"MODALIDADE_PAGAMENTO", "17"}, {"EXERCICIO", "112026"}, {"VALOR_OUTRAS_ENTIDADES", 310.0}});
    // The GPS keeps the 310.00 of other entities in a field of its own, columns 156 to 170,
    // instead of adding it to the interest.
    expectLine(w.Segmento_N(line(gps, Lot{5, 5, "22", "17"}, 1)),
               {{1, 95, head}, T(96, 110, "000000000430000"), {111, 132, tribute}, T(133, 134, "17"),
                T(135, 140, "112026"), T(141, 155, "000000000430000"), T(156, 170, "000000000031000"), Z(171, 185),
                B(186, 240)});
    const Row simples = bradescoItem(9, 1234.56, {{"MODALIDADE_PAGAMENTO", "18"}, {"EXERCICIO", "20261130"}, {"VALOR_RECEITA_BRUTA_ACUMULADA", 100000.0}});
    // The rate in columns 158 to 164 is the payment over the gross revenue in hundredths of a
    // percent: 1234.56 of 100000.00 is 1.23456 %, written as 0000123. The revenue itself stands
    // before it in cents.
    expectLine(w.Segmento_N(line(simples, Lot{5, 5, "22", "18"}, 1)),
               {{1, 95, head}, T(96, 110, "000000000123456"), {111, 132, tribute}, T(133, 134, "18"),
                T(135, 142, "30112026"), T(143, 157, "000000010000000"), T(158, 164, "0000123"),
                T(165, 179, "000000000123456"), Z(180, 209), B(210, 240)});
}

TEST_F(Bradesco, AlphanumericCnpjWrittenWhole)
{
    // The letters of the CNPJ the Receita Federal now issues are written as
    // they are (upper case), never dropped into another, invalid number.
    params.set("CNPJ_EMPRESA", "12.ABC.345/01DE-35");
    // The CNPJ was changed after run had been built, and the new value is expected here, so run
    // has to read the fixture's row and not a copy taken earlier.
    EXPECT_EQ(w.Header_Arquivo(run).mid(18, 14), "12ABC34501DE35");
    EXPECT_EQ(w.Header_Lote(run, Lot{1, 1, "20", "01"}).mid(18, 14), "12ABC34501DE35");
    Row i = bradescoItem(7, 10.0, {{"CNPJ_FAVORECIDO", "12.abc.345/01de-35"}, {"CNPJ_CPF_PAGADOR", "AB.CDE.FGH/IJKL-80"},
                                   {"ID_CONTRIBUINTE", "AB.CDE.FGH/IJKL-80"}, {"EXERCICIO", "112026"}});
    // Lower-case letters in the stored CNPJ become upper case, and only the punctuation goes; the
    // result still fills exactly 14 columns.
    EXPECT_EQ(w.Segmento_B(line(i, Lot{1, 1, "20", "01"}, 2)).mid(18, 14), "12ABC34501DE35");
    Row pix = pixItem("47");
    pix.set("CNPJ_FAVORECIDO", "12.abc.345/01de-35");
    pix.set("CNPJ_CPF_PAGADOR", "AB.CDE.FGH/IJKL-80");
    const Lot pixLot{2, 2, "20", "47"};
    EXPECT_EQ(w.Segmento_B(line(pix, pixLot, 2)).mid(18, 14), "12ABC34501DE35");
    const QString j52 = w.Segmento_J52(line(pix, pixLot, 4));
    // Segment J-52 has 15 columns for a document, so the 14 characters get one zero in front,
    // letters or not.
    EXPECT_EQ(j52.mid(20, 15), "0ABCDEFGHIJKL80");
    EXPECT_EQ(j52.mid(76, 15), "012ABC34501DE35");
    // The GARE and DARJ forms, 24 and 21, are both tried because they are different record forms
    // that share the identifier's columns.
    EXPECT_EQ(w.Segmento_N(line(i, Lot{5, 5, "22", "24"}, 1)).mid(118, 14), "ABCDEFGHIJKL80");
    EXPECT_EQ(w.Segmento_N(line(i, Lot{5, 5, "22", "21"}, 1)).mid(118, 14), "ABCDEFGHIJKL80");
    // A CPF keeps its digits.
    i.set("CNPJ_FAVORECIDO", "123.456.789-09");
    // The eleven digits of a CPF are padded with zeros to 14.
    EXPECT_EQ(w.Segmento_B(line(i, Lot{1, 1, "20", "01"}, 2)).mid(18, 14), "00012345678909");
}

TEST_F(Bradesco, FavouredNameFallsBackToTheSupplier)
{
    // A modality row without a favoured name: the supplier's name goes to
    // the bank (A, and the PIX J and J-52); the modality's own name comes
    // first.
    Row credit = bradescoItem(7, 10.0, {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()},
                                        {"RAZAO_SOCIAL_FORNECEDOR", QString::fromUtf8("Fornecedor São João")}});
    EXPECT_EQ(w.Segmento_A(line(credit, Lot{1, 1, "20", "01"}, 1)).mid(43, 30), T(44, 73, "FORNECEDOR SAO JOAO").text);
    Row pix = pixItem("47");
    // A name made only of blanks counts as missing, just like the empty value used for the credit
    // above.
    pix.set("RAZAO_SOCIAL_FAVORECIDO", "  ");
    pix.set("RAZAO_SOCIAL_FORNECEDOR", "Cedente Ltda");
    const Lot lot{2, 2, "20", "47"};
    // The three records must agree on the name, so a change to the fallback has to reach segments
    // A, J and J-52 together.
    EXPECT_EQ(w.Segmento_A(line(pix, lot, 1)).mid(43, 30), T(44, 73, "CEDENTE LTDA").text);
    EXPECT_EQ(w.Segmento_J(line(pix, lot, 3)).mid(61, 30), T(62, 91, "CEDENTE LTDA").text);
    EXPECT_EQ(w.Segmento_J52(line(pix, lot, 4)).mid(91, 40), T(92, 131, "CEDENTE LTDA").text);
    // Both names are set now, and the favoured's own one has to win.
    credit.set("RAZAO_SOCIAL_FAVORECIDO", "Favorecido Proprio");
    EXPECT_EQ(w.Segmento_A(line(credit, Lot{1, 1, "20", "01"}, 1)).mid(43, 30), T(44, 73, "FAVORECIDO PROPRIO").text);
}

TEST_F(Bradesco, Trailers)
{
    LotTotals t;
    t.registros_lote = 4;
    t.total_lote = 12.5;
    // The count 4 goes out as received, so it must already include the lot's header and trailer.
    // The total 12.50 is 1250 in 18 digits.
    expectLine(w.Trailler_Lote(run, Lot{1, 1, "20", "01"}, t),
               {T(1, 8, "23700015"), B(9, 17), T(18, 23, "000004"), T(24, 41, "000000000000001250"), Z(42, 65),
                B(66, 240)});
    // No lot has been run, so the lot count in columns 18 to 23 is zero. The line count 9 is
    // written without adding one for this trailer, so the trailer has to be counted before it is
    // formed.
    run.counters.qtde_linhas = 9;
    expectLine(w.Trailler_Arquivo(run),
               {T(1, 8, "23799999"), B(9, 17), T(18, 29, "000000000009"), T(30, 35, "000000"), B(36, 240)});
}

namespace {
class BradescoChecks : public ::testing::TestWithParam<CheckCase> {};

// Each case changes a complete item and lists the messages expected, in Portuguese as the user
// sees them. The two complete cases come first and show that a fault further down comes from the
// change and not from the base item.
std::vector<CheckCase> checkCases()
{
    // An ordinary credit needs agency, account and both digits. Other modalities ask for less and
    // have shorter messages below: a TED does without the agency digit, and a payment order needs
    // no account.
    const char* full = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
    const char* reading = "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!";
    // A complete title of another bank, so the wallet and our-number rules for bank 237's own
    // titles stay out of the way.
    const std::vector<std::pair<const char*, QVariant>> title = {
        {"MODALIDADE_PAGAMENTO", "31"}, {"FINALIDADE_DOC", "98"},       {"CODIGO_BANCO_FORNECEDOR", 1},
        {"DIGITO_CODIGO_BARRA", "6"},   {"FATOR_VENCIMENTO", "1706"},   {"VALOR_DOCUMENTO", 10.0},
        {"CAMPO_LIVRE", "1250090000090311100456210"}};
    // The case's entries follow the shared ones because some replace them, such as bank 237 or a
    // shorter free field. In the other order the complete values would hide the fault.
    auto t = [&](std::vector<std::pair<const char*, QVariant>> more) {
        std::vector<std::pair<const char*, QVariant>> all = title;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The edges are picked on purpose. A free field of four characters fails and one of five
    // passes. The title number 12-3/4 converts once its separators are dropped, while NF-123 is
    // refused. A title of bank 237 without wallet and our number gives three messages at once. The
    // period 2026 has no month and cannot become MMAAAA. The QR code of 57 characters does not fit
    // in 30 columns and must be reported, not cut; only the message shortens it, to 40 characters
    // and dots.
    return {
        {"complete credit", {}, {}},
        {"complete title", t({}), {}},
        {"credit without favoured or supplier name", {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()}, {"RAZAO_SOCIAL_FORNECEDOR", " "}},
         {"Nome do favorecido não preenchido: informe o favorecido da modalidade ou a razão social do fornecedor!"}},
        {"credit without favoured name: the supplier's",
         {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()}, {"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor"}}, {}},
        {"title without favoured or supplier name", {{"MODALIDADE_PAGAMENTO", "47"}, {"RAZAO_SOCIAL_FAVORECIDO", QVariant()}},
         {"Nome do favorecido não preenchido: informe o favorecido da modalidade ou a razão social do fornecedor!"}},
        {"credit without agency digit", {{"DIGITO_AGENCIA_FORNECEDOR", QVariant()}}, {full}},
        {"ted without account digit, agency digit not needed",
         {{"MODALIDADE_PAGAMENTO", "41"}, {"DIGITO_CONTA_CORRENTE", QVariant()}, {"DIGITO_AGENCIA_FORNECEDOR", QVariant()}},
         {"Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"}},
        {"doc without payee bank", {{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_BANCO_FORNECEDOR", QVariant()}},
         {"Código banco fornecedor incorreto!"}},
        {"order without agency", {{"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_AGENCIA_FORNECEDOR", QVariant()}},
         {"Verifique a Agencia e dígito da Agência!"}},
        {"title number 12-3/4 converts", {{"TIPO_DOCUMENTO", "01"}, {"NUMERO_TITULO", "12-3/4"}}, {}},
        {"title number with letters", {{"TIPO_DOCUMENTO", "01"}, {"NUMERO_TITULO", "NF-123"}},
         {"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"}},
        {"title of the bank without wallet and our number",
         t({{"CODIGO_BANCO_FORNECEDOR", 237}, {"NOSSO_NUMERO", QVariant()}}),
         {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!",
          "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!", reading}},
        {"free field of four characters", t({{"CAMPO_LIVRE", "1234"}}), {reading}},
        {"free field of five characters", t({{"CAMPO_LIVRE", "12345"}}), {}},
        {"title without due factor", t({{"FATOR_VENCIMENTO", QVariant()}}),
         {"O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"savings is not written", {{"MODALIDADE_PAGAMENTO", "05"}},
         {"Modalidade de pagamento 05 não é gerada neste leiaute de arquivo: o item não seria enviado ao banco!"}},
        {"no purpose", {{"FINALIDADE_DOC", QVariant()}}, {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
        {"gare period that cannot be read", {{"MODALIDADE_PAGAMENTO", "22"}, {"FINALIDADE_DOC", "22"}, {"EXERCICIO", "2026"}},
         {"O período do tributo \"2026\" não pode ser lido no formato MMAAAA (registro Segmento_N, campo \"período de "
          "referência\", posições 168 a 173): corrija o exercício do título!"}},
        {"darf simples without gross revenue", {{"MODALIDADE_PAGAMENTO", "18"}},
         {"DARF Simples sem receita bruta acumulada: o percentual sobre a receita não pode ser calculado!"}},
        {"qr code longer than its field",
         {{"MODALIDADE_PAGAMENTO", "47"}, {"PIX_QRCODE", "00020126470014br.gov.bcb.pix0125financeiro@isnorte.com.br"}},
         {"O valor \"00020126470014br.gov.bcb.pix0125financei...\" não cabe no registro Segmento_B, campo "
          "\"QR code PIX\" (posições 33 a 62): tem 57 caracteres para 30 posições."}},
    };
}
}  // namespace

TEST_P(BradescoChecks, Faults)
{
    // The base item is a complete credit of 10.00, to which the case's changes are applied.
    expectCheckFaults<BradescoCnab240Writer>(GetParam(), bradescoParams(), bradescoItem(1, 10.0), kPayment, kNow);
}

// checkCaseName makes the test's name from the case, and GoogleTest needs these to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Table, BradescoChecks, ::testing::ValuesIn(checkCases()),
                         [](const auto& info) { return checkCaseName(info); });

TEST(BradescoFile, APixPaymentIsFourLines)
{
    QTemporaryDir dir;
    FakeStore store;
    FakeUi ui;
    // The credit and the PIX item have different modalities, so each gets a lot of its own.
    store.itemRows = {bradescoItem(1, 100.0), pixItem("47")};
    const Row batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42}, {"CODIGO_BANCO", 237}, {"LEIAUTE_PAGFOR", "CNAB 240"},
                                {"DATA_PAGAMENTO", kPayment}, {"NUMERO_PAGAMENTO", 17}, {"REMESSA_PIX", 1}});
    // The path is given with its closing slash, and the temporary directory disappears with dir at
    // the end of the test.
    const Row params = bradescoParams({{"DIRETORIO_ARQUIVO_REMESSA", dir.path() + "/"}});
    BradescoCnab240Writer w;
    RemittanceProcedure proc(store, ui, [] { return kNow; });
    // The streamed message is evaluated only if the assertion fails; it then shows the last text
    // given to the user.
    ASSERT_EQ(proc.run(w, batch, params), Outcome::Recorded) << ui.texts().back().toStdString();
    QFile f(dir.filePath("PG150300.REM"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    // The last record also ends in a line feed, so the split leaves an empty element that would
    // fail the size check below.
    lines.removeLast();
    // header; lot 01 (header, A B, trailer); lot 47 (header, A B J J-52,
    // trailer); trailer
    ASSERT_EQ(lines.size(), 12);
    for (const QByteArray& l : lines) EXPECT_EQ(l.size(), 241);
    for (int i = 6; i < 10; ++i) EXPECT_EQ(lines[i].mid(8, 5), "0000" + QByteArray::number(i - 5)) << i;
    // Lot header, four lines and lot trailer make 6, though the lot holds a single payment.
    EXPECT_EQ(lines[10].mid(17, 6), "000006");
    // Two lots and 12 lines: the file's header and trailer, four lines in the first lot and six in
    // the second.
    EXPECT_EQ(lines[11].mid(17, 12), "000002000012");
}
