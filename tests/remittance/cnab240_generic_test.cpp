// The generic CNAB 240 writer: a golden line of every record form, given as
// the layout's table (positions -> expected text), the batch layout versions,
// the item amounts, the own checks, and whole files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "remittance/cnab240/generic.h"
#include "remittance/core/lot_loop.h"
#include "remittance/core/tribute_period.h"
#include "common/golden_lines.h"
#include "platform/text/cp1252.h"
#include "tests/remittance/support/fakes.h"

using namespace remittance;
using namespace remittance::cnab240;
using namespace remittance::testing;
using namespace testkit::golden;

namespace {

// A fixed clock keeps every expected date and time constant: the file header's positions 144 to
// 157 come out as 15032024 and 102030, and amountsOf receives 15/03/2024 as today, three days
// before the batch's payment date of 18/03/2024.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));

// The run context is built over the fixture's own batch and register rows, and a value set on
// those rows later still reaches the writer through it: HeaderArquivo sets REMESSA_PIX after
// construction and expects the header to change. Each test gets a new fixture, so such changes do
// not leak into the next one.
class Generic : public ::testing::Test {
protected:
    // Several register values are stored in a raw form so that the golden lines prove the
    // conversion: a punctuated CNPJ, a lower-case two-character account digit, an accented company
    // name and a lower-case state. The batch carries a shorter company name than the register,
    // which shows which of the two rows a header takes its name from.
    Generic()
        : batch(batchRow({{"SEQUENCIAL_PAGAMENTO", 42},
                          {"CODIGO_BANCO", 756},
                          {"LEIAUTE_PAGFOR", "CNAB 240"},
                          {"DATA_PAGAMENTO", QDate(2024, 3, 18)},
                          {"NUMERO_PAGAMENTO", 17},
                          {"REMESSA_PIX", 0},
                          {"RAZAO_SOCIAL_EMPRESA", "Empresa Demo"},
                          {"SEQUENCIAL_CONTA_CORRENTE", 5}})),
          params(parameterRow({{"CODIGO_BANCO", 756},
                               {"BANCO", "Banco Cooperativo"},
                               {"TIPO_INSCRICAO_EMPRESA", "02"},
                               {"CNPJ_EMPRESA", "11.222.333/0001-81"},
                               {"CODIGO_CONVENIO_PAGAMENTO", "CONV123"},
                               {"CODIGO_AGENCIA", "3001"},
                               {"DIGITO_AGENCIA", "7"},
                               {"NUMERO_CONTA", "123456"},
                               {"DIGITO_CONTA", "x9"},
                               {"RAZAO_SOCIAL_EMPRESA", QString::fromUtf8("Empresa Demonstração SA")},
                               {"ENDERECO", "Rua das Flores 100"},
                               {"CIDADE", QString::fromUtf8("São Paulo")},
                               {"CEP", "01310"},
                               {"COMPLEMENTO_CEP", "100"},
                               {"UF", "sp"},
                               {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "089"},
                               {"DENSIDADE_GRAVACAO_PAGFOR", "1600"},
                               {"VERSAO_LEIAUTE_LOTE_PAGFOR", "046"}})),
          run(batch, params, store, ui, kNow)
    {
    }
    // Forms the argument that the segment methods take. The item and the lot may be temporaries,
    // because they last until the end of the full expression, and that covers a writer call in the
    // same statement; a Line kept beyond it would need named rows.
    Line line(const Row& item, const Lot& lot, int seq)
    {
        // The amounts are put in a fixture member, so they outlive this call and are still there
        // when the segment is formed. Each call overwrites them, so a Line should be used up
        // before the next one is made.
        amounts = amountsOf(item, batch.date("DATA_PAGAMENTO"), run.today());
        return Line{run, lot, item, seq, amounts};
    }
    // Only the register's bank changes; the batch keeps 756. Tests that expect another result
    // after this call therefore also prove that the writer takes the bank from the register.
    void setBank(int code)
    {
        params.set("CODIGO_BANCO", code);
    }

    // Members are initialised in declaration order, so the rows, the store and the screen must
    // stay declared ahead of the run context that is built from them.
    Row batch, params;
    FakeStore store;
    FakeUi ui;
    RunContext run;
    GenericWriter w;
    ItemAmounts amounts;
    // The third value is the purpose (FINALIDADE_DOC) and the fourth the modality
    // (MODALIDADE_PAGAMENTO); they end up in positions 10-11 and 12-13 of the lot header. This one
    // is a credit lot, 20 and 01.
    Lot lot1{1, 1, "20", "01"};
};

// Digits of the register's 11.222.333/0001-81. The default payee built by creditItem yields the
// same number, so segment B and J-52 are compared with it as well.
const QString kCnpj = "11222333000181";

}  // namespace

TEST_F(Generic, HeaderArquivo)
{
    // Numbers are filled with zeros on the left and texts with blanks on the right: agency 3001
    // becomes 03001 and density 1600 becomes 01600. The account digit "x9" is spread over two
    // positions, X in 71 and 9 in 72. The company name is the register's, without its accents and
    // in upper case, not the batch's "Empresa Demo".
    expectLine(w.Header_Arquivo(run),
               {T(1, 3, "756"), T(4, 7, "0000"), T(8, 8, "0"), B(9, 17), T(18, 18, "2"), {19, 32, kCnpj},
                T(33, 52, "CONV123"), T(53, 57, "03001"), T(58, 58, "7"), T(59, 70, "000000123456"), T(71, 71, "X"),
                T(72, 72, "9"), T(73, 102, "EMPRESA DEMONSTRACAO SA"), T(103, 132, "BANCO COOPERATIVO"), B(133, 142),
                T(143, 143, "1"), T(144, 151, "15032024"), T(152, 157, "102030"), T(158, 163, "000017"),
                T(164, 166, "089"), T(167, 171, "01600"), B(172, 191), B(192, 240)});
    batch.set("REMESSA_PIX", 1);
    // The tables count positions from 1 and both ends belong to the field, while mid counts from
    // 0. Positions 172 to 191 are therefore mid(171, 20); the same shift applies to the other mid
    // calls on a line in these tests.
    EXPECT_EQ(w.Header_Arquivo(run).mid(171, 20), "PIX" + QString(17, u' '));
}

TEST_F(Generic, HeaderLote)
{
    // The lot header writes the agreement code differently from the file header: zeros in front up
    // to nine characters, "00CONV123", instead of the bare text. Its layout version is 045
    // although the register stores 046, because bank 756 takes the version from the modality.
    expectLine(w.Header_Lote(run, lot1),
               {T(1, 3, "756"), T(4, 7, "0001"), T(8, 8, "1"), T(9, 9, "C"), T(10, 11, "20"), T(12, 13, "01"),
                T(14, 16, "045"), B(17, 17), T(18, 18, "2"), {19, 32, kCnpj}, T(33, 41, "00CONV123"), B(42, 52),
                T(53, 57, "03001"), T(58, 58, "7"), T(59, 70, "000000123456"), T(71, 72, "X9"),
                T(73, 102, "EMPRESA DEMONSTRACAO SA"), B(103, 142), T(143, 172, "RUA DAS FLORES 100"), B(173, 192),
                T(193, 212, "SAO PAULO"), T(213, 217, "01310"), T(218, 220, "100"), T(221, 222, "SP"),
                T(223, 224, "01"), B(225, 240)});
    // A modality outside the transfer group has no payment form indicator.
    EXPECT_EQ(w.Header_Lote(run, Lot{2, 2, "98", "30"}).mid(222, 2), "  ");
}

TEST_F(Generic, BatchLayoutVersions)
{
    // Both rows of bank 748 expect 046, the value this fixture's register holds in
    // VERSAO_LEIAUTE_LOTE_PAGFOR, whatever the modality. With the same register the other banks
    // get a version by modality group: 756 gives 045 for 01 and 45, 040 for 30 and 31, and 012 for
    // 11, 16 and 24. Bank 41 differs from that only for credits, with 089.
    struct { int bank; const char* modality; const char* version; } cases[] = {
        {756, "01", "045"}, {756, "45", "045"}, {237, "41", "045"}, {41, "01", "089"}, {41, "30", "040"},
        {756, "30", "040"}, {756, "31", "040"}, {756, "11", "012"}, {756, "16", "012"}, {756, "24", "012"},
        {748, "01", "046"}, {748, "30", "046"},
    };
    for (auto c : cases) {
        setBank(c.bank);
        // An absent version is turned into the word "none", so a missing one shows up as an
        // ordinary mismatch, with bank and modality printed, instead of reading an empty optional.
        EXPECT_EQ(w.batchVersion(run, Lot{1, 1, "20", c.modality}).value_or("none"), c.version) << c.bank << " " << c.modality;
    }
    setBank(756);
    // An unknown modality must give no version at all. A default here would let a lot go out with
    // a layout the bank does not expect for it.
    EXPECT_FALSE(w.batchVersion(run, Lot{1, 1, "20", "99"}));
}

