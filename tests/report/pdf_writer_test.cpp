// The page-by-page PDF writer: what paintPage draws, read back by poppler's
// tools; pages of several reports in one document; fonts and pictures
// stored once.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/report/pdf_writer.h"
#include "platform/report/report.h"
#include "common/pdf.h"

using namespace platform::report;

namespace {

// Returns what the program wrote to standard output, waiting up to 60 seconds. A program that does
// not start gives an empty text, which the checks on its result then reject.
QString tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A one-page report: texts in each alignment, a coloured one, a picture and
// a one-bit picture.
std::unique_ptr<Report> sample(const QString& who, const QImage& picture, const QImage& bits)
{
    auto r = std::make_unique<Report>();
    r->options.printIfEmpty = true;
    Band& b = r->addBand(BandKind::Detail, 100, "d");
    b.addLabel("l", QRectF(10, 10, 80, 8), QString::fromUtf8("Olá, ") + who, Qt::AlignLeft | Qt::AlignVCenter);
    b.addLabel("r", QRectF(10, 20, 80, 8), QStringLiteral("1.234,56"), Qt::AlignRight | Qt::AlignBottom);
    Label& c = b.addLabel("c", QRectF(10, 30, 80, 8), QStringLiteral("Centro"), Qt::AlignHCenter | Qt::AlignTop);
    // The bold face adds a second font to the document, which is why the font count below expects
    // two.
    c.font = reportFont("Arial", 12, true);
    c.color = Qt::red;
    b.addLabel("long", QRectF(10, 40, 20, 6), QStringLiteral("um texto longo que não cabe na caixa"));
    b.addImage("pic", QRectF(100, 10, 40, 20), picture, true);
    Image& bar = b.addImage("bits", QRectF(100, 40, 60, 15), bits, true);
    // Unsmoothed, the eight columns keep hard edges, so a scan across them meets clear light and
    // dark steps.
    bar.smooth = false;
    b.addLine("line", QRectF(0, 60, 180, 1));
    return r;
}

} // namespace

TEST(PdfWriter, PagesOfSeveralReportsReadBack)
{
    for (const char* t : {"pdftotext", "pdffonts", "pdfimages", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(t)).isEmpty())
            GTEST_SKIP() << t << " is needed";
    QTemporaryDir dir;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QImage bits(8, 4, QImage::Format_Mono);
    bits.fill(0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; x += 2)
            bits.setPixel(x, y, 1);
    const QString path = dir.filePath("doc.pdf");
    // QSaveFile writes to a temporary file and puts it at the path only on commit(), so the writer
    // has to finish first and the tools can read the path only after that.
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    PdfDocumentWriter w(file, QString::fromUtf8("Relatório"));
    // The same two images go into all three reports. Each report is destroyed at the end of its
    // pass, before finish() runs, so the writer must have taken what it needs from it by then.
    for (const QString& who : {QStringLiteral("João"), QStringLiteral("Ana"), QStringLiteral("Zé")}) {
        auto r = sample(who, picture, bits);
        ASSERT_EQ(r->prepare(), 1);
        w.addPage(*r, 0);
    }
    w.finish();
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(testpdf::pages(path), 3);
    const QString txt = testpdf::text(path);
    for (const char* s : {"Olá, João", "Olá, Ana", "Olá, Zé", "1.234,56", "Centro"})
        EXPECT_TRUE(txt.contains(QString::fromUtf8(s))) << s << "\n" << txt.toStdString();
    const QString fonts = tool("pdffonts", {path});
    EXPECT_EQ(fonts.count("CID TrueType"), 2) << fonts.toStdString();   // regular and bold, once each
    // The blue picture gives one row for each of the three pages. The one-bit picture must not
    // appear here, or there would be six.
    const QStringList images = tool("pdfimages", {"-list", path}).split('\n').filter("image");
    ASSERT_EQ(images.size(), 3) << "one picture per page";
    QSet<QString> objects;
    // simplified() reduces the column padding to single spaces, so section 10 is the object
    // number; equal numbers on all pages mean one shared picture.
    for (const QString& l : images)
        objects << l.simplified().section(' ', 10, 10);
    EXPECT_EQ(objects.size(), 1) << "stored once";
    // The one-bit picture is drawn as dark bars: its columns alternate.
    tool("pdftoppm", {"-r", "100", "-png", "-f", "1", "-l", "1", "-singlefile", path, dir.filePath("p")});
    QImage page(dir.filePath("p.png"));
    ASSERT_FALSE(page.isNull());
    const int y = int((40 + 10 + 7.5) / 25.4 * 100);   // band top 10 mm, picture 40 mm down, mid-height
    int changes = 0;
    bool dark = false;
    // The picture spans 110 to 170 mm on the page and the scan runs from 105 to 175 mm, so it
    // starts and ends on white. Four dark bars then give two changes each, 8 in all.
    for (int x = int(105 / 25.4 * 100); x < int(175 / 25.4 * 100); ++x) {
        const bool d = qGray(page.pixel(x, y)) < 128;
        changes += d != dark;
        dark = d;
    }
    EXPECT_EQ(changes, 8) << "four bars";
    // A text longer than its box is cut at the box: nothing right of it (the
    // page's left margin is 10 mm).
    const int ty = int((10 + 40 + 3) / 25.4 * 100);
    int inked = 0;
    // The box ends at 40 mm; the scan starts 1.5 mm later to stay clear of blurred edges and stops
    // at 105 mm, before the one-bit picture begins.
    for (int x = int((10 + 10 + 20 + 1.5) / 25.4 * 100); x < int(105 / 25.4 * 100); ++x)
        inked += qGray(page.pixel(x, ty)) < 200;
    EXPECT_EQ(inked, 0);
    // Ink inside the box on the same pixel row shows that the row really crosses the text; without
    // it, finding nothing outside would prove little.
    int inBox = 0;
    for (int x = int(20 / 25.4 * 100); x < int(40 / 25.4 * 100); ++x)
        inBox += qGray(page.pixel(x, ty)) < 200;
    EXPECT_GT(inBox, 0) << "the part that fits is drawn";
}

TEST(PdfWriter, NothingAfterFinishAndDeviceErrorsAreNamed)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    PdfDocumentWriter w(buf, "x");
    Report r;
    r.options.printIfEmpty = true;
    r.addBand(BandKind::Detail, 10, "d").addLabel("l", QRectF(0, 0, 10, 5), "a");
    ASSERT_EQ(r.prepare(), 1);
    w.addPage(r, 0);
    w.finish();
    EXPECT_TRUE(buf.data().startsWith("%PDF-1.4"));
    EXPECT_TRUE(buf.data().trimmed().endsWith("%%EOF"));
    EXPECT_THROW(w.addPage(r, 0), ReportError);
    QBuffer closed;   // not open: every write fails
    // The constructor already writes to the device, so the failure shows at once and not at the
    // first page.
    EXPECT_THROW(PdfDocumentWriter(closed, "x"), ReportError);
}
