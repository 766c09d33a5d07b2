// The Banco do Brasil CNAB 240 writer: golden lines of the records it forms
// differently from the generic writer, the clearing-chamber rule, its checks
// and a whole file that passes the file check.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "remittance/cnab240/banco_do_brasil.h"
#include "remittance/core/lot_loop.h"
#include "common/golden_lines.h"
#include "tests/remittance/support/checks.h"
#include "tests/remittance/support/fakes.h"

using namespace remittance;
using namespace remittance::cnab240;
using namespace remittance::testing;
using namespace testkit::golden;

namespace {

// The clock is fixed because the file header carries it to the second, as 15032024 and 102030.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 30));
// Three days after kNow, so a golden line shows whether a field took the payment date (18032024)
// or the day of generation.
const QDate kPayment(2024, 3, 18);
const QString kCnpj = "11222333000181";

// Gives each test its own batch, company row, fakes and writer, so a test can call one record
// method without running the whole procedure.
class Brasil : public ::testing::Test {
protected:
    // The values are stored with punctuation, lower case and short numbers on purpose: the headers
    // must show the CNPJ as bare digits, the account digit x9 as X9, and agency 3001 as 03001.
    Brasil()
        : batch(batchRow({{"SEQUENCIAL_PAGAMENTO", 42},
                          {"CODIGO_BANCO", 1},
                          {"DATA_PAGAMENTO", kPayment},
                          {"NUMERO_PAGAMENTO", 17}})),
          params(parameterRow({{"CODIGO_BANCO", 1},
                               {"TIPO_INSCRICAO_EMPRESA", "02"},
                               {"CNPJ_EMPRESA", "11.222.333/0001-81"},
                               {"CODIGO_CONVENIO_PAGAMENTO", "12345"},
                               {"CODIGO_AGENCIA", "3001"},
                               {"DIGITO_AGENCIA", "7"},
                               {"NUMERO_CONTA", "123456"},
                               {"DIGITO_CONTA", "x9"},
                               {"RAZAO_SOCIAL_EMPRESA", QString::fromUtf8("Empresa Comércio SA")},
                               {"ENDERECO", "Rua A 1"},
                               {"CIDADE", "Brasilia"},
                               {"CEP", "70000"},
                               {"COMPLEMENTO_CEP", "100"},
                               {"UF", "df"}})),
          run(batch, params, store, ui, kNow)
    {
    }
    // Computes the item's amounts with the same writer that will format the record. Each call
    // overwrites the amounts member, so pass a Line to its record method before building the next
    // one.
    Line line(const Row& item, const Lot& lot, int seq)
    {
        amounts = w.amounts(run, item);
        return Line{run, lot, item, seq, amounts};
    }
    // Members are initialised in the order of declaration, whatever the initialiser list says. run
    // takes batch, params, store and ui, so it has to stay below them.
    Row batch, params;
    FakeStore store;
    FakeUi ui;
    RunContext run;
    BancoDoBrasilWriter w;
    ItemAmounts amounts;
};

}  // namespace

TEST_F(Brasil, Headers)
{
    // Text U: the lower-case accented letter of the company comes out plain lower case.
    expectLine(w.Header_Arquivo(run),
               {T(1, 8, "00100000"), B(9, 17), T(18, 18, "2"), {19, 32, kCnpj}, T(33, 52, "0000123450126"),
                T(53, 57, "03001"), T(58, 58, "7"), T(59, 70, "000000123456"), T(71, 72, "X9"),
                T(73, 102, "EMPRESA COMERCIO SA"), T(103, 132, "BANCO DO BRASIL"), B(133, 142), T(143, 143, "1"),
                T(144, 151, "15032024"), T(152, 157, "102030"), T(158, 163, "000017"), T(164, 171, "03000000"),
                B(172, 225), T(226, 228, "000"), B(229, 240)});
    // The lot's service 20 and modality 01 stand together as 2001 in columns 10 to 13. The postal
    // code is joined from its two parameters, 70000 and 100, into 70000100.
    expectLine(w.Header_Lote(run, Lot{1, 1, "20", "01"}),
               {T(1, 9, "00100011C"), T(10, 13, "2001"), T(14, 16, "020"), B(17, 17), T(18, 18, "2"),
                {19, 32, kCnpj}, T(33, 52, "0000123450126"), T(53, 57, "03001"), T(58, 58, "7"),
                T(59, 70, "000000123456"), T(71, 72, "X9"), T(73, 102, "EMPRESA COMERCIO SA"), B(103, 142),
                T(143, 172, "RUA A 1"), B(173, 192), T(193, 212, "BRASILIA"), T(213, 220, "70000100"),
                T(221, 222, "DF"), B(223, 240)});
}