TEST_F(Generic, SegmentoA)
{
    const Row item = creditItem(1, 1234.56);
    // The amount goes out in cents without a separator: 1234.56 fills positions 120 to 134 as
    // 000000000123456. The payment date in 94 to 101 is the batch's, 18/03/2024, not the clock's
    // day.
    expectLine(w.Segmento_A(line(item, lot1, 1)),
               {T(1, 3, "756"), T(4, 7, "0001"), T(8, 8, "3"), T(9, 13, "00001"), T(14, 14, "A"), T(15, 15, "0"),
                T(16, 17, "00"), T(18, 20, "000"), T(21, 23, "341"), T(24, 28, "01234"), T(29, 29, "5"),
                T(30, 41, "000000098765"), T(42, 42, "4"), B(43, 43), T(44, 73, "FORNECEDOR UM LTDA"), T(74, 93, "D1"),
                T(94, 101, "18032024"), T(102, 104, "BRL"), Z(105, 119), T(120, 134, "000000000123456"), B(135, 154),
                Z(155, 162), Z(163, 177), B(178, 217), T(218, 219, "00"), T(220, 224, "00020"), B(225, 226), B(227, 229),
                T(230, 230, "0"), B(231, 240)});
}

// The item key ("seu número") is the item's kind and number: "D" for a
// title, "T" for a transfer, so the return of a transfer finds the transfer.
TEST_F(Generic, SegmentoAKeyOfATitleAndOfATransfer)
{
    // Item 12 gives the three characters "D12", so 17 blanks complete the 20 positions 74 to 93. A
    // key that was not filled up would shift every field after it.
    EXPECT_EQ(w.Segmento_A(line(creditItem(12, 10.0), lot1, 1)).mid(73, 20), "D12" + QString(17, u' '));
    // The title number is emptied on purpose, as a transfer has none here. The key must still be
    // T7, so it cannot depend on SEQUENCIAL_TITULO_PAGAR.
    const Row transfer = creditItem(7, 10.0, {{"TIPO", "T"}, {"SEQUENCIAL_TITULO_PAGAR", QVariant()}});
    // The key is formed in amountsOf and segment A only writes it out. Checking both places tells
    // a wrong key apart from a wrongly placed one.
    EXPECT_EQ(amountsOf(transfer, batch.date("DATA_PAGAMENTO"), run.today()).seu_numero, "T7");
    EXPECT_EQ(w.Segmento_A(line(transfer, lot1, 1)).mid(73, 20), "T7" + QString(18, u' '));
}

TEST_F(Generic, SegmentoAComplementaryPurpose)
{
    Lot ted{1, 1, "20", "41"};
    // Account types 02 and 12 give PP; 01 and an empty type both give CC. The rule belongs to the
    // bank: the same type 02 leaves the two positions blank for 748.
    struct { int bank; const char* account; const char* expected; } cases[] = {
        {756, "02", "PP"}, {756, "12", "PP"}, {756, "01", "CC"}, {756, "", "CC"}, {748, "02", "  "}};
    for (auto c : cases) {
        setBank(c.bank);
        // The short codes test the zero filling: service type "7" must come out as "07" in 218-219
        // and clearing code "18" as "018" in 18-20.
        Row item = creditItem(1, 10, {{"MODALIDADE_PAGAMENTO", "41"}, {"TIPO_CONTA_TITULO_PAGAR", c.account},
                                      {"COMP_TIPO_SERVICO", "7"}, {"CODIGO_COMPENSACAO", "18"},
                                      {"DIGITO_CONTA_CORRENTE", " 12"}});
        const QString l = w.Segmento_A(line(item, ted, 2));
        EXPECT_EQ(l.mid(224, 2), c.expected) << c.bank << " " << c.account;
        EXPECT_EQ(l.mid(217, 2), "07");
        EXPECT_EQ(l.mid(17, 3), "018");
        EXPECT_EQ(l.mid(41, 2), "12");   // digit trimmed, first and second character
    }
}

TEST_F(Generic, SegmentoB)
{
    // The values are all different, so each expected field points to one source. Two things are
    // easy to miss in the result: the rebate of 5.00 appears twice, in 151-165 and again in
    // 166-180, and the postal code 01310-100 is cut into 01310 and 100. For bank 756 the fine of
    // 2.00 and the ISPB are stored but not sent.
    Row item = creditItem(1, 200.00, {{"ENDERECO_FORNECEDOR", "Av. Paulista 1000"},
                                      {"BAIRRO_FORNECEDOR", "Bela Vista"},
                                      {"CIDADE_FORNECEDOR", QString::fromUtf8("São Paulo")},
                                      {"CEP_FORNECEDOR", "01310-100"},
                                      {"UF_FORNECEDOR", "sp"},
                                      {"ABATIMENTO", 5.0},
                                      {"VALOR_MORA", 1.5},
                                      {"MULTA", 2.0},
                                      {"CODIGO_ISPB", "60746948"}});
    expectLine(w.Segmento_B(line(item, lot1, 2)),
               {T(1, 13, "7560001300002"), T(14, 14, "B"), B(15, 17), T(18, 18, "2"), {19, 32, kCnpj},
                T(33, 62, "AV. PAULISTA 1000"), B(63, 67), B(68, 82), T(83, 97, "BELA VISTA"), T(98, 117, "SAO PAULO"),
                T(118, 122, "01310"), T(123, 125, "100"), T(126, 127, "SP"), T(128, 135, "15032024"),
                T(136, 150, "000000000020000"), T(151, 165, "000000000000500"), T(166, 180, "000000000000500"),
                T(181, 195, "000000000000150"), Z(196, 210), B(211, 225), T(226, 226, "0"), Z(227, 232), B(233, 240)});
    // Bank 748 sends the fine and the ISPB.
    setBank(748);
    const QString l = w.Segmento_B(line(item, lot1, 2));
    EXPECT_EQ(l.mid(195, 15), "000000000000200");
    EXPECT_EQ(l.mid(232, 8), "60746948");
    // A person gets inscription type 1.
    item.set("TIPO_PESSOA_FAVORECIDO", "F");
    // The bank is still 748 at this point; only the payee's person type differs from the lines
    // above.
    EXPECT_EQ(w.Segmento_B(line(item, lot1, 2)).mid(17, 1), "1");
}

namespace {
// Builds a title (modality 30) whose document value, 150.00, differs from its payment value,
// 200.00. The bar code and the amount fields can then be told apart in a line. Payer, payee and
// drawer are also distinct, for segment J-52.
Row titleItem(std::initializer_list<std::pair<const char*, QVariant>> more)
{
    Row r = creditItem(3, 200.00, {{"MODALIDADE_PAGAMENTO", "30"},
                                   {"FINALIDADE_DOC", "98"},
                                   {"CODIGO_BANCO_FORNECEDOR", 237},
                                   {"VALOR_DOCUMENTO", 150.00},
                                   {"DIGITO_CODIGO_BARRA", 7},
                                   {"FATOR_VENCIMENTO", 9876},
                                   {"CAMPO_LIVRE", "0123456789012345678901234"},
                                   {"CODIGO_INDICE", 9},
                                   {"RAZAO_SOCIAL_PAGADOR", QString::fromUtf8("Pagadora Ltda")},
                                   {"TIPO_PESSOA_PAGADOR", "J"},
                                   {"CNPJ_CPF_PAGADOR", "11.222.333/0001-81"},
                                   {"RAZAO_SOCIAL_SACADOR", QString::fromUtf8("José Sacador")},
                                   {"TIPO_PESSOA_SACADOR", "F"},
                                   {"CNPJ_CPF_SACADOR", "123.456.789-09"}});
    // Overrides are applied after the defaults, so the caller's value wins, and an empty QVariant
    // clears a field that the default had filled.
    for (const auto& [k, v] : more) r.set(QString::fromLatin1(k), v);
    return r;
}
}  // namespace

TEST_F(Generic, SegmentoJWithTheStoredBarCode)
{
    // Additions 10.00 (fees, interest, fine), discounts 5.00 (rebate).
    Row item = titleItem({{"DESPESAS", 4.0}, {"VALOR_MORA", 3.0}, {"MULTA", 2.0}, {"TAXA_BOLETO", 1.0}, {"ABATIMENTO", 5.0}});
    Lot lot{2, 2, "98", "30"};
    // The 44 digits are the stored parts joined in order: bank 237, index 9, check digit 7, factor
    // 9876, value 0000015000 (the document's 150.00) and the 25-digit free field. The face value
    // in 100-114 is worked back from the payment: 200.00 less 10.00 of additions plus 5.00 of
    // discounts gives 195.00. The payment itself stands in 153-167.
    expectLine(w.Segmento_J(line(item, lot, 1)),
               {T(1, 13, "7560002300001"), T(14, 14, "J"), T(15, 15, "0"), T(16, 17, "00"),
                T(18, 61, "23797987600000150000123456789012345678901234"), T(62, 91, "FORNECEDOR UM LTDA"),
                T(92, 99, "15032024"), T(100, 114, "000000000019500"), T(115, 129, "000000000000500"),
                T(130, 144, "000000000001000"), T(145, 152, "18032024"), T(153, 167, "000000000020000"), Z(168, 182),
                T(183, 202, "D3"), B(203, 222), T(223, 224, "09"), B(225, 230), B(231, 240)});
}

