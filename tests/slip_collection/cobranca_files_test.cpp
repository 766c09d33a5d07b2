// The collection's file operations: checks before the bank rule, the file
// written and read as single-byte text with CR LF, the dispatch by bank.
#include "collection_support.h"

#include "slip_engine/collection/cobranca_files.h"
#include "slip_engine/core/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace colltest;
using namespace slip;

namespace {

// Opens the file without the text flag, so the CR LF pairs arrive unchanged and byte counts can be
// checked. A failed open is recorded with the path and the read then yields an empty string,
// because an ASSERT cannot be used in a function that returns a value.
std::string readAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll().toStdString();
}

// Writes the bytes as given, replacing what the file held, with no translation of line ends. The
// ASSERT leaves only this helper when the open fails; the calling test goes on with its failure
// recorded.
void writeFile(const QString& path, const std::string& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Hands back the message of the exception, so that a test compares the whole text and not just the
// fact of a throw. When f returns normally, a failure is recorded and the empty string is
// returned.
std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    ADD_FAILURE() << "no error raised";
    return {};
}

// TES_FIXTURES is wrapped in a std::string first so that + joins text. The tests only read this
// file, so they can share it in any order.
const std::string kFixture = std::string(TES_FIXTURES) + "/slip_collection/itau_retorno.ret";

} // namespace

TEST(CobrancaRemessa, WritesTheRuleLinesWithCrLfInWindows1252)
{
    // The directory and its contents go away when the test ends, and a fresh one per test keeps
    // the directory listings below exact.
    QTemporaryDir dir;
    TblCobranca c;
    c.NomeArquivo = dir.filePath("REM.TXT").toStdString();
    c.DataArquivo = DateTime::fromDate(2026, 12, 19);
    c.Titulos.Add(tituloDe("341"));
    c.Titulos.Add(tituloDe("341"));
    // A file of the same name exists beforehand, so the size check below also proves that the old
    // bytes are replaced and not appended to.
    writeFile(dir.filePath("REM.TXT"), "old content that is replaced");
    ASSERT_TRUE(collection::GerarRemessa(c));
    EXPECT_EQ(c.TipoMovimento, tmRemessa); // the default tmRetorno becomes a remittance
    const std::string bytes = readAll(dir.filePath("REM.TXT"));
    // A header, two details and a trailer make 4 records, each of 400 characters plus CR LF, so 4
    // * 402 = 1608 bytes. A character written in more than one byte would break this count.
    ASSERT_EQ(bytes.size(), 4u * 402u);
    // Record i starts at byte i * 402 and its line end at i * 402 + 400. For the last record that
    // is 1606, so the trailer ends with CR LF too.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(bytes.substr(i * 402 + 400, 2), "\r\n") << i;
    EXPECT_EQ(bytes.substr(0, 11), "01REMESSA01");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"REM.TXT"}); // no temporary left
}

TEST(CobrancaRemessa, TestMovementStaysATest)
{
    QTemporaryDir dir;
    TblCobranca c;
    c.NomeArquivo = dir.filePath("R.TXT").toStdString();
    // Only this type differs from the previous setup: GerarRemessa turns the default tmRetorno
    // into tmRemessa, but a test remittance asked for by the caller has to survive.
    c.TipoMovimento = tmRemessaTeste;
    c.Titulos.Add(tituloDe("341"));
    ASSERT_TRUE(collection::GerarRemessa(c));
    EXPECT_EQ(c.TipoMovimento, tmRemessaTeste);
}

TEST(CobrancaRemessa, RefusalsWriteNothing)
{
    // fill adds the titles that provoke the refusal, and message is the full text expected from
    // GerarRemessa.
    struct Case {
        const char* label;
        std::function<void(TblCobranca&)> fill;
        std::string message;
    };
    // The cases follow the stages of the operation: an empty collection, a bank code that has no
    // rule, and an error raised by the rule itself while it builds the lines.
    const std::vector<Case> cases = {
        {"no titles", [](TblCobranca&) {},
         "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"},
        {"bank without rule", [](TblCobranca& c) { c.Titulos.Add(tituloDe("999")); },
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"rule error",
         [](TblCobranca& c) {
             TblTitulo t = tituloDe("341");
             // The bank rule has no remittance code for this order, so it throws. The numbers in
             // the expected message, 12345 and SN-001, are the ones tituloDe fills in.
             t.TipoOcorrencia = toRemessaConcederDesconto;
             c.Titulos.Add(t);
         },
         "Ocorrência inválida em remessa - Nosso número: 12345 / Seu número: SN-001"},
    };
    for (const Case& k : cases) {
        // Each case gets its own directory, so a file left by one case cannot show up in the
        // listing of the next.
        QTemporaryDir dir;
        TblCobranca c;
        c.NomeArquivo = dir.filePath("R.TXT").toStdString();
        k.fill(c);
        EXPECT_EQ(errorOf([&] { collection::GerarRemessa(c); }), k.message) << k.label;
        // The listing covers the whole directory, so a temporary file left behind by a refused
        // remittance would fail here as well as the target file.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << k.label;
    }
}