TEST_F(Brasil, SegmentoAAndB)
{
    // The item asks for chamber 018, but 150.25 is below 5000, so segment A must carry 700 in
    // columns 18 to 20.
    const Row i = creditItem(7, 150.25, {{"CODIGO_COMPENSACAO", "018"},
                                         {"ENDERECO_FORNECEDOR", QString::fromUtf8("Rua José 5")},
                                         {"CEP_FORNECEDOR", "70.123-456"},
                                         {"UF_FORNECEDOR", "df"}});
    // The first 14 columns are bank 001, lot 0001, record type 3, sequence 00001 and the segment
    // letter. The amount goes out in cents without a separator, so 150.25 becomes 15025 padded to
    // 15 digits.
    expectLine(w.Segmento_A(line(i, Lot{1, 1, "20", "01"}, 1)),
               {T(1, 14, "0010001300001A"), T(15, 17, "000"), T(18, 20, "700"), T(21, 23, "341"), T(24, 28, "01234"),
                T(29, 29, "5"), T(30, 41, "000000098765"), T(42, 43, "4"), T(44, 73, "FORNECEDOR UM LTDA"),
                T(74, 93, "7"), T(94, 101, "18032024"), T(102, 104, "BRL"), Z(105, 119),
                T(120, 134, "000000000015025"), B(135, 154), Z(155, 177), B(178, 229), T(230, 230, "0"), B(231, 240)});
    // Text F: the accented letter of an address comes out upper case.
    expectLine(w.Segmento_B(line(i, Lot{1, 1, "20", "01"}, 2)),
               {T(1, 14, "0010001300002B"), B(15, 17), T(18, 18, "2"), {19, 32, kCnpj}, T(33, 62, "RUA JOSE 5"),
                B(63, 82), B(83, 117), T(118, 127, "70123456DF"), T(128, 135, "15032024"),
                T(136, 150, "000000000015025"), Z(151, 180), Z(181, 195), Z(196, 210), B(211, 240)});
    // mid counts from 0, so mid(20, 23) is columns 21 to 43. Modality 10 leaves the favoured's
    // bank, agency and account blank there.
    EXPECT_EQ(w.Segmento_A(line(i, Lot{1, 1, "20", "10"}, 1)).mid(20, 23), QString(23, u' '));
    // Modality 03 keeps bank 341 and agency 01234 but leaves the agency digit in column 29 blank,
    // where modality 01 writes 5.
    const QString a03 = w.Segmento_A(line(i, Lot{1, 1, "20", "03"}, 1));
    EXPECT_EQ(a03.mid(20, 8), "34101234");
    EXPECT_EQ(a03.mid(28, 1), " ");
}