TEST_F(Generic, SegmentoJRebuildsTheBarCode)
{
    Lot lot{2, 2, "98", "30"};
    // A document value of zero makes the stored parts unusable, so the code is formed again from
    // the due date and the payment value. Factor 9656 is the number of days from 07/10/1997 to
    // 15/03/2024 and the value part becomes 0000020000. The check digit changes from the stored 7
    // to 2: the modulo 11 sum of the other 43 digits is 834, which leaves 9, and 11 minus 9 is 2.
    Row item = titleItem({{"VALOR_DOCUMENTO", 0.0}});
    EXPECT_EQ(w.Segmento_J(line(item, lot, 1)).mid(17, 44), "23792965600000200000123456789012345678901234");
    // Due on the base date: factor 0000.
    item.set("DATA_VENCIMENTO_ORIGINAL", QDate(1997, 10, 7));
    // The outer mid takes the code out of the line and the inner one the factor, digits 6 to 9 of
    // the code. Zero days must still fill four places.
    EXPECT_EQ(w.Segmento_J(line(item, lot, 1)).mid(17, 44).mid(5, 4), "0000");
    // After 21 February 2025 the factor starts again at 1000 and the code keeps 44 digits.
    item.set("DATA_VENCIMENTO_ORIGINAL", QDate(2025, 2, 22));
    // 21/02/2025 is day 9999 from the base date. The next day would need five digits, which would
    // push the value and the free field one place to the right and make the code 45 digits long.
    const QString code = w.Segmento_J(line(item, lot, 1)).mid(17, 44);
    EXPECT_EQ(code.mid(5, 4), "1000");
    // Without a due date the code cannot be formed: a named error, never a guess.
    item.set("DATA_VENCIMENTO_ORIGINAL", QVariant());
    EXPECT_THROW(w.Segmento_J(line(item, lot, 1)), RecordError);
}

TEST_F(Generic, FavouredNameFallsBackToTheSupplier)
{
    // A modality row without a favoured name: the supplier's name goes to
    // the bank, as the data layer already gives it for some banks.
    Row credit = creditItem(1, 200.00, {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()},
                                        {"RAZAO_SOCIAL_FORNECEDOR", QString::fromUtf8("Fornecedor São João")}});
    EXPECT_EQ(w.Segmento_A(line(credit, lot1, 1)).mid(43, 30), T(44, 73, "FORNECEDOR SAO JOAO").text);
    Lot lot{2, 2, "98", "30"};
    const Row title = titleItem({{"RAZAO_SOCIAL_FAVORECIDO", "  "}, {"RAZAO_SOCIAL_FORNECEDOR", "Cedente Ltda"}});
    EXPECT_EQ(w.Segmento_J(line(title, lot, 1)).mid(61, 30), T(62, 91, "CEDENTE LTDA").text);
    // J-52 names the payee again, in a field of 40 positions instead of 30. Both records of a
    // title have to follow the same fallback, or the bank would receive two different payees.
    EXPECT_EQ(w.Segmento_J52(line(title, lot, 2)).mid(91, 40), T(92, 131, "CEDENTE LTDA").text);
    // The modality's own name comes first.
    credit.set("RAZAO_SOCIAL_FAVORECIDO", "Favorecido Proprio");
    EXPECT_EQ(w.Segmento_A(line(credit, lot1, 1)).mid(43, 30), T(44, 73, "FAVORECIDO PROPRIO").text);
}

TEST_F(Generic, AlphanumericCnpjWrittenWhole)
{
    // The letters of the CNPJ the Receita Federal now issues are written as
    // they are (upper case), never dropped into another, invalid number.
    params.set("CNPJ_EMPRESA", "12.ABC.345/01DE-35");
    EXPECT_EQ(w.Header_Arquivo(run).mid(18, 14), "12ABC34501DE35");
    EXPECT_EQ(w.Header_Lote(run, lot1).mid(18, 14), "12ABC34501DE35");
    // Lower-case letters test the conversion to upper case on the payee's side; the register's
    // number above is already in capitals.
    Row credit = creditItem(1, 200.00, {{"CNPJ_FAVORECIDO", "12.abc.345/01de-35"}});
    EXPECT_EQ(w.Segmento_B(line(credit, lot1, 2)).mid(18, 14), "12ABC34501DE35");
    Lot lot{2, 2, "98", "30"};
    // Three different parties pass through J-52, each in a field of 15 positions. A number of 14
    // characters therefore gets one leading zero, also when it begins with letters:
    // 0ABCDEFGHIJKL80.
    const Row title = titleItem({{"CNPJ_CPF_PAGADOR", "12.ABC.345/01DE-35"}, {"CNPJ_FAVORECIDO", "AB.CDE.FGH/IJKL-80"},
                                 {"CNPJ_CPF_SACADOR", "12.ABC.345/01DE-35"}});
    const QString j52 = w.Segmento_J52(line(title, lot, 2));
    EXPECT_EQ(j52.mid(20, 15), "012ABC34501DE35");
    EXPECT_EQ(j52.mid(76, 15), "0ABCDEFGHIJKL80");
    EXPECT_EQ(j52.mid(132, 15), "012ABC34501DE35");
    // The FGTS complement's contributor (segment W) in upper case too.
    Row bill = creditItem(4, 80.10, {{"MODALIDADE_PAGAMENTO", "11"}, {"PAGAMENTO_FGTS", 1},
                                     {"ID_CONTRIBUINTE", "12.abc.345/01de-35"}});
    EXPECT_EQ(w.Segmento_W(line(bill, Lot{3, 3, "22", "11"}, 2)).mid(186, 14), "12ABC34501DE35");
    // A numeric CNPJ and a CPF keep their digits; a text that is no CNPJ
    // keeps today's digits-only reading.
    credit.set("CNPJ_FAVORECIDO", "123.456.789-09");
    // A CPF has 11 digits and the field 14, so three zeros come in front. In the next case only
    // the digits 12 are left of "ISENTO 12", and twelve zeros fill the rest.
    EXPECT_EQ(w.Segmento_B(line(credit, lot1, 2)).mid(18, 14), "00012345678909");
    credit.set("CNPJ_FAVORECIDO", "ISENTO 12");
    EXPECT_EQ(w.Segmento_B(line(credit, lot1, 2)).mid(18, 14), "00000000000012");
}

TEST_F(Generic, SegmentoJ52)
{
    Lot lot{2, 2, "98", "30"};
    const Row item = titleItem({});
    // Payer, payee and drawer follow one another as type, number and name, starting at 20, 76 and
    // 132. The drawer is a person, which gives type 1 and the CPF filled to 15 digits; the other
    // two are companies, with type 2.
    expectLine(w.Segmento_J52(line(item, lot, 2)),
               {T(1, 13, "7560002300002"), T(14, 14, "J"), B(15, 15), T(16, 17, "00"), T(18, 19, "52"),
                T(20, 20, "2"), T(21, 35, "011222333000181"), T(36, 75, "PAGADORA LTDA"), T(76, 76, "2"),
                T(77, 91, "011222333000181"), T(92, 131, "FORNECEDOR UM LTDA"), T(132, 132, "1"),
                T(133, 147, "000012345678909"), T(148, 187, "JOSE SACADOR"), B(188, 240)});
    setBank(748);
    // Only the movement code in 16-17 differs for this bank: 01 where the others have 00.
    EXPECT_EQ(w.Segmento_J52(line(item, lot, 2)).mid(15, 2), "01");
}

TEST_F(Generic, SegmentoODates)
{
    Lot lot{3, 3, "22", "11"};
    // The item has a due date but no DATA_PAGAMENTO_BOLETO, which leaves the payment date to the
    // batch. The two dates are not treated alike: a missing due date has no replacement.
    Row item = creditItem(4, 80.10, {{"MODALIDADE_PAGAMENTO", "11"},
                                     {"FINALIDADE_DOC", "22"},
                                     {"CODIGO_BARRA_BOLETO", "84670000000801002402002405000243842210108119"},
                                     {"DATA_VENCIMENTO_BOLETO", QDate(2024, 3, 20)}});
    // No payment date of its own: the batch's (18/03/2024), never 00000000.
    EXPECT_EQ(w.Segmento_O(line(item, lot, 1)).mid(99, 8), "18032024");
    // No due date: the item is an inconsistency, no line goes out.
    item.set("DATA_VENCIMENTO_BOLETO", QVariant());
    // A try block is used where EXPECT_THROW would only check the type, because the exact text
    // matters: it is what the user reads to correct the item.
    try {
        (void)w.Segmento_O(line(item, lot, 1));
        FAIL() << "a bill without a due date was written";
    } catch (const RecordError& e) {
        EXPECT_EQ(e.message(),
                  QString::fromUtf8("Data de vencimento do boleto não preenchida: o pagamento não pode ser enviado sem a data!"));
    }
    // The same fault must also reach the user through validation. The run check comes first and
    // then the item check, and together they must log it once: the run check may not report an
    // item's fault on its own account.
    run.items() = {item};
    Validation v(run, WriterOptions::CpfCnpj::None, 0);
    w.validateRun(run, v);
    w.validate(run, run.items().front(), v);
    ASSERT_EQ(v.faults().size(), 1u);
    EXPECT_TRUE(v.faults()[0].message.startsWith(QString::fromUtf8("Data de vencimento do boleto"))) << v.faults()[0].message.toStdString();
}

