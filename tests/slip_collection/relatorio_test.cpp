// The collection report: its exact lines for the cases a reader relies on,
// and the report of a written remittance and of a read return as a PDF read
// back by pdftotext.

#include "collection_support.h"

#include "slip_engine/collection/cobranca_files.h"
#include "slip_engine/collection/relatorio.h"
#include "slip_engine/core/errors.h"

#include "common/pdf.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace colltest;

namespace {

const std::string kEq(80, '=');
const std::string kDash(80, '-');

// Builds the nine opening lines of a report; the caller passes the date as finished text. block()
// skips exactly this many lines, so a line added here has to move its offset too.
std::vector<std::string> headerOf(const std::string& nome, const std::string& numero, const std::string& data,
                                  const std::string& layout, const std::string& movimento)
{
    return {kEq,
            "",
            "Nome do arquivo  : " + nome,
            "Número do arquivo: " + numero,
            "Data do arquivo  : " + data,
            "Layout do arquivo: " + layout,
            "Tipo de movimento: " + movimento,
            "",
            kEq};
}

std::vector<std::string> block(const TblTitulo& t)
{
    TblCobranca c;
    // Inserted whole: Add would leave out the account's ImprimirDigitoBoleto.
    c.Titulos.Insert(0, std::make_unique<TblTitulo>(t));
    std::vector<std::string> r = c.Relatorio();
    // Nine is the length of the header that headerOf() describes: two rules, two blank lines and
    // five data lines. What remains is the title's own block.
    return {r.begin() + 9, r.end()};
}

// Matches a whole line including its inner blanks, not a part of one. In a check that a line is
// absent, a misspelt text would therefore pass unnoticed.
bool has(const std::vector<std::string>& lines, const std::string& l)
{
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

// The layout mode may close up runs of blanks: compare words only.
QString pdfText(const QString& pdf) { return testpdf::text(pdf).simplified(); }

// The line is squeezed like the text. As simplified() also turns line breaks into blanks, a report
// line that the PDF wraps at a blank still matches. It is a substring search, so a short text can
// also be found inside a longer line.
bool textHas(const QString& txt, const std::string& line)
{
    return txt.contains(QString::fromStdString(line).simplified());
}

} // namespace

TEST(Relatorio, HeaderOnlyForAnEmptyCollectionInEveryLayoutAndMovement)
{
    struct Case {
        TLayoutArquivo layout;
        TTipoMovimento movimento;
        const char* layoutText;
        const char* movimentoText;
    };
    const Case cases[] = {
        {laCNAB240, tmRemessa, "CNAB240", "Remessa"},          {laCNAB400, tmRetorno, "CNAB400", "Retorno"},
        {laOutro, tmRemessaTeste, "Outro", "Remessa - Teste"}, {laCNAB400, tmRetornoTeste, "CNAB400", "Retorno - Teste"},
        {laCNAB240, tmOutro, "CNAB240", "Outro"},
    };
    for (const Case& k : cases) {
        TblCobranca c;
        c.NomeArquivo = "/tmp/COB.REM";
        c.NumeroArquivo = 42;
        c.DataArquivo = DateTime::fromDate(2026, 12, 19);
        c.LayoutArquivo = k.layout;
        c.TipoMovimento = k.movimento;
        // The whole vector is compared, so the report of an empty collection has to stop after the
        // header: no title block and no closing dashes.
        EXPECT_EQ(c.Relatorio(), headerOf("/tmp/COB.REM", "42", "19/12/2026", k.layoutText, k.movimentoText))
            << k.layoutText << " " << k.movimentoText;
    }
    TblCobranca c;
    c.DataArquivo = DateTime::fromDateTime(2026, 12, 19, 14, 7, 9);
    // Index 4 is the date line of the header. The cases above have no time of day and must not
    // print 00:00:00; this one carries 14:07:09 and must show it.
    EXPECT_EQ(c.GerarRelatorio()[4], "Data do arquivo  : 19/12/2026 14:07:09") << "the time when the date has one";
}

TEST(Relatorio, ANewTitleWithOnlyItsValue)
{
    TblTitulo t;
    t.ValorDocumento = Currency::fromCents(123456);
    // Zero amounts, unset dates and empty texts leave no line, but both parties print their name
    // line even when empty. The default kind is a person, whose number mask has 14 positions: here
    // 14 blanks, with the dots and the dash still in place.
    const std::vector<std::string> expected = {
        "",
        "Tipo ocorrência  : Registrar o título no banco",
        "Valor documento  : 1.234,56",
        "CEDENTE",
        " Nome / CPF      :  /    .   .   .   -  ",
        "SACADO",
        " Nome / CPF      :  /    .   .   .   -  ",
        "",
        kDash,
    };
    EXPECT_EQ(block(t), expected);
}

TEST(Relatorio, AFullTitleInOrder)
{
    // Values that are expected but not set below, such as SN-001, wallet 109 and the amount
    // 1.234,56, come from tituloDe(), so a change to that helper changes this test.
    TblTitulo t = tituloDe("341");
    t.TipoOcorrencia = toRetornoLiquidado;
    t.MotivoRejeicaoComando = "A1";
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    t.Cedente.DigitoCodigoCedente = " 7 ";
    t.Cedente.Endereco.Rua = "Av. Paulista";
    t.Cedente.Endereco.Numero = "1000";
    t.Cedente.Endereco.CEP = "01310100";
    t.Sacado.ContaBancaria.Banco.setCodigo("237");
    t.Sacado.ContaBancaria.CodigoAgencia = " 0512 ";
    t.Sacado.ContaBancaria.NumeroConta = "87236";
    t.Sacado.ContaBancaria.DigitoConta = "9";
    t.DataOcorrencia = DateTime::fromDate(2027, 1, 2);
    t.DataCredito = DateTime::fromDate(2027, 1, 3);
    t.ValorDespesaCobranca = Currency::fromCents(250);
    t.DataAbatimento = DateTime::fromDate(2026, 12, 20);
    t.ValorAbatimento = Currency::fromCents(1000);
    t.ValorDesconto = Currency::fromCents(500);
    t.DataDesconto = DateTime::fromDate(2026, 12, 21);
    t.ValorMoraJuros = Currency::fromCents(33);
    t.ValorOutrosCreditos = Currency::fromCents(100);
    t.ValorIOF = Currency::fromCents(7);
    // Other expenses get no line of their own: the 2,00 shows only as a deduction in the credit
    // value.
    t.ValorOutrasDespesas = Currency::fromCents(200);
    t.DataProtesto = DateTime::fromDate(2027, 2, 1);
    t.DataBaixa = DateTime::fromDate(2027, 3, 1);
    t.Instrucoes = {"Não receber após o vencimento", "Multa de 2%"};
    // The digit is asked of a copy, so the call cannot alter the title being reported. It comes
    // from the engine itself: the expected line checks where the digit is printed, not whether it
    // is right.
    TblTitulo copy = t;
    const std::string dv = copy.CalcularDigitoNossoNumero();
    // Lines are compared by position, so their order counts. The discount has a date and prints as
    // a daily amount; the interest has none and prints as a plain sum. Blanks around a value, as
    // in " 7 " and " 0512 ", are trimmed. The two instructions form one entry with a line break
    // inside, not two entries.
    const std::vector<std::string> expected = {
        "",
        "Tipo ocorrência  : O título foi liquidado",
        "Motivo rejeição  : A1",
        "Seu número       : SN-001",
        "Nosso número     : 12345-" + dv,
        "Carteira         : 109",
        "Número documento : DOC1",
        "Data documento   : 01/12/2026",
        "Data vencimento  : 31/12/2026",
        "Data ocorrência  : 02/01/2027",
        "Data crédito     : 03/01/2027",
        "Valor documento  : 1.234,56",
        "Despesa cobrança : 2,50",
        "Abatimento até   : 20/12/2026",
        "Valor abatimento : 10,00",
        "Desconto até     : 21/12/2026",
        "Vr. desconto/dia : 5,00",
        "Valor mora/juros : 0,33",
        "Outros acréscimos: 1,00",
        "Valor IOF        : 0,07",
        // 1234.56 - 2.50 - 10.00 - 5.00 + 0.33 + 1.00 - 2.00; the IOF stays out.
        "Valor do crédito : 1.216,39",
        "Protestar em     : 01/02/2027",
        "Baixar em        : 01/03/2027",
        "CEDENTE",
        " Nome / CNPJ     : Comércio São João Ltda / 12.345.678/0001-90",
        " Endereço        : Av. Paulista 1000  -  -  -  - 01310-100", // all eight digits
        " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 1234 / 67890-1",
        " Código cedente  : 123456-7",
        "SACADO",
        " Nome / CPF      : José da Silva /    .123.456.789-09", // the 14-position mask
        " Endereço        : Rua das Flores 100 ap 2 - Centro - São Paulo - SP - 01310-   ",
        " Banco/Ag./Conta : 237-2 - " + t.Sacado.ContaBancaria.Banco.Nome() + " / 0512 / 87236-9",
        "<INSTRUÇÕES>     :",
        "Não receber após o vencimento\nMulta de 2%",
        "",
        kDash,
    };
    const std::vector<std::string> got = block(t);
    // This check is fatal and comes first, because the loop indexes both vectors and would read
    // past the end of the shorter one.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << "line " << i;
}

TEST(Relatorio, DiscountAndInterestWithAndWithoutTheirDates)
{
    TblTitulo t;
    t.ValorDesconto = Currency::fromCents(1000);
    t.ValorMoraJuros = Currency::fromCents(150);
    std::vector<std::string> b = block(t);
    EXPECT_TRUE(has(b, "Valor desconto   : 10,00"));
    EXPECT_TRUE(has(b, "Valor mora/juros : 1,50"));
    EXPECT_FALSE(has(b, "Vr. desconto/dia : 10,00"));
    // A date turns each amount into two lines, the date and a value per day, and the plain line
    // must go: 10,00 moves from "Valor desconto" to "Vr. desconto/dia".
    t.DataDesconto = DateTime::fromDate(2026, 5, 4);
    t.DataMoraJuros = DateTime::fromDate(2026, 5, 6);
    b = block(t);
    EXPECT_TRUE(has(b, "Desconto até     : 04/05/2026"));
    EXPECT_TRUE(has(b, "Vr. desconto/dia : 10,00"));
    EXPECT_TRUE(has(b, "Juros a partir de: 06/05/2026"));
    EXPECT_TRUE(has(b, "Valor juros/dia  : 1,50"));
    EXPECT_FALSE(has(b, "Valor desconto   : 10,00"));
    // Zero and negative amounts print no line (only "above zero" does).
    t.ValorDesconto = Currency::fromCents(-5);
    // The discount date is still set, so the amount of -0,05 alone is what removes the date line.
    b = block(t);
    EXPECT_FALSE(has(b, "Desconto até     : 04/05/2026"));
}

TEST(Relatorio, CreditValueOnlyWithACreditDate)
{
    TblTitulo t;
    t.ValorDocumento = Currency::fromCents(10000);
    t.ValorDespesaCobranca = Currency::fromCents(250);
    t.ValorMoraJuros = Currency::fromCents(100);
    // 100,00 - 2,50 + 1,00 = 98,50. Without a credit date the sum is not printed, although its
    // parts are known.
    EXPECT_FALSE(has(block(t), "Valor do crédito : 98,50"));
    t.DataCredito = DateTime::fromDate(2026, 1, 2);
    EXPECT_TRUE(has(block(t), "Valor do crédito : 98,50"));
}

TEST(Relatorio, PartyKindsAndBlankLinesLeftOut)
{
    TblTitulo t;
    // A number that is neither CPF nor CNPJ is printed as typed, 12.3/4, with no mask.
    t.Cedente.TipoInscricao = tiOutro;
    t.Cedente.Nome = "X";
    t.Cedente.NumeroCPFCGC = "12.3/4";
    t.Cedente.CodigoCedente = "   ";
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = "12345678000190";
    t.Sacado.Endereco.Rua = "  ";
    t.Instrucoes = {" ", ""};
    t.SeuNumero = "  ";
    const std::vector<std::string> b = block(t);
    EXPECT_TRUE(has(b, " Nome / Inscrição: X / 12.3/4"));
    EXPECT_TRUE(has(b, " Nome / CNPJ     :  / 12.345.678/0001-90"));
    // rfind() with position 0 can match only at the start of a line, so a result of 0 means that
    // the line begins with the text. The loop shows that no line of the block does.
    for (const std::string& l : b) {
        EXPECT_NE(l.rfind(" Endereço", 0), 0u) << "blank address parts print no address line";
        EXPECT_NE(l.rfind(" Código cedente", 0), 0u);
        EXPECT_NE(l, "<INSTRUÇÕES>     :");
        EXPECT_NE(l.rfind("Seu número", 0), 0u);
    }
}

TEST(Relatorio, EveryOccurrenceHasItsLine)
{
    int named = 0;
    // Walks the enumeration by number. A value added between these two is picked up here, and it
    // changes the count below if it has a text of its own.
    for (int i = toRemessaRegistrar; i <= toRetornoOutrasOcorrencias; ++i) {
        const std::string l = collection::occurrenceLine(TTipoOcorrencia(i));
        EXPECT_EQ(l.rfind("Tipo ocorrência  : ", 0), 0u) << i;
        if (l != "Tipo ocorrência  : Outra ocorrência não identificada")
            ++named;
    }
    EXPECT_EQ(named, 54);
    EXPECT_EQ(collection::occurrenceLine(toRetornoLiquidadoParcialmente),
              "Tipo ocorrência  : Outra ocorrência não identificada");
    EXPECT_EQ(collection::occurrenceLine(toRemessaAlterarNumeroControle),
              "Tipo ocorrência  : Outra ocorrência não identificada");
    EXPECT_EQ(collection::occurrenceLine(toRetornoRecebimentoInstrucaoDispensarJuros),
              "Tipo ocorrência  : Recebimento de instrucão para dispensar juros");
    EXPECT_EQ(collection::occurrenceLine(toRetornoRecebimentoInstrucaoAlterarEnderecoSacado),
              "Tipo ocorrência  : Recebimento instrução para alterar endereço do sacado");
    EXPECT_EQ(collection::occurrenceLine(toRetornoOutrasOcorrencias), "Tipo ocorrência  : Outra ocorrência de retorno");
}

TEST(Relatorio, AnUnknownBankStopsTheWholeReport)
{
    TblTitulo t = tituloDe("341");
    // The code is set outside the try block, so 999 has to be accepted here and refused only when
    // the report is made. The good title ahead of it shows that no partial report is returned.
    t.Sacado.ContaBancaria.Banco.setCodigo("999");
    TblCobranca c;
    c.Titulos.Add(tituloDe("341"));
    c.Titulos.Add(t);
    try {
        (void)c.Relatorio();
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), "O banco 999 não está disponível");
    }
}