TEST(BrasilChamber, Rules)
{
    // The initializer_list member does not own its elements. They live as long as the local cases
    // array, so a Case must not be copied out of this test.
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, QVariant>> item;
        const char* chamber;
    };
    // Bank 1 and modalities 02 and 05 win over the item's own 018. For the rest, 018 stays once
    // either the gross or the document value reaches 5000, the limit included; with both at
    // 4999.99 it turns into 700. Another code is only padded, 7 to 007.
    const Case cases[] = {
        {"favoured at bank 1", {{"CODIGO_BANCO_FORNECEDOR", 1}, {"CODIGO_COMPENSACAO", "018"}}, "000"},
        {"modality 02", {{"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_COMPENSACAO", "018"}}, "000"},
        {"modality 05", {{"MODALIDADE_PAGAMENTO", "05"}, {"CODIGO_COMPENSACAO", "018"}}, "000"},
        {"018 under 5000 goes as 700", {{"CODIGO_COMPENSACAO", "018"}, {"VALOR_BRUTO", 4999.99}, {"VALOR_DOCUMENTO", 4999.99}}, "700"},
        {"018 with the gross at 5000", {{"CODIGO_COMPENSACAO", "018"}, {"VALOR_BRUTO", 5000.0}}, "018"},
        {"018 with the document at 5000", {{"CODIGO_COMPENSACAO", "018"}, {"VALOR_BRUTO", 1.0}, {"VALOR_DOCUMENTO", 5000.0}}, "018"},
        {"any other", {{"CODIGO_COMPENSACAO", "7"}}, "007"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BancoDoBrasilWriter::chamber(creditItem(1, 10.0, c.item)), QString::fromLatin1(c.chamber)) << c.name;
}

TEST_F(Brasil, TitleTributeAndTrailers)
{
    const Row j = creditItem(7, 100.0, {{"MODALIDADE_PAGAMENTO", "31"},
                                        {"FINALIDADE_DOC", "98"},
                                        {"CODIGO_BANCO_FORNECEDOR", 237},
                                        {"DIGITO_CODIGO_BARRA", "5"},
                                        {"FATOR_VENCIMENTO", "9876"},
                                        {"VALOR_DOCUMENTO", 100.0},
                                        {"CAMPO_LIVRE", "1234567890123456789012345"},
                                        {"NOSSO_NUMERO", "NN1"},
                                        {"CODIGO_INDICE", 9}});
    const QString jl = w.Segmento_J(line(j, Lot{1, 1, "98", "31"}, 1));
    ASSERT_EQ(jl.size(), 240);
    // The bar code is put together from the item: bank 237, currency 9, check digit 5, due factor
    // 9876, the value 100.00 as ten digits 0000010000 and the 25 characters of the free field, 44
    // in all.
    EXPECT_EQ(jl.mid(17, 44), "23795987600000100001234567890123456789012345");
    EXPECT_EQ(jl.mid(91, 8), "15032024");   // DATA_VENCIMENTO_SEM_FORMATO
    // Columns 183 to 224 hold the item number in 20 columns, our number in 20 and the index 9 as
    // two digits.
    EXPECT_EQ(jl.mid(182, 42), "7                   NN1                 09");

    const Row gare = creditItem(8, 200.0, {{"MODALIDADE_PAGAMENTO", "22"},
                                           {"CODIGO_RECEITA_TRIBUTO", "632"},
                                           {"TIPO_CONTRIBUINTE", "1"},
                                           {"ID_CONTRIBUINTE", "12.345.678/0001-90"},
                                           {"INSCRICAO_ESTADUAL_TRIBUTO", "111.222.333.444"},
                                           {"EXERCICIO", "032024"},
                                           {"VALOR_MORA", 1.0},
                                           {"VALOR_OUTRAS_ENTIDADES", 0.5},
                                           {"MULTA", 2.0}});
    const QString n = w.Segmento_N(line(gare, Lot{1, 1, "22", "22"}, 1));
    ASSERT_EQ(n.size(), 240);
    // Receipt code 632 padded to six digits, contributor type 1 to two, then the 14 digits of the
    // identifier.
    EXPECT_EQ(n.mid(110, 22), "0006320112345678000190");
    EXPECT_EQ(n.mid(132, 2), "22");
    EXPECT_EQ(n.mid(142, 12), "111222333444");
    // Interest and the other entities' amount share one field: 1.00 + 0.50 gives 150 cents. The
    // fine has its own field after it.
    EXPECT_EQ(n.mid(201, 14), "00000000000150");
    EXPECT_EQ(n.mid(215, 14), "00000000000200");
    const Row simples = creditItem(9, 512.34, {{"VALOR_RECEITA_BRUTA_ACUMULADA", 10000.0}});
    // The rate is the payment over the gross revenue in hundredths of a percent: 512.34 of
    // 10000.00 is 5.1234 %, written as 512.
    EXPECT_EQ(w.Segmento_N(line(simples, Lot{1, 1, "22", "18"}, 1)).mid(157, 7), "0000512");
    EXPECT_EQ(w.Segmento_N(line(simples, Lot{1, 1, "22", "18"}, 1)).mid(132, 2), "18");
    // The same item goes through with another lot, so the lot's modality picks the record form.
    // Form 21 has no modality code in columns 133 and 134.
    EXPECT_EQ(w.Segmento_N(line(simples, Lot{1, 1, "22", "21"}, 1)).mid(132, 8), "00000000");

    LotTotals t;
    t.registros_lote = 4;
    t.total_lote = 12.5;
    // Columns 60 to 65 depend on the lot: zeros for titles, blanks for credits.
    EXPECT_EQ(w.Trailler_Lote(run, Lot{1, 1, "98", "31"}, t).mid(59, 6), "000000");
    EXPECT_EQ(w.Trailler_Lote(run, Lot{1, 1, "20", "01"}, t).mid(59, 6), "      ");
    // The trailer writes the record count exactly as it receives it, so whoever fills LotTotals
    // must already have counted the lot's header and trailer. The total 12.5 becomes 1250 in 18
    // digits.
    EXPECT_EQ(w.Trailler_Lote(run, Lot{1, 1, "20", "01"}, t).mid(17, 24), "000004000000000000001250");
}