TEST_F(Generic, SegmentoOAndW)
{
    Lot lot{3, 3, "22", "11"};
    Row item = creditItem(4, 80.10, {{"MODALIDADE_PAGAMENTO", "11"},
                                     {"FINALIDADE_DOC", "22"},
                                     {"CODIGO_BARRA_BOLETO", "84670000000801002402002405000243842210108119"},
                                     {"DATA_VENCIMENTO_BOLETO", QDate(2024, 3, 20)},
                                     {"DATA_PAGAMENTO_BOLETO", QDate(2024, 3, 18)},
                                     {"NOSSO_NUMERO", "NN-000123456789012345XX"},
                                     {"RAZAO_SOCIAL_FAVORECIDO", "Companhia de Saneamento"},
                                     {"PAGAMENTO_FGTS", 1},
                                     {"CODIGO_RECEITA_TRIBUTO", "0181"},
                                     {"TIPO_CONTRIBUINTE", "1"},
                                     {"ID_CONTRIBUINTE", "11.222.333/0001-81"},
                                     {"ID_FGTS", "1234567890123456"},
                                     {"NUMERO_LACRE_CONECT_SOCIAL", "123456789"},
                                     {"DIGITO_LACRE_CONECT_SOCIAL", "7"}});
    // The bank's own number has 23 characters and the field 20, so it is cut on the right without
    // an error and "5XX" is lost. This item has its own payment date, which here happens to equal
    // the batch's.
    expectLine(w.Segmento_O(line(item, lot, 1)),
               {T(1, 13, "7560003300001"), T(14, 14, "O"), T(15, 15, "0"), T(16, 17, "00"),
                T(18, 61, "84670000000801002402002405000243842210108119"), T(62, 91, "COMPANHIA DE SANEAMENTO"),
                T(92, 99, "20032024"), T(100, 107, "18032024"), T(108, 122, "000000000008010"), T(123, 142, "D4"),
                T(143, 162, "NN-00012345678901234"), B(163, 230), B(231, 240)});
    // Two one-digit types are written differently: contributor type 1 becomes "01" in 177-178,
    // while 185-186 keeps "1" and a blank. The seal digit 7 becomes "07".
    expectLine(w.Segmento_W(line(item, lot, 2)),
               {T(1, 3, "756"), T(4, 7, "0003"), T(8, 8, "3"), T(9, 13, "00002"), T(14, 14, "W"), T(15, 15, "1"),
                T(16, 16, "1"), B(17, 96), B(97, 176), T(177, 178, "01"), T(179, 184, "0181"), T(185, 186, "1"),
                T(187, 200, "11222333000181"), T(201, 216, "1234567890123456"), T(217, 225, "123456789"),
                T(226, 227, "07"), B(228, 230), B(231, 240)});
    // The W line follows only an FGTS item.
    EXPECT_EQ(w.linesFor(run, lot, item, [n = 0]() mutable { return ++n; }).size(), 2u);
    // With the FGTS mark cleared, the same bill gives the O line alone. A W line sent anyway would
    // add a record to the lot and shift the numbers of those after it.
    item.set("PAGAMENTO_FGTS", QVariant());
    EXPECT_EQ(w.linesFor(run, lot, item, [n = 0]() mutable { return ++n; }).size(), 1u);
}

namespace {
// One row serves the three tribute forms. Fine 30.00, interest 12.00 and other entities 8.00 are
// chosen so that sums stay recognisable: 20.00 can only be interest plus other entities.
Row tributeItem(const char* modality, std::initializer_list<std::pair<const char*, QVariant>> more)
{
    Row r = creditItem(5, 1500.00, {{"MODALIDADE_PAGAMENTO", modality},
                                    {"FINALIDADE_DOC", "22"},
                                    {"NOME_CONTRIBUINTE", QString::fromUtf8("Empresa Demonstração SA")},
                                    {"CODIGO_RECEITA_TRIBUTO", "2089"},
                                    {"TIPO_CONTRIBUINTE", "1"},
                                    {"ID_CONTRIBUINTE", "11.222.333/0001-81"},
                                    {"EXERCICIO", "31122023"},
                                    {"NUMERO_REFERENCIA_TRIBUTO", "REF-1"},
                                    {"MULTA", 30.0},
                                    {"VALOR_MORA", 12.0},
                                    {"VALOR_OUTRAS_ENTIDADES", 8.0},
                                    {"VALOR_RECEITA_BRUTA_ACUMULADA", 250000.0},
                                    {"DATA_VENCIMENTO_SEM_FORMATO", QDate(2024, 1, 31)}});
    // A caller can replace any default, such as the gross revenue that the last DARF Simples check
    // sets to zero.
    for (const auto& [k, v] : more) r.set(QString::fromLatin1(k), v);
    return r;
}
// Positions 1 to 134 are the same in the three forms, up to the modality itself in 133-134; each
// test adds its own fields from 135 on. The texts are fixed for lot 4, sequence 1 and item 5, so a
// caller must form its line with those.
std::vector<F> nCommon(const char* modality)
{
    return {T(1, 13, "7560004300001"), T(14, 14, "N"), T(15, 15, "0"), T(16, 17, "00"), T(18, 37, "D5"), B(38, 57),
            T(58, 87, "EMPRESA DEMONSTRACAO SA"), T(88, 95, "18032024"), T(96, 110, "000000000150000"),
            T(111, 116, "2089"), T(117, 118, "01"), T(119, 132, "11222333000181"), T(133, 134, modality)};
}
}  // namespace

TEST_F(Generic, SegmentoNDarf)
{
    Lot lot{4, 4, "22", "16"};
    auto fields = nCommon("16");
    // The fine has its own field, 30.00 in 175-189. Interest and other entities share the next
    // one: 12.00 plus 8.00 gives 20.00 in 190-204.
    for (F f : {T(135, 142, "31122023"), T(143, 159, "REF-1"), T(160, 174, "000000000150000"),
                T(175, 189, "000000000003000"), T(190, 204, "000000000002000"), T(205, 212, "31012024"), B(213, 230),
                B(231, 240)})
        fields.push_back(f);
    expectLine(w.Segmento_N(line(tributeItem("16", {}), lot, 1)), fields);
}

TEST_F(Generic, SegmentoNGps)
{
    // Here the 8.00 for other entities stands alone in 156-170, and neither the fine nor the
    // interest of the item is written anywhere in the line.
    Lot lot{4, 4, "22", "17"};
    auto fields = nCommon("17");
    // The competence of a period stored as a date is its month and year
    // (the first six characters, "311220", were no competence at all).
    for (F f : {T(135, 140, "122023"), T(141, 155, "000000000150000"), T(156, 170, "000000000000800"), Z(171, 185),
                B(186, 230), B(231, 240)})
        fields.push_back(f);
    expectLine(w.Segmento_N(line(tributeItem("17", {}), lot, 1)), fields);
}

TEST_F(Generic, SegmentoNDarfSimples)
{
    Lot lot{4, 4, "22", "18"};
    auto fields = nCommon("18");
    // The share in 158-164 is the tribute as a percentage of the gross revenue with two decimals:
    // 1500.00 of 250000.00 is 0.60 percent, written 0000060. Revenue is the divisor, so zero
    // revenue needs a result of its own, which the last check covers.
    for (F f : {T(135, 142, "31122023"), T(143, 157, "000000025000000"), T(158, 164, "0000060"),
                T(165, 179, "000000000150000"), T(180, 194, "000000000003000"), T(195, 209, "000000000002000"),
                B(210, 230), B(231, 240)})
        fields.push_back(f);
    expectLine(w.Segmento_N(line(tributeItem("18", {}), lot, 1)), fields);
    // No gross revenue: a share of 0.
    EXPECT_EQ(w.Segmento_N(line(tributeItem("18", {{"VALOR_RECEITA_BRUTA_ACUMULADA", 0.0}}), lot, 1)).mid(157, 7), "0000000");
}