class RelatorioPdf : public ::testing::Test {
protected:
    // A skip or a fatal failure in SetUp keeps the test body from running, so the tests below can
    // count on pdftotext and on a usable folder.
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "poppler-utils is needed";
        ASSERT_TRUE(dir_.isValid());
    }
    QTemporaryDir dir_;
};

TEST_F(RelatorioPdf, ARemittanceReportReadsBack)
{
    TblCobranca c;
    c.NomeArquivo = dir_.filePath("COB.REM").toStdString();
    c.NumeroArquivo = 7;
    c.DataArquivo = DateTime::fromDate(2026, 12, 19);
    TblTitulo a = tituloDe("341");
    a.Instrucoes = {"Protestar após 5 dias", "Não conceder desconto"};
    c.Titulos.Add(a);
    TblTitulo b = tituloDe("341");
    b.NossoNumero = "777";
    b.TipoOcorrencia = toRemessaBaixar;
    c.Titulos.Add(b);
    // The report is made from a collection that has already been through GerarRemessa(). The test
    // sets neither layout nor movement, yet the report must name CNAB400 and Remessa.
    ASSERT_TRUE(c.GerarRemessa());
    const QString pdf = dir_.filePath("relatorio.pdf");
    EXPECT_EQ(collection::writeReportPdf(c.Relatorio(), pdf), 1);
    const QString txt = pdfText(pdf);
    for (const char* l : {"Tipo de movimento: Remessa", "Layout do arquivo: CNAB400", "Número do arquivo: 7",
                          "Tipo ocorrência  : Registrar o título no banco", "Tipo ocorrência  : Baixar o título no banco",
                          "Nosso número     : 777", "Protestar após 5 dias", "Não conceder desconto",
                          " Nome / CNPJ     : Comércio São João Ltda / 12.345.678/0001-90"})
        EXPECT_TRUE(textHas(txt, l)) << l << "\n" << txt.toStdString();
    // The dashes must come back unbroken: a rule wrapped over two lines would have a blank in the
    // middle after simplified().
    EXPECT_TRUE(txt.contains(QString(80, '-')));
}