namespace {
class BrasilChecks : public ::testing::TestWithParam<CheckCase> {};

// Each case gives a name, the fields changed on the base item and the messages expected; an empty
// last list means the item must pass.
std::vector<CheckCase> checkCases()
{
    const char* k1 = "Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!";
    const char* k3 = "Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!";
    const char* k4 = "Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!";
    const std::pair<const char*, QVariant> title[] = {{"DIGITO_CODIGO_BARRA", 1}, {"FATOR_VENCIMENTO", 1000},
                                                      {"VALOR_DOCUMENTO", 1.0}, {"CODIGO_INDICE", 9}};
    // The shared title fields are added after the case's own ones, so a case should not repeat one
    // of these four keys; none does now.
    auto t = [&](std::vector<std::pair<const char*, QVariant>> more) {
        for (const auto& p : title) more.push_back(p);
        return more;
    };
    // Each failing title case breaks one rule only: with purpose 98 it lacks the free field, and
    // with the base purpose it has one. Type T skips the modality and service checks, so modality
    // 04 passes there without purpose 30. A modality this layout does not write must be reported,
    // or the item would silently stay out of the file.
    return {
        {"complete credit", {}, {}},
        {"salary card with salaries", {{"MODALIDADE_PAGAMENTO", "04"}, {"FINALIDADE_DOC", "30"}}, {}},
        {"salary card with suppliers", {{"MODALIDADE_PAGAMENTO", "04"}}, {k1}},
        {"savings with suppliers", {{"MODALIDADE_PAGAMENTO", "05"}},
         {"Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!"}},
        {"savings with salaries", {{"MODALIDADE_PAGAMENTO", "05"}, {"FINALIDADE_DOC", "30"}}, {}},
        {"title with purpose 98 and no free field", t({{"MODALIDADE_PAGAMENTO", "30"}, {"FINALIDADE_DOC", "98"}}), {k4}},
        {"title with purpose 20", t({{"MODALIDADE_PAGAMENTO", "30"}, {"CAMPO_LIVRE", "123"}}), {k3}},
        {"title complete", t({{"MODALIDADE_PAGAMENTO", "31"}, {"FINALIDADE_DOC", "98"}, {"CAMPO_LIVRE", "123"}}), {}},
        {"transfer passes the bank checks", {{"TIPO", "T"}, {"MODALIDADE_PAGAMENTO", "04"}}, {}},
        {"no purpose", {{"FINALIDADE_DOC", QVariant()}}, {"\"Tipo de Serviço\" inválido ou não preenchido!"}},
        {"modality without lines", {{"MODALIDADE_PAGAMENTO", "41"}},
         {"Modalidade de pagamento 41 não é gerada neste leiaute de arquivo: o item não seria enviado ao banco!"}},
        {"darf simples without gross revenue", {{"MODALIDADE_PAGAMENTO", "18"}},
         {"O campo \"Receita Bruta Acumulada\" não pode ser zero para o DARF Simples!"}},
    };
}
}  // namespace