TEST_F(Generic, Trailers)
{
    // The lot trailer writes the totals as it is given them. The count of 6 must therefore already
    // include whatever the lot loop counts, and the total becomes cents in 18 digits.
    LotTotals t;
    t.registros_lote = 6;
    t.total_lote = 1234.56;
    expectLine(w.Trailler_Lote(run, lot1, t),
               {T(1, 7, "7560001"), T(8, 8, "5"), B(9, 17), T(18, 23, "000006"), T(24, 41, "000000000000123456"),
                Z(42, 59), T(60, 65, "000000"), B(66, 230), B(231, 240)});
    store.itemRows = {};
    // The two items differ in modality and so form two lots; that number, not the number of items,
    // must appear in 18-23. The record count in 24-29 comes from the run's counter and is not
    // worked out from the items.
    run.items() = {creditItem(1, 1), creditItem(2, 1, {{"MODALIDADE_PAGAMENTO", "03"}})};
    run.counters.qtde_linhas = 8;
    expectLine(w.Trailler_Arquivo(run), {T(1, 3, "756"), T(4, 7, "9999"), T(8, 8, "9"), B(9, 17), T(18, 23, "000002"),
                                         T(24, 29, "000008"), T(30, 35, "000000"), B(36, 240)});
}

TEST(GenericAmounts, DiscountsAndAdditions)
{
    // Payment date and today differ by three days because the rules use both. The daily discount
    // counts from today: 15/03 to 20/03 is 5 days, and 5 times 1.50 is 7.50. Whether it is still
    // granted depends on the payment date: a due date of 17/03 gives nothing, although today is
    // earlier.
    const QDate payment(2024, 3, 18), today(2024, 3, 15);
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, QVariant>> item;
        double acrescimos, descontos;
    };
    // The percentage case adds two parts: the rebate of 3.00 and 10 percent of 200.00, which makes
    // 23.00. A discount date equal to the payment date still counts; one day earlier does not. The
    // additions case sums fees, bill charge, interest and fine to 10.00.
    const Case cases[] = {
        {"percentage discount on the payment date",
         {{"ABATIMENTO", 3.0}, {"DESCONTO", 10.0}, {"TIPO_DESCONTO", "P"}, {"DATA_DESCONTO1", payment}}, 0, 23.0},
        {"discount date a day early gives none", {{"DESCONTO", 10.0}, {"TIPO_DESCONTO", "V"}, {"DATA_DESCONTO1", payment.addDays(-1)}}, 0, 0},
        {"value discount", {{"DESCONTO", 10.0}, {"TIPO_DESCONTO", "V"}, {"DATA_DESCONTO1", payment.addDays(2)}}, 0, 10.0},
        {"daily discount up to the original due date",
         {{"DESCONTO_DIARIO", 1.5}, {"DATA_VENCIMENTO_ORIGINAL", QDate(2024, 3, 20)}}, 0, 7.5},
        {"no daily discount once the due date is past", {{"DESCONTO_DIARIO", 1.5}, {"DATA_VENCIMENTO_ORIGINAL", payment.addDays(-1)}}, 0, 0},
        {"additions", {{"DESPESAS", 1.0}, {"TAXA_BOLETO", 2.0}, {"VALOR_MORA", 3.0}, {"MULTA", 4.0}, {"DATA_VENCIMENTO_ORIGINAL", QVariant()}}, 10.0, 0},
        {"a transfer has neither", {{"TIPO", "T"}, {"DESPESAS", 1.0}, {"ABATIMENTO", 3.0}}, 0, 0},
    };
    for (const Case& c : cases) {
        // The amount stays at 200.00 in each case: additions and discounts are reported beside it
        // and never worked into it.
        const ItemAmounts a = amountsOf(creditItem(9, 200.0, c.item), payment, today);
        EXPECT_DOUBLE_EQ(a.acrescimos, c.acrescimos) << c.name;
        EXPECT_DOUBLE_EQ(a.descontos, c.descontos) << c.name;
        EXPECT_DOUBLE_EQ(a.valor, 200.0) << c.name;
    }
    EXPECT_EQ(amountsOf(creditItem(9, 1), payment, today).seu_numero, "D9");
}

// --- the own checks, one row per condition

namespace {
// One row of the table below. The item and register values are laid over a complete credit and a
// complete register, so a row names just what it changes.
struct CheckCase {
    const char* name;
    int bank;
    // These are vectors because checkCases returns the rows by value. An initializer_list does not
    // own its elements and could not be kept beyond the function.
    std::vector<std::pair<const char*, QVariant>> item;
    std::vector<std::pair<const char*, QVariant>> register_;
    std::vector<const char*> messages;   // the faults logged, in order
};

// The rows cover item faults, register faults and values that cannot be formed into a record. An
// empty message list is a case too: it proves that a complete or convertible item is accepted.
// "settled title" changes no field, since its condition lies in the store and the test sets it up
// by that name.
std::vector<CheckCase> checkCases()
{
    const char* kBank = "Código banco fornecedor incorreto!";
    const char* kAgency = "Verifique a Agencia e dígito da Agência!";
    const char* kAccount = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
    const char* kReading = "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!";
    // Some rows depend on limits of segment A. 12345678901234.00 is 16 digits in cents where the
    // field has 15, and the account number has 13 characters for 12 positions. Modality 45 has a
    // batch layout version but no detail line, so it must be refused here, or the item would
    // silently stay out of the file. The row for modality 02 expects two faults, the agency digit
    // first.
    return {
        {"complete credit", 756, {}, {}, {}},
        {"settled title", 756, {}, {}, {"Título já está liquidado!"}},
        {"empty modality", 756, {{"MODALIDADE_PAGAMENTO", " "}}, {}, {"Modalidade de pagamento inválida ou não preenchida!"}},
        {"credit without payee bank", 756, {{"CODIGO_BANCO_FORNECEDOR", QVariant()}}, {}, {kBank}},
        {"credit without account", 756, {{"CONTA_CORRENTE", ""}}, {}, {kAccount}},
        {"doc without agency digit", 756, {{"MODALIDADE_PAGAMENTO", "02"}, {"DIGITO_AGENCIA_FORNECEDOR", " "}}, {},
         {kAgency, "Modalidade de pagamento 02 não é gerada neste leiaute de arquivo: o item não seria enviado ao banco!"}},
        {"bradesco title without wallet", 756,
         {{"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", 237}, {"NOSSO_NUMERO", "12345678"},
          {"DIGITO_CODIGO_BARRA", 1}, {"CODIGO_INDICE", 9}, {"FATOR_VENCIMENTO", 1000}, {"VALOR_DOCUMENTO", 1.0}},
         {},
         {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"title free field too short", 756,
         {{"MODALIDADE_PAGAMENTO", "31"}, {"CAMPO_LIVRE", "1234 "}, {"DIGITO_CODIGO_BARRA", 1}, {"CODIGO_INDICE", 9},
          {"FATOR_VENCIMENTO", 1000}, {"VALOR_DOCUMENTO", 1.0}},
         {},
         {kReading}},
        {"title without due factor", 756,
         {{"MODALIDADE_PAGAMENTO", "31"}, {"CAMPO_LIVRE", "12345"}, {"DIGITO_CODIGO_BARRA", 1}, {"CODIGO_INDICE", 9},
          {"VALOR_DOCUMENTO", 1.0}},
         {},
         {"O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"748 ted without ISPB", 748, {{"MODALIDADE_PAGAMENTO", "41"}}, {},
         {"O campo \"Código ISPB\" Identificação do Banco no SPB  não pode ser zero, para títulos com modalidade pagamento 41!"}},
        {"title number 12-34/56 converts", 756, {{"TIPO_DOCUMENTO", "01"}, {"NUMERO_TITULO", "12-34/56"}}, {}, {}},
        {"title number AB12 does not", 756, {{"TIPO_DOCUMENTO", "03"}, {"NUMERO_TITULO", "AB12"}}, {},
         {"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"}},
        {"register without versions", 756, {}, {{"DENSIDADE_GRAVACAO_PAGFOR", QVariant()}},
         {"Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos corretamente no "
          "Cadastro do Banco 756"}},
        {"748 register without batch version", 748, {{"CODIGO_ISPB", "1"}}, {{"VERSAO_LEIAUTE_LOTE_PAGFOR", ""}},
         {"O campo \"Versão Layout Lote\" não está preenchido corretamente no Cadastro do Banco 748"}},
        {"no purpose: in no lot", 756, {{"FINALIDADE_DOC", QVariant()}}, {}, {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
        {"pix item has no line", 756, {{"MODALIDADE_PAGAMENTO", "45"}}, {},
         {"Modalidade de pagamento 45 não é gerada neste leiaute de arquivo: o item não seria enviado ao banco!"}},
        {"amount that does not fit", 756, {{"VALOR_BRUTO", 12345678901234.0}}, {},
         {"O valor \"12345678901234.00\" não cabe no registro Segmento_A, campo \"valor do pagamento\" (posições 120 a "
          "134): excede 15 dígitos em centavos."}},
        {"negative amount", 756, {{"VALOR_BRUTO", -1.0}}, {},
         {"O valor \"-1.00\" não cabe no registro Segmento_A, campo \"valor do pagamento\" (posições 120 a 134): valor "
          "negativo."}},
        {"name with a line break", 756, {{"RAZAO_SOCIAL_FAVORECIDO", "Fornecedor\r\n3000000000000000"}}, {},
         {"O valor do registro Segmento_A, campo \"nome do favorecido\" (posições 44 a 73) contém caractere de controle "
          "(quebra de linha, tabulação ou outro); corrija o cadastro."}},
        {"credit without favoured or supplier name", 756,
         {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()}, {"RAZAO_SOCIAL_FORNECEDOR", " "}}, {},
         {"Nome do favorecido não preenchido: informe o favorecido da modalidade ou a razão social do fornecedor!"}},
        {"credit without favoured name: the supplier's", 756,
         {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()}, {"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor"}}, {}, {}},
        {"account too long", 756, {{"CONTA_CORRENTE", "1234567890123"}}, {},
         {"O valor \"1234567890123\" não cabe no registro Segmento_A, campo \"conta do favorecido\" (posições 30 a 41): "
          "tem 13 caracteres para 12 posições."}},
    };
}

class GenericChecks : public ::testing::TestWithParam<CheckCase> {};
}  // namespace

TEST_P(GenericChecks, Faults)
{
    const CheckCase& c = GetParam();
    FakeStore store;
    FakeUi ui;
    Row batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 1}, {"DATA_PAGAMENTO", QDate(2024, 3, 18)}});
    Row params = parameterRow({{"CODIGO_BANCO", c.bank},
                               {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "089"},
                               {"DENSIDADE_GRAVACAO_PAGFOR", "1600"},
                               {"VERSAO_LEIAUTE_LOTE_PAGFOR", "046"}});
    // The row's values come after the defaults; an empty QVariant takes a required value away
    // again.
    for (const auto& [k, v] : c.register_) params.set(QString::fromLatin1(k), v);
    Row item = creditItem(1, 10.0);
    for (const auto& [k, v] : c.item) item.set(QString::fromLatin1(k), v);
    // creditItem(1) carries title number 1001, which is the key marked as settled here. The
    // condition hangs on the row's text: if the row is renamed without changing this line, nothing
    // is settled and the case fails.
    if (std::string(c.name) == "settled title") store.settled = {{1001, 7}};
    RunContext run(batch, params, store, ui, kNow);
    run.items() = {item};
    GenericWriter w;
    Validation v(run, WriterOptions::CpfCnpj::None, 0);
    w.validate(run, item, v);
    // The messages are compared as a whole list, so an additional fault, a missing one or another
    // order fails the case, not only a different text.
    std::vector<QString> got;
    for (const Fault& f : v.faults()) got.push_back(f.message);
    std::vector<QString> want;
    for (const char* m : c.messages) want.push_back(QString::fromUtf8(m));
    EXPECT_EQ(got, want);
}