TEST(CobrancaRetorno, ReadsTheFixtureIntoTitles)
{
    TblCobranca c;
    c.NomeArquivo = kFixture;
    // Starts from a layout that does not fit the file, to prove that LerRetorno sets the layout
    // from what it reads and does not rely on the caller's value.
    c.LayoutArquivo = laOutro;
    ASSERT_TRUE(collection::LerRetorno(c));
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    EXPECT_EQ(c.NumeroArquivo, 42);
    EXPECT_EQ(c.DataArquivo, DateTime::fromDate(2026, 12, 18));
    ASSERT_EQ(c.Titulos.Count(), 2);
    // The reference points into the collection, so c must stay alive and its titles unchanged
    // while it is used.
    const TblTitulo& pago = c.Titulos.Items(0);
    // The bank's number keeps its leading zeros: it is text of fixed width and not a number.
    EXPECT_EQ(pago.NossoNumero, "00012345");
    EXPECT_EQ(pago.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(pago.ValorDocumento, Currency::fromCents(123456));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::fromCents(250));
    EXPECT_EQ(pago.ValorAbatimento, Currency::fromCents(100));
    EXPECT_EQ(pago.ValorDesconto, Currency::fromCents(200));
    EXPECT_EQ(pago.ValorMoraJuros, Currency::fromCents(345));
    EXPECT_EQ(pago.DataCredito, DateTime::fromDate(2026, 12, 18));
    const TblTitulo& recusado = c.Titulos.Items(1);
    EXPECT_EQ(recusado.NossoNumero, "00012346");
    EXPECT_EQ(recusado.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.ValorDocumento, Currency::fromCents(5000));
    EXPECT_EQ(recusado.ValorMoraJuros, Currency()); // nothing carried over from the first title
    EXPECT_TRUE(recusado.DataCredito.isUnset());
}

TEST(CobrancaRetorno, LineEndsAndUnicodeSignatureReadAlike)
{
    // The variants are derived from the fixture's own bytes, so the three texts differ in their
    // line ends and nothing else.
    const std::string crlf = readAll(QString::fromStdString(kFixture));
    std::string lf, cr;
    for (char ch : crlf) {
        // lf receives everything but the CR and cr everything but the LF, which turns each CR LF
        // pair into a single character of one kind.
        if (ch != '\r')
            lf += ch;
        if (ch != '\n')
            cr += ch;
    }
    const auto expected = collection::returnLines(crlf);
    // Fixes the count and the first width before the comparisons, so that they cannot pass on
    // results that are equally empty.
    ASSERT_EQ(expected.size(), 5u);
    EXPECT_EQ(expected[0].size(), 400u);
    EXPECT_EQ(collection::returnLines(lf), expected);
    EXPECT_EQ(collection::returnLines(cr), expected);
    // The three bytes in front are the UTF-8 signature. They must be dropped, or the first line
    // would be longer than 400 and its layout would not be recognised.
    EXPECT_EQ(collection::returnLines("\xEF\xBB\xBF" + crlf), expected);
    // Without a signature a byte is a Windows-1252 character.
    EXPECT_EQ(collection::returnLines("S\xC3O\r\nX"), (std::vector<std::string>{"SÃO", "X"}));
}