TEST_F(RelatorioPdf, AReturnReportReadsBackAndLongReportsTakeMorePages)
{
    TblCobranca c;
    c.NomeArquivo = std::string(TES_FIXTURES) + "/slip_collection/itau_retorno.ret";
    ASSERT_TRUE(c.LerRetorno());
    // Fatal, because the long report below is built from copies of Items(0).
    ASSERT_GT(c.Titulos.Count(), 0);
    const std::vector<std::string> lines = c.Relatorio();
    const QString pdf = dir_.filePath("retorno.pdf");
    EXPECT_EQ(collection::writeReportPdf(lines, pdf), 1);
    const QString txt = pdfText(pdf);
    for (const std::string& l : lines)
        EXPECT_TRUE(textHas(txt, l)) << l;
    EXPECT_TRUE(textHas(txt, "Data do arquivo  : 18/12/2026"));
    // Forty titles do not fit one page: the lines flow on to the next ones.
    for (int i = 0; i < 40; ++i)
        c.Titulos.Add(c.Titulos.Items(0));
    const QString longPdf = dir_.filePath("longo.pdf");
    const int pages = collection::writeReportPdf(c.Relatorio(), longPdf);
    EXPECT_GT(pages, 5);
    // QString::arg() replaces both %1 with the same number, so this looks for the footer of the
    // last page, such as "Página 6 de 6", and ties the printed total to the returned page count.
    EXPECT_TRUE(pdfText(longPdf).contains(QStringLiteral("Página %1 de %1").arg(pages)));
}