// GoogleTest accepts only letters, digits and underscores in a test name, so the readable text is
// converted: "title number 12-34/56 converts" becomes title_number_12_34_56_converts. Two rows
// must not end up with the same name after this.
INSTANTIATE_TEST_SUITE_P(Table, GenericChecks, ::testing::ValuesIn(checkCases()), [](const auto& info) {
    std::string n = info.param.name;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // have for bytes outside ASCII.
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// --- whole files through the run

namespace {

// The batch and the account of the whole-file runs below.
Row fileBatch()
{
    return batchRow({{"SEQUENCIAL_PAGAMENTO", 42},
                     {"CODIGO_BANCO", 756},
                     {"LEIAUTE_PAGFOR", "CNAB 240"},
                     {"DATA_PAGAMENTO", QDate(2024, 3, 18)},
                     {"NUMERO_PAGAMENTO", 17}});
}

// The folder is given with its closing slash, and the tests then find PG150300.REM directly inside
// it. No batch layout version is set, because bank 756 does not need one from the register.
Row fileParameters(const QString& folder)
{
    return parameterRow({{"CODIGO_BANCO", 756},
                         {"DIRETORIO_ARQUIVO_REMESSA", folder + "/"},
                         {"TIPO_INSCRICAO_EMPRESA", "02"},
                         {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "089"},
                         {"DENSIDADE_GRAVACAO_PAGFOR", "1600"}});
}

}  // namespace

TEST(GenericFile, OneLotOfTwoCreditsGivesEightLines)
{
    QTemporaryDir dir;
    FakeStore store;
    FakeUi ui;
    // Two credits give two lines each, A and B. With the headers and trailers of the file and of
    // the lot that makes the eight lines expected below.
    store.itemRows = {creditItem(1, 100.00), creditItem(2, 23.45)};
    const Row batch = fileBatch();
    const Row params = fileParameters(dir.path());
    GenericWriter w;
    // The procedure takes its clock as a function, so the file name and the header dates do not
    // depend on the day the test runs.
    RemittanceProcedure proc(store, ui, [] { return kNow; });
    ASSERT_EQ(proc.run(w, batch, params), Outcome::Recorded);
    QFile f(dir.filePath("PG150300.REM"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 9);   // 8 lines and the empty rest after the last CR LF
    const char kinds[] = {'0', '1', '3', '3', '3', '3', '5', '9'};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(lines[i].size(), 241) << i;   // 240 and the CR
        EXPECT_EQ(lines[i][7], kinds[i]) << i;
    }
    EXPECT_EQ(lines[2].mid(13, 1), "A");
    EXPECT_EQ(lines[3].mid(13, 1), "B");
    // The record number goes on from line to line within the lot, not per item: the B of the first
    // credit is already number 2.
    EXPECT_EQ(lines[3].mid(8, 5), "00002");
    // Four detail lines plus the lot's own header and trailer make 6; the file's count further
    // down adds its two records and gives 8.
    EXPECT_EQ(lines[6].mid(17, 6), "000006");               // records of the lot
    EXPECT_EQ(lines[6].mid(23, 18), "000000000000012345");  // 123.45
    EXPECT_EQ(lines[7].mid(17, 6), "000001");               // lots
    EXPECT_EQ(lines[7].mid(23, 6), "000008");               // records of the file
    // Qtde_Titulos counts detail lines here, not titles: two credits with two lines each make 4,
    // which is also all lines less the four control records.
    EXPECT_EQ(proc.counters().qtde_linhas - proc.counters().header_trailler, proc.counters().Qtde_Titulos);
    EXPECT_EQ(proc.counters().Qtde_Titulos, 4);
}

// A run large enough for its kept lines to go to a temporary file writes
// the same file as one that keeps them in memory (no temporary folder to
// take the file), every detail line numbered in turn.
TEST(GenericFile, ALargeRunWritesTheSameFileWhereverItsLinesAreKept)
{
    // TMPDIR belongs to the whole process, so its value is saved before the second run changes it
    // and put back afterwards for the tests that follow.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    auto runIn = [](const QString& folder) {
        FakeStore store;
        FakeUi ui;
        // The amounts run from 10.00 to 19.96 in a cycle of 997, so neighbouring lines differ and
        // a line written in the wrong place would not pass unnoticed.
        for (int k = 1; k <= 12000; ++k) store.itemRows.push_back(creditItem(k, 10.0 + k % 997 / 100.0));
        const Row batch = fileBatch();
        const Row params = fileParameters(folder);
        GenericWriter w;
        RemittanceProcedure proc(store, ui, [] { return kNow; });
        EXPECT_EQ(proc.run(w, batch, params), Outcome::Recorded) << (ui.messages.empty() ? QString() : ui.messages.back().text).toStdString();
        QFile f(folder + "/PG150300.REM");
        // A file that cannot be opened gives an empty result. Two empty results would be equal,
        // which is why the size is checked before the comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QTemporaryDir spilled, inMemory;
    const QByteArray a = runIn(spilled.path());
    // The folder named here does not exist, so no temporary file can be created in it and the
    // lines have to stay in memory.
    qputenv("TMPDIR", (inMemory.path() + "/nao-existe").toLocal8Bit());
    const QByteArray b = runIn(inMemory.path());
    // This is done before the assertions, because a failing ASSERT leaves the test at once. A null
    // value means that the variable was not set at all, which differs from an empty one, so it is
    // removed again.
    if (oldTmp.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", oldTmp);
    // Each record takes 242 bytes, 240 and CR LF. Two headers, two trailers and 24,000 detail
    // lines make 24,004 records.
    ASSERT_EQ(a.size(), qsizetype(242) * (2 + 2 + 2 * 12000));
    // Comparing to a bool keeps a failure short; EXPECT_EQ would print both contents, several
    // megabytes each.
    EXPECT_TRUE(a == b);
    const QList<QByteArray> lines = a.split('\n');
    for (int k = 0; k < 24000; ++k) {
        // Index 2 skips the file header and the lot header. The numbers must run from 00001 to
        // 24000 without a gap, and ASSERT stops at the first wrong line instead of reporting
        // thousands.
        ASSERT_EQ(lines[2 + k].mid(8, 5), QByteArray::number(k + 1).rightJustified(5, '0')) << k;
        ASSERT_EQ(lines[2 + k][13], k % 2 ? 'B' : 'A') << k;
    }
}

// The detail lines are formed in the validation pass and kept until the
// writing: whatever characters a bank's record puts in them (of one byte, of
// Windows-1252 only, of neither), the file has the lines as they are formed.
struct RawAddressWriter : GenericWriter {
    QString Segmento_B(const Line& l) override
    {
        // The first 40 characters are the normal segment and the address fills the other 200 as
        // stored, without the conversion to plain capitals that the normal fields go through. The
        // line keeps its 240 characters only while the address has no more than 200.
        return GenericWriter::Segmento_B(l).left(40) + l.item.text("ENDERECO_FORNECEDOR").leftJustified(200, u' ');
    }
};

TEST(GenericFile, LinesKeptUntilWritingAreWrittenAsFormed)
{
    QTemporaryDir dir;
    FakeStore store;
    FakeUi ui;
    store.itemRows = {creditItem(1, 100.00, {{"ENDERECO_FORNECEDOR", QString::fromUtf8("PRAÇA Nº 1")}}),
                      creditItem(2, 23.45, {{"ENDERECO_FORNECEDOR", QString::fromUtf8("RUA € — 2")}}),
                      creditItem(3, 7.00, {{"ENDERECO_FORNECEDOR", QString::fromUtf8("RUA Ā 3")}}),
                      creditItem(4, 8.10)};
    const Row batch = fileBatch();
    const Row params = fileParameters(dir.path());
    RawAddressWriter w;
    RemittanceProcedure proc(store, ui, [] { return kNow; });
    ASSERT_EQ(proc.run(w, batch, params), Outcome::Recorded);
    QFile f(dir.filePath("PG150300.REM"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 13);   // 4 x (A, B) and the control records

    // The same lines formed on their own, one item after the other.
    FakeStore again;
    FakeUi ui2;
    // The expected lines are formed with a context, a store and a writer of their own, so nothing
    // kept by the first run can influence them.
    RunContext run(batch, params, again, ui2, kNow);
    RawAddressWriter fresh;
    // The counter lives outside the item loop, so the numbers go on over the items as they do
    // within the file's single lot. Starting again for each item would not match.
    int seq = 0;
    int at = 2;
    for (const Row& item : store.itemRows) {
        // The four items share purpose and modality, so lot 1 of 1 built from any of them equals
        // the lot the run formed.
        const Lot lot{1, 1, item.text("FINALIDADE_DOC"), item.text("MODALIDADE_PAGAMENTO")};
        for (const QString& line : fresh.linesFor(run, lot, item, [&] { return ++seq; })) {
            QByteArray bytes;
            platform::text::appendCp1252(line, bytes);
            // The file was split at LF, so each line still ends with its CR, which has to be added
            // to the expected bytes.
            EXPECT_EQ(lines[at], bytes + "\r") << at;
            ++at;
        }
    }
    // Starting at 2, four items of two lines end at 10. This proves that the loop compared all
    // eight detail lines and did not pass by finding none.
    EXPECT_EQ(at, 10);
    // What each address keeps: its byte of Windows-1252, or a blank.
    EXPECT_EQ(lines[3].mid(40, 10), "PRA\xC7" "A N\xBA 1");
    // A hexadecimal escape takes in every hex digit that follows. A blank ends it after \x80 and
    // \x97, but in PRAÇA the next letter is an A, itself a hex digit, so that literal is split in
    // two.
    EXPECT_EQ(lines[5].mid(40, 9), "RUA \x80 \x97 2");
    EXPECT_EQ(lines[7].mid(40, 7), "RUA   3");
    EXPECT_EQ(lines[8].mid(8, 6), "00007A");
}

// A title and a transfer of one lot: each segment A of the file carries its
// own key.
TEST(GenericFile, ATitleAndATransferKeepTheirKeysInTheFile)
{
    QTemporaryDir dir;
    FakeStore store;
    FakeUi ui;
    // The kind does not take part in forming lots, so both items stay in one lot and their A lines
    // are at 2 and 4, each followed by its B.
    store.itemRows = {creditItem(1, 100.00), creditItem(2, 23.45, {{"TIPO", "T"}})};
    const Row batch = fileBatch();
    const Row params = fileParameters(dir.path());
    GenericWriter w;
    RemittanceProcedure proc(store, ui, [] { return kNow; });
    ASSERT_EQ(proc.run(w, batch, params), Outcome::Recorded);
    QFile f(dir.filePath("PG150300.REM"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 9);
    ASSERT_EQ(lines[2].mid(13, 1), "A");
    ASSERT_EQ(lines[4].mid(13, 1), "A");
    EXPECT_EQ(lines[2].mid(73, 20), "D1" + QByteArray(18, ' '));
    EXPECT_EQ(lines[4].mid(73, 20), "T2" + QByteArray(18, ' '));
}

TEST(GenericFile, LotsByPurposeThenModality)
{
    // The items are given out of order on purpose. Sorted, they form 10/01, 20/01 and 20/03. The
    // item without a purpose belongs to no lot, which is why validation has to refuse it.
    const std::vector<Row> items = {creditItem(1, 1, {{"MODALIDADE_PAGAMENTO", "03"}}),
                                    creditItem(2, 1, {{"FINALIDADE_DOC", "10"}}), creditItem(3, 1),
                                    creditItem(4, 1, {{"FINALIDADE_DOC", QVariant()}}), creditItem(5, 1, {{"TIPO", "T"}})};
    const std::vector<Lot> lots = lotsOf(items);
    ASSERT_EQ(lots.size(), 3u);
    EXPECT_EQ(lots[0].FINALIDADE_DOC, "10");
    EXPECT_EQ(lots[1].MODALIDADE_PAGAMENTO, "01");
    EXPECT_EQ(lots[2].MODALIDADE_PAGAMENTO, "03");
    EXPECT_EQ(lots[2].NUMERO_LOTE, 3);
    // Each lot also carries the total number of lots, so the first one already knows that there
    // are three.
    EXPECT_EQ(lots[0].QTDE_LOTES, 3);
    EXPECT_EQ(itemsOf(items, lots[1]).size(), 2u);   // a title and a transfer
}

TEST(GenericFile, ABadItemStopsTheRunWithItsFaultsAndNothingIsWritten)
{
    QTemporaryDir dir;
    FakeStore store;
    FakeUi ui;
    // creditItem(2) has title number 1002. Of the four items the first is in order; the second is
    // settled, the third has no modality and the fourth has a line break in its name.
    store.settled = {{1002, 7}};
    store.itemRows = {creditItem(1, 10), creditItem(2, 10), creditItem(3, 10, {{"NOME_CONTRIBUINTE", "x"}, {"MODALIDADE_PAGAMENTO", ""}}),
                      creditItem(4, 10, {{"RAZAO_SOCIAL_FAVORECIDO", "A\nB"}})};
    const Row batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42}, {"CODIGO_BANCO", 756}, {"DATA_PAGAMENTO", QDate(2024, 3, 18)}});
    const Row params = parameterRow({{"CODIGO_BANCO", 756},
                                     {"DIRETORIO_ARQUIVO_REMESSA", dir.path() + "/"},
                                     {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "089"},
                                     {"DENSIDADE_GRAVACAO_PAGFOR", "1600"}});
    GenericWriter w;
    RemittanceProcedure proc(store, ui, [] { return kNow; });
    EXPECT_EQ(proc.run(w, batch, params), Outcome::Stopped);
    ASSERT_EQ(ui.reports.size(), 1u);
    // One row per bad item, in the order of the items: validation goes on after a fault, so the
    // user sees them all in one report.
    ASSERT_EQ(ui.reports[0].rows.size(), 3u);
    EXPECT_EQ(ui.reports[0].rows[0].SEQUENCIAL_TITULO_PAGAR, 1002);
    EXPECT_EQ(ui.reports[0].rows[1].SEQUENCIAL_TITULO_PAGAR, 1003);
    EXPECT_EQ(ui.reports[0].rows[2].SEQUENCIAL_TITULO_PAGAR, 1004);
    EXPECT_EQ(ui.texts().back(), "Envio do arquivo cancelado !");
    // Hidden files are listed too, so that a temporary file left behind under a dotted name would
    // also fail the test.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(GenericFile, ALotPastTheLayoutsRecordsIsRefusedOnceAtTheStart)
{
    // 60,000 credits of one lot write 120,000 detail records (A and B): one
    // fault naming the lot and its count, not one per item past 99,999.
    QTemporaryDir dir;
    FakeStore store;
    FakeUi ui;
    const Row one = creditItem(1, 10.0);
    store.itemRows.assign(60000, one);
    // The copies get different item numbers, so the refusal can only come from the number of
    // records and not from repeated items.
    for (int k = 0; k < 60000; ++k) store.itemRows[size_t(k)].set("SEQUENCIAL_ITEM_PAGAMENTO", k + 1);
    const Row batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42}, {"CODIGO_BANCO", 756}, {"DATA_PAGAMENTO", QDate(2024, 3, 18)}});
    const Row params = parameterRow({{"CODIGO_BANCO", 756},
                                     {"DIRETORIO_ARQUIVO_REMESSA", dir.path() + "/"},
                                     {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "089"},
                                     {"DENSIDADE_GRAVACAO_PAGFOR", "1600"}});
    GenericWriter w;
    RemittanceProcedure proc(store, ui, [] { return kNow; });
    EXPECT_EQ(proc.run(w, batch, params), Outcome::Stopped);
    ASSERT_EQ(ui.reports.size(), 1u);
    ASSERT_EQ(ui.reports[0].rows.size(), 1u);
    EXPECT_EQ(ui.reports[0].rows[0].OBSERVACAO,
              QString::fromUtf8("O lote 1 (modalidade 01, tipo de serviço 20) teria 120000 registros de detalhe: um lote "
                                "não pode passar de 99.999 registros. Divida o pagamento em mais de um envio!"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // 99,999 records fit: 49,999 credits and one bill (one O line).
    store.itemRows.resize(49999);
    // 49,999 credits of two lines and one bill of one line make exactly 99,999 records. The limit
    // itself must be accepted; an even count alone could not reach it.
    store.itemRows.push_back(creditItem(50000, 10.0, {{"MODALIDADE_PAGAMENTO", "11"},
                                                      {"CODIGO_BARRA_BOLETO", "84670000000801002402002405000243842210108119"},
                                                      {"DATA_VENCIMENTO_BOLETO", QDate(2024, 3, 20)}}));
    RunContext run(batch, params, store, ui, kNow);
    run.items() = store.itemRows;
    Validation fits(run, WriterOptions::CpfCnpj::None, 0);
    w.validateRun(run, fits);
    EXPECT_FALSE(fits.runRefused());
    // One more credit adds two lines and gives 100,001, past the limit. The second check uses a
    // new context and a new Validation, so the earlier verdict plays no part in it.
    run.items().push_back(creditItem(50001, 10.0));
    RunContext more(batch, params, store, ui, kNow);
    more.items() = run.items();
    Validation past(more, WriterOptions::CpfCnpj::None, 0);
    w.validateRun(more, past);
    EXPECT_TRUE(past.runRefused());
    // A bank that numbers its records by item counts items: 50,001 credits fit.
    struct PerItem : GenericWriter {
        // The number of records is judged by how the lot loop will number them, so changing this
        // option changes the check as well. Counted by item, the same run that was just refused
        // uses 50,001 numbers.
        LotLoopOptions lotLoopOptions(RunContext&) override
        {
            LotLoopOptions o;
            o.sequencePerItem = true;
            return o;
        }
    } perItem;
    Validation byItem(more, WriterOptions::CpfCnpj::None, 0);
    perItem.validateRun(more, byItem);
    EXPECT_FALSE(byItem.runRefused());
}

TEST(GenericFile, AControlRecordThatCannotBeFormedIsReportedOnce)
{
    FakeStore store;
    FakeUi ui;
    const Row batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42}, {"DATA_PAGAMENTO", QDate(2024, 3, 18)}});
    // The agreement code has 21 characters and the file header gives it 20 positions, 33 to 52.
    // The control records are tried in the run check, before any file is written.
    const Row params = parameterRow({{"CODIGO_BANCO", 756},
                                     {"CODIGO_CONVENIO_PAGAMENTO", "123456789012345678901"},
                                     {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "089"},
                                     {"DENSIDADE_GRAVACAO_PAGFOR", "1600"}});
    RunContext run(batch, params, store, ui, kNow);
    run.items() = {creditItem(1, 1), creditItem(2, 1)};
    GenericWriter w;
    Validation v(run, WriterOptions::CpfCnpj::None, 0);
    w.validateRun(run, v);
    ASSERT_EQ(v.faults().size(), 1u);
    EXPECT_TRUE(v.faults()[0].message.contains("Header_Arquivo")) << v.faults()[0].message.toStdString();
    // The fault belongs to no title, so its key is 0; with two items in the run it still appears
    // only once, because it does not depend on the item.
    EXPECT_EQ(v.faults()[0].titleKey, 0);
}