TEST(CobrancaRetorno, FileChecks)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("RET.TXT").toStdString();
    // 142 + 1 + 97 = 240 characters, with the mark at position 143. A "1" there is taken as a
    // remittance, while the "2" used further down passes as a return.
    const std::string l240 = std::string(142, ' ') + "1" + std::string(97, ' ');
    // The opening text has 19 characters, and 381 blanks bring the line to 400.
    const std::string l400rem = "01REMESSA01COBRANCA" + std::string(381, ' ');
    std::string l400bank999 = "02RETORNO01COBRANCA" + std::string(381, ' ');
    // Offset 76 is position 77, so the bank code fills positions 77 to 79 of the 400 layout. In
    // the 240 layout it stands at positions 1 to 3, hence offset 0 below.
    l400bank999.replace(76, 3, "999");
    std::string l240bank999 = std::string(142, ' ') + "2" + std::string(97, ' ');
    l240bank999.replace(0, 3, "999");
    // layout is the value expected in the collection after the throw, not one set before the call.
    struct Case {
        const char* label;
        std::string content;
        std::string message;
        TLayoutArquivo layout;
    };
    // Each content has three lines, the fewest that LerRetorno goes on to examine; x and y are
    // fillers because the first line already decides the refusal.
    const std::vector<Case> cases = {
        {"remittance of 240", l240 + "\r\nx\r\ny\r\n",
         path + " não é um arquivo de retorno de cobrança com layout CNAB240", laCNAB240},
        {"remittance of 400", l400rem + "\r\nx\r\ny\r\n",
         path + " não é um arquivo de retorno de cobrança com layout CNAB400", laCNAB400},
        {"399 characters", std::string(399, ' ') + "\r\nx\r\ny\r\n",
         path + " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400", laOutro},
        {"400 of unknown bank", l400bank999 + "\r\nx\r\ny\r\n",
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível", laCNAB400},
        {"240 of unknown bank", l240bank999 + "\r\nx\r\ny\r\n",
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível", laCNAB240},
    };
    for (const Case& k : cases) {
        // The same path is rewritten for each case, since the expected messages contain it.
        writeFile(dir.filePath("RET.TXT"), k.content);
        TblCobranca c;
        c.NomeArquivo = path;
        // The title added here must be gone afterwards, which shows that the collection is emptied
        // even when the reading fails.
        c.Titulos.Add(tituloDe("341"));
        EXPECT_EQ(errorOf([&] { collection::LerRetorno(c); }), k.message) << k.label;
        EXPECT_EQ(c.LayoutArquivo, k.layout) << k.label;
        EXPECT_EQ(c.Titulos.Count(), 0) << k.label;
    }
}

TEST(CobrancaRetorno, FewerThanThreeLinesAnswerFalseAndChangeNothing)
{
    QTemporaryDir dir;
    // Two lines only: a valid header of 400 characters and a trailer. The answer is false here,
    // not an exception.
    writeFile(dir.filePath("RET.TXT"), "02RETORNO01COBRANCA" + std::string(381, ' ') + "\r\n9\r\n");
    TblCobranca c;
    c.NomeArquivo = dir.filePath("RET.TXT").toStdString();
    // Layout and type contradict the file's header on purpose; had the header been evaluated,
    // these values would have changed. Only the titles are cleared.
    c.LayoutArquivo = laCNAB240;
    c.TipoMovimento = tmRemessa;
    c.Titulos.Add(tituloDe("341"));
    EXPECT_FALSE(collection::LerRetorno(c));
    EXPECT_EQ(c.Titulos.Count(), 0);
    EXPECT_EQ(c.LayoutArquivo, laCNAB240);
    EXPECT_EQ(c.TipoMovimento, tmRemessa);
}

TEST(CobrancaRetorno, MissingFile)
{
    TblCobranca c;
    c.NomeArquivo = "/nonexistent/RET.TXT";
    c.Titulos.Add(tituloDe("341"));
    EXPECT_EQ(errorOf([&] { collection::LerRetorno(c); }), "O arquivo /nonexistent/RET.TXT não foi localizado");
    // The old titles are dropped although no line could be read, so a caller cannot mistake them
    // for the result.
    EXPECT_EQ(c.Titulos.Count(), 0);
}

TEST(CobrancaRetorno, Cnab240FileReachesTheCaixaRule)
{
    TblCobranca c;
    // Neither bank nor layout is set by the test. Both have to come from the file for the rule of
    // bank 104 to be reached.
    c.NomeArquivo = std::string(TES_FIXTURES) + "/slip_collection/caixa240_retorno.ret";
    ASSERT_TRUE(collection::LerRetorno(c));
    EXPECT_EQ(c.LayoutArquivo, laCNAB240);
    EXPECT_EQ(c.NumeroArquivo, 7);
    ASSERT_EQ(c.Titulos.Count(), 1);
    const TblTitulo& t = c.Titulos.Items(0);
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "104");
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.ValorDocumento, Currency::fromCents(123456));
    EXPECT_EQ(t.ValorMoraJuros, Currency::fromCents(345));
    EXPECT_EQ(t.DataCredito, DateTime::fromDate(2026, 12, 18));
}

TEST(CobrancaRemessa, CaixaCnab240FileThroughTheCollection)
{
    QTemporaryDir dir;
    TblCobranca c;
    c.NomeArquivo = dir.filePath("CX.REM").toStdString();
    c.LayoutArquivo = laCNAB240;
    c.TipoMovimento = tmRemessaTeste;
    c.Titulos.Add(tituloDe("104"));
    ASSERT_TRUE(collection::GerarRemessa(c));
    const std::string bytes = readAll(dir.filePath("CX.REM"));
    // This layout gives 6 records for one title, each of 240 characters plus CR LF: 6 * 242 = 1452
    // bytes.
    ASSERT_EQ(bytes.size(), 6u * 242u);
    // Offset 191 is position 192 of the first record, and the 13 characters reach position 204.
    // The text shows that the test type gets into the file.
    EXPECT_EQ(bytes.substr(191, 13), "REMESSA-TESTE");
    c.LayoutArquivo = laOutro; // the rule answers false: nothing is written
    // A new name is used because the file from the first call still exists and would hide whether
    // the second call wrote one.
    c.NomeArquivo = dir.filePath("NADA.REM").toStdString();
    EXPECT_FALSE(collection::GerarRemessa(c));
    EXPECT_FALSE(QFile::exists(dir.filePath("NADA.REM")));
}
