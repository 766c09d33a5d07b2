// tesouraria-host boleto-pdf: receivable titles of the demo database as one
// slip PDF, read back by pdftotext and zbarimg.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/run_host.h"

using host_tests::runHost;

namespace {

// Gives back standard output alone. A program that does not start yields an empty string, which
// then fails the caller's checks on the text; the wait ends after 60 seconds.
QString tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(BoletoPdf, DemoTitlesBecomeOneSlipPdf)
{
    // GTEST_SKIP returns from the test, so a machine without one of these programs reports a skip
    // and not a failure.
    for (const char* t : {"pdftotext", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QLatin1String(t)).isEmpty())
            GTEST_SKIP() << t << " is needed";
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo"));
    ASSERT_EQ(runHost({QStringLiteral("init-demo"), db}).exitCode, 0);
    const QString pdf = dir.filePath(QStringLiteral("boletos.pdf"));
    // Titles 9501 and 9503 take one page each. The bank is named because 9501 has no collection
    // bank of its own, as the cases of the next test show.
    auto r = runHost({QStringLiteral("--db"), db, QStringLiteral("boleto-pdf"), QStringLiteral("9501,9503"),
                      QStringLiteral("--saida"), pdf, QStringLiteral("--banco"), QStringLiteral("341")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("2 boleto(s), 2 página(s)"))) << r.out.toStdString();
    // The dash sends the text to standard output. simplified() turns line breaks and runs of
    // blanks into single spaces, so a phrase is found however the page spaces it.
    const QString text = tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("OLVENZA ALIMENTOS LTDA - CNPJ: 34.512.976/0001-65"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1.000,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("NF 4521 PEDIDO 778")));
    // The typeable line the command printed is on the page, and the bars at
    // 150 dpi give back the same code.
    const QString line = r.out.section(QStringLiteral("linha digitável "), 1, 1).section('\n', 0, 0);
    ASSERT_FALSE(line.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(text.contains(line)) << line.toStdString();
    // Page 1 alone is drawn, to match the first typeable line taken from the output above. With
    // -singlefile the image is named p.png, without a page number.
    tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), QStringLiteral("-f"),
                                      QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                      QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("p"))});
    const QString bars = tool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), dir.filePath(QStringLiteral("p.png"))}).trimmed();
    ASSERT_EQ(bars.size(), 44) << bars.toStdString();
    EXPECT_EQ(bars.left(3), QStringLiteral("341"));
    QString d = line;
    d.remove(' ').remove('.');
    // The free field is the last 25 of the 44 digits. The typeable line splits it into 5, 10 and
    // 10 digits, with check digits at indexes 9, 20 and 31 that the three pieces step over.
    EXPECT_EQ(bars.mid(19, 25), d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10)) << "the free field of the printed line";
}

// Exit code 2 goes with arguments that are wrong in themselves, such as a bad extension or bank,
// and 1 with requests the database cannot meet. One unknown title, 9999, is enough to refuse the
// valid 9501 beside it.
TEST(BoletoPdf, BadInputIsNamedAndNoFileIsLeft)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo"));
    ASSERT_EQ(runHost({QStringLiteral("init-demo"), db}).exitCode, 0);
    const QString pdf = dir.filePath(QStringLiteral("b.pdf"));
    struct Case {
        QStringList args;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {{QStringLiteral("9501")}, 2, "uso: boleto-pdf"},
        {{QStringLiteral("9501"), QStringLiteral("--saida"), dir.filePath(QStringLiteral("b.txt"))}, 2, "deve terminar em .pdf"},
        {{QStringLiteral("9501"), QStringLiteral("--saida"), dir.filePath(QStringLiteral("nao/b.pdf"))}, 2, "pasta do arquivo"},
        {{QStringLiteral("9501"), QStringLiteral("--saida"), pdf}, 1, "não tem banco de cobrança"},
        {{QStringLiteral("9501,9999"), QStringLiteral("--saida"), pdf, QStringLiteral("--banco"), QStringLiteral("341")}, 1,
         "título 9999 não encontrado"},
        {{QStringLiteral("9501"), QStringLiteral("--saida"), pdf, QStringLiteral("--banco"), QStringLiteral("208")}, 1,
         "não tem conta no banco 208"},
        {{QStringLiteral("9501"), QStringLiteral("--saida"), pdf, QStringLiteral("--banco"), QStringLiteral("x")}, 2,
         "banco inválido"},
    };
    for (const Case& c : cases) {
        QStringList args{QStringLiteral("--db"), db, QStringLiteral("boleto-pdf")};
        args << c.args;
        auto r = runHost(args);
        EXPECT_EQ(r.exitCode, c.code) << c.message;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << c.message << ": " << r.err.toStdString();
        // The cases share this path, so a PDF left by one of them would also fail those after it.
        EXPECT_FALSE(QFileInfo::exists(pdf)) << c.message;
    }
}