// A stored period is recognised by its separators and by which reading gives a real date.
// "20261130" cannot begin with a day, as month 26 does not exist, so the year comes first;
// "01022024" is valid as day and month first and is kept. Where a month is stored and a day is
// asked for, the month's last day is used, 29/02 in a leap year.
TEST(TaxPeriod, StoredPeriodInTheFieldsForm)
{
    struct Case {
        const char* stored;
        PeriodForm form;
        const char* written;   // nullptr: an inconsistency
    } cases[] = {
        {"11/2026", PeriodForm::MMYYYY, "112026"},
        {"11/2026", PeriodForm::DDMMYYYY, "30112026"},   // a monthly period: the month's last day
        {"02/2024", PeriodForm::DDMMYYYY, "29022024"},
        {"1/2026", PeriodForm::MMYYYY, "012026"},
        {"112026", PeriodForm::MMYYYY, "112026"},        // already in form: as it is
        {"31122023", PeriodForm::DDMMYYYY, "31122023"},
        {"31122023", PeriodForm::MMYYYY, "122023"},
        {"31/12/2023", PeriodForm::DDMMYYYY, "31122023"},
        {"2023-12-31", PeriodForm::DDMMYYYY, "31122023"},
        {"2026-11", PeriodForm::MMYYYY, "112026"},
        {"20261130", PeriodForm::DDMMYYYY, "30112026"},  // the year first: only that order is a date
        {"20261130", PeriodForm::MMYYYY, "112026"},
        {"202611", PeriodForm::MMYYYY, "112026"},
        {"01022024", PeriodForm::DDMMYYYY, "01022024"},  // both orders could not be: the field's first
        {"11/2026", PeriodForm::YYYY, "2026"},
        {"2026", PeriodForm::YYYY, "2026"},
        {"", PeriodForm::MMYYYY, ""},                    // no period: the field's zeros, as before
        {"2026", PeriodForm::MMYYYY, nullptr},
        {"11/26", PeriodForm::MMYYYY, nullptr},
        {"13/2026", PeriodForm::MMYYYY, nullptr},
        {"31/02/2024", PeriodForm::DDMMYYYY, nullptr},
        {"novembro", PeriodForm::MMYYYY, nullptr},
        {"11/2026/1", PeriodForm::MMYYYY, nullptr},
    };
    for (const Case& c : cases) {
        if (c.written) {
            // The record, the field name and the two positions have no part in reading the period;
            // they go into the error text, so that the user finds the field concerned.
            EXPECT_EQ(tributePeriod(QString::fromUtf8(c.stored), c.form, "Segmento_N", "competência", 135, 140),
                      QString::fromUtf8(c.written))
                << c.stored;
            continue;
        }
        // The error is caught by hand because its content counts: the message must quote the
        // period as stored, and field() must name the field that was passed in.
        try {
            (void)tributePeriod(QString::fromUtf8(c.stored), c.form, "Segmento_N", "competência", 135, 140);
            ADD_FAILURE() << c.stored << " was read";
        } catch (const RecordError& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("O período do tributo \"") + QString::fromUtf8(c.stored)))
                << e.message().toStdString();
            EXPECT_EQ(e.field(), QString::fromUtf8("competência"));
        }
    }
}