TEST_P(BrasilChecks, Faults)
{
    expectCheckFaults<BancoDoBrasilWriter>(GetParam(), parameterRow({{"CODIGO_BANCO", 1}}), creditItem(1, 10.0), kPayment, kNow);
}

// GoogleTest does not accept two tests with the same name, so case names must still differ after
// checkCaseName has converted them.
INSTANTIATE_TEST_SUITE_P(Table, BrasilChecks, ::testing::ValuesIn(checkCases()),
                         [](const auto& info) { return checkCaseName(info); });

TEST(BrasilFile, CreditsAndFgtsBillPassTheFileCheck)
{
    QTemporaryDir dir;
    FakeStore store;
    FakeUi ui;
    // The two credits share a lot. The third item, with modality 11 and service 22, opens a second
    // lot, and its FGTS flag adds a W line after the O line.
    store.itemRows = {creditItem(1, 100.00), creditItem(2, 23.45),
                      creditItem(3, 50.0, {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "22"},
                                           {"CODIGO_BARRA_BOLETO", "858000000012"}, {"PAGAMENTO_FGTS", 1}})};
    const Row batch = batchRow({{"SEQUENCIAL_PAGAMENTO", 42},
                                {"CODIGO_BANCO", 1},
                                {"LEIAUTE_PAGFOR", "CNAB 240"},
                                {"DATA_PAGAMENTO", kPayment},
                                {"NUMERO_PAGAMENTO", 17}});
    const Row params = parameterRow({{"CODIGO_BANCO", 1},
                                     {"DIRETORIO_ARQUIVO_REMESSA", dir.path() + "/"},
                                     {"TIPO_INSCRICAO_EMPRESA", "02"}});
    BancoDoBrasilWriter w;
    RemittanceProcedure proc(store, ui, [] { return kNow; });
    ASSERT_EQ(proc.run(w, batch, params), Outcome::Recorded);
    QFile f(dir.filePath("PG150300.REM"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each of the 12 records ends in a line feed, so the split leaves an empty thirteenth element.
    // The 241 bytes below are the 240 columns and one line-end character before the feed.
    const QList<QByteArray> lines = f.readAll().split('\n');
    // header, lot 1 (header, A B A B, trailer), lot 2 (header, O W, trailer), trailer
    ASSERT_EQ(lines.size(), 13);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(lines[i].size(), 241) << i;
    // The lot count takes in the lot's own header and trailer: 1 + 4 + 1 = 6 here, and 1 + 2 + 1 =
    // 4 for the second lot.
    EXPECT_EQ(lines[6].mid(17, 6), "000006");
    // The record sequence starts again at 1 in the second lot.
    EXPECT_EQ(lines[8].mid(8, 6), "00001O");
    EXPECT_EQ(lines[9].mid(8, 6), "00002W");
    EXPECT_EQ(lines[10].mid(17, 6), "000004");
    // Two lots and 12 records, where the file header and this trailer count too.
    EXPECT_EQ(lines[11].mid(17, 12), "000002000012");
}