TEST_F(Generic, TaxPeriodsInTheirFieldsForm)
{
    // "11/2026" went out as GPS competence "11/202" and DARF period
    // "011/2026": a slash in a numeric field and a cut year.
    Row darf = creditItem(1, 100.0, {{"MODALIDADE_PAGAMENTO", "16"}, {"FINALIDADE_DOC", "22"}, {"EXERCICIO", "11/2026"}});
    Row gps = creditItem(2, 100.0, {{"MODALIDADE_PAGAMENTO", "17"}, {"FINALIDADE_DOC", "22"}, {"EXERCICIO", "11/2026"}});
    // The same stored "11/2026" takes the form of each field: DARF has eight positions and gets
    // the full date 30112026, GPS has six and gets 112026.
    EXPECT_EQ(w.Segmento_N(line(darf, Lot{1, 1, "22", "16"}, 1)).mid(134, 8), "30112026");
    EXPECT_EQ(w.Segmento_N(line(gps, Lot{1, 1, "22", "17"}, 1)).mid(134, 6), "112026");
    // A period that cannot be read stops the item with its message.
    gps.set("EXERCICIO", "11/26");
    // The bad period is now taken through validation: the error thrown while the line is being
    // formed must become one logged fault, with the record, the field and positions 135 to 140 in
    // its text.
    run.items() = {gps};
    Validation v(run, WriterOptions::CpfCnpj::None, 0);
    w.validate(run, run.items().front(), v);
    ASSERT_EQ(v.faults().size(), 1u);
    EXPECT_EQ(v.faults()[0].message,
              QString::fromUtf8("O período do tributo \"11/26\" não pode ser lido no formato MMAAAA (registro Segmento_N, "
                                "campo \"competência\", posições 135 a 140): corrija o exercício do título!"));
}
