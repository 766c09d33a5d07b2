// The slips as files and pictures, read back by outside tools: the PDF's
// text and pages (pdftotext, pdfinfo) and the bars of the bar code decoded
// from a picture of the page (pdftoppm, zbarimg).

#include "slip_forms_support.h"
#include "common/testkit.h"

#include "slip_engine/core/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

using namespace slipforms;
using platform::report::OutputCapture;
using platform::report::OutputRequest;

namespace {

// Fixture for the slip tests. It pins the clock for the length of a test, so the time stamp in
// each generated file name is known in advance, and it gives each test its own folder for page
// pictures and list PDFs. Tests that read a PDF back compare it with the bar code computed
// directly from the title.
class SlipOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip raised in SetUp keeps the test body from running. Under TESOURARIA_NO_SKIP=1 the
        // same line counts as a failure, so a machine without the tools cannot pass unnoticed
        // there.
        if (!haveTool("pdftotext") || !haveTool("pdfinfo") || !haveTool("pdftoppm") || !haveTool("zbarimg"))
            TES_SKIP() << "poppler-utils and zbar-tools are needed";
        ASSERT_TRUE(dir_.isValid());
    }
    // What zbarimg reads from a page of the PDF rendered at 150 dpi (an
    // office scanner's usual resolution).
    QStringList decodePage(const QString& pdf, int page = 1)
    {
        const QString prefix = dir_.filePath(QStringLiteral("page%1").arg(page));
        // -singlefile makes pdftoppm write exactly prefix.png. Without it a page number would be
        // added to the name and decodeFile would look for the wrong file.
        run("pdftoppm", {"-r", "150", "-png", "-f", QString::number(page), "-l", QString::number(page),
                         "-singlefile", pdf, prefix});
        return decodeFile(prefix + ".png");
    }
    QStringList decodeFile(const QString& png)
    {
        // --raw leaves out the symbology prefix, so each output line is the bare content of one
        // code. Dropping empty parts removes the entry after the last newline; comparing with a
        // one-element list therefore also proves that no second code was read from the page.
        return run("zbarimg", {"-q", "--raw", png}).split('\n', Qt::SkipEmptyParts);
    }
    QTemporaryDir dir_;
    // Appears in file names as 05032024140709: day, month, year, hour, minute, second. It must be
    // declared before scoped_, which is built from it and has to be destroyed first.
    FixedClock clock_{DateTime::fromDateTime(2024, 3, 5, 14, 7, 9)};
    ScopedClock scoped_{clock_};
};

// Trims the text and turns each run of spaces and line breaks into one space, so a phrase is found
// however pdftotext laid it out.
QString simplified(const QString& s) { return s.simplified(); }

TEST_F(SlipOutput, PdfHoldsTheSlipAndItsBarCodeDecodes)
{
    TblTitulo t = itau();
    t.NossoNumero = "123";
    QStringList mensagem{"a line from before"};
    const QString path = GerarPDF(t, "X", "A", mensagem);
    // The name is "Tit", the title number 123, the document number NF10 and the fixed time stamp,
    // joined without separators.
    EXPECT_EQ(QFileInfo(path).fileName(), "Tit123NF1005032024140709.pdf");
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(testpdf::pages(path), 1);
    const QString txt = simplified(testpdf::text(path));
    TblTitulo copy = t;
    // The printed line and the bars are different texts: LinhaDigitavel is looked up in the page's
    // text, while Codigo is what the decoded bars must give.
    const TblCobCodBar cb = copy.CodigoBarra();
    EXPECT_TRUE(txt.contains(QString::fromStdString(cb.LinhaDigitavel()))) << txt.toStdString();
    EXPECT_TRUE(txt.contains("1.234,56"));
    // baseTitle spells the names in mixed case; the form prints them in capitals, accented letters
    // included.
    EXPECT_TRUE(txt.contains(QString::fromUtf8("JOSÉ DA CONCEIÇÃO")));
    EXPECT_TRUE(txt.contains(QString::fromUtf8("COMÉRCIO EXEMPLO LTDA")));
    EXPECT_TRUE(txt.contains("10/03/2025"));
    EXPECT_TRUE(txt.contains(QString::fromUtf8("Autenticação mecânica - Ficha de Compensação")));
    EXPECT_EQ(mensagem, QStringList()) << "the slip's instruction lines replace what the list held";
    EXPECT_EQ(decodePage(path), QStringList{QString::fromStdString(cb.Codigo)});
    // GerarPDF writes to the shared slip folder, not to dir_, so nothing else here deletes the
    // file. With the fixed clock a leftover would hold the same name on the next run, and the new
    // file would get a suffix such as _2.
    QFile::remove(path);
}

TEST_F(SlipOutput, EveryFormPrintsItsTypeableLineAndReadableBars)
{
    // One row for each of the four forms. The label names the row in failure messages and selects
    // the extra checks below.
    const std::pair<const char*, TblTitulo> rows[] = {
        {"general", bradesco()}, {"unregistered", hsbcUnregistered()}, {"caixa", caixa()}, {"asbace", banestes()}};
    for (const auto& [label, title] : rows) {
        TblTitulo t = title;
        t.Instrucoes = {"Não receber após 30 dias"};
        QStringList mensagem;
        const QString path = GerarPDF(t, "", "A", mensagem);
        EXPECT_EQ(mensagem, QStringList{QString::fromUtf8("Não receber após 30 dias")}) << label;
        // Taken from the untouched row rather than from t, which GerarPDF has already worked on,
        // so the expected code is computed independently.
        TblTitulo copy = title;
        const TblCobCodBar cb = copy.CodigoBarra();
        const QString txt = simplified(testpdf::text(path));
        EXPECT_TRUE(txt.contains(QString::fromStdString(cb.LinhaDigitavel()))) << label << txt.toStdString();
        EXPECT_TRUE(txt.contains(QString::fromUtf8("Não receber após 30 dias"))) << label;
        EXPECT_EQ(decodePage(path), QStringList{QString::fromStdString(cb.Codigo)}) << label;
        if (std::string(label) == "asbace") {
            // The first 19 of the 44 digits hold bank, currency, check digit, due date factor and
            // amount. The 25 from index 19 on are the bank's free field, which this form prints as
            // the key.
            EXPECT_TRUE(txt.contains(QString::fromStdString("CHAVE ASBACE: " + cb.Codigo.substr(19)))) << label;
        }
        if (std::string(label) == "unregistered") {
            EXPECT_TRUE(txt.contains(QString::fromUtf8("CNR - COBRANÇA NÃO REGISTRADA"))) << label;
        }
        QFile::remove(path);
    }
}

TEST_F(SlipOutput, BothOptionalBandsGiveTwoPages)
{
    TblTitulo t = itau();
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    QStringList m;
    const QString path = GerarPDF(t, "X", "A", m);
    EXPECT_EQ(testpdf::pages(path), 2);
    EXPECT_TRUE(testpdf::text(path).contains("Comprovante de Entrega"));
    TblTitulo copy = t;
    // With both bands on, the compensation slip and its bars are on the second page; the same
    // title without them fits on one.
    EXPECT_EQ(decodePage(path, 2), QStringList{QString::fromStdString(copy.CodigoBarra().Codigo)});
    QFile::remove(path);
}

TEST_F(SlipOutput, PixQrCodeDecodesFromThePage)
{
    TblTitulo t = itau();
    t.EmissaoQrCode.Gerar = 1;
    // withCrc adds the four checksum digits after the closing 6304, which completes the payload
    // before it is drawn.
    const std::string payload =
        withCrc("00020126360014BR.GOV.BCB.PIX0114+5511999999999520400005303986540510.005802BR5913FULANO DE TAL6008BRASILIA"
                "62070503***6304");
    t.QRCodePix.QrCode = payload;
    QStringList m;
    const QString path = GerarPDF(t, "X", "A", m);
    const QStringList codes = decodePage(path);
    // Looks for the payload among the results instead of comparing the whole list, because the
    // page also carries the slip's ordinary bar code.
    EXPECT_TRUE(codes.contains(QString::fromStdString(payload))) << codes.join(" | ").toStdString();
    QFile::remove(path);
}

TEST_F(SlipOutput, FileNameFromDataIsReducedToSafeCharacters)
{
    TblTitulo t = itau();
    t.NumeroDocumento = "../../etc/x y";
    const QString name = MontarNomeArquivoPDF(t);
    // Every dot, slash and space becomes one underscore: "../../" gives six, then "etc", "_", "x",
    // "_", "y". Letters and digits stay.
    EXPECT_EQ(name, "Tit12345678______etc_x_y05032024140709.pdf");
    QStringList m;
    const QString path = GerarPDF(t, "X", "A", m);
    // With no separator left in the name, the file lands directly in the slip folder instead of
    // climbing out of it.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(pastaTemporariaBoletos()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFile::permissions(pastaTemporariaBoletos()) & (QFile::ReadOther | QFile::ReadGroup), 0);
    QFile::remove(path);
}

TEST_F(SlipOutput, FailedFillingWritesNothing)
{
    TblTitulo t = itau();
    t.NossoNumero = "";
    QStringList m{"kept"};
    // The name can be worked out before the call because the clock stands still; it is the path a
    // successful call would have used.
    const QString expected = QDir(pastaTemporariaBoletos()).filePath(MontarNomeArquivoPDF(t));
    try {
        GerarPDF(t, "V", "A", m);
        // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW
        // because the message is checked too; its empty brackets show the blank number.
        ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(), "Nosso Número em branco ou Inválido ()!");
    }
    EXPECT_FALSE(QFileInfo::exists(expected));
    // A successful call replaces the caller's list, but a failed one must leave it as it was.
    EXPECT_EQ(m, QStringList{"kept"});
}

TEST_F(SlipOutput, OperationChoosesPreviewOrPrint)
{
    const std::tuple<const char*, int, OutputRequest::Kind> rows[] = {
        {"V", 1, OutputRequest::Kind::Preview}, {"I", 1, OutputRequest::Kind::Print},
        {"X", 0, OutputRequest::Kind::Preview}, {"", 0, OutputRequest::Kind::Preview},
        {"v", 0, OutputRequest::Kind::Preview},
    };
    for (const auto& [op, count, kind] : rows) {
        // A new capture for each row starts empty, so the count belongs to this operation alone.
        OutputCapture capture;
        TblTitulo t = itau();
        QStringList m;
        const QString path = GerarPDF(t, op, "A", m);
        ASSERT_EQ(int(capture.entries().size()), count) << op;
        if (count) {
            EXPECT_EQ(capture.entries()[0].kind, kind) << op;
            EXPECT_TRUE(capture.entries()[0].title.contains("Sacado:"));
        }
        QFile::remove(path);
    }
    OutputCapture capture;
    TblTitulo t = hsbcUnregistered();
    Visualizar(t);
    Imprimir(t);
    ASSERT_EQ(capture.entries().size(), 2u);
    EXPECT_TRUE(capture.entries()[0].title.startsWith(QString::fromUtf8("Cobrança - NF10 - ")))
        << "previewed through the unregistered form";
}

TEST_F(SlipOutput, PageAndCompensationSlipPictures)
{
    TblTitulo t = itau();
    const QImage page = ImagemBoleto(t);
    // A4 at 96 dpi: 210 mm is 793.7 pixels and 297 mm is 1122.5, rounded up.
    EXPECT_EQ(page.size(), QSize(794, 1123));
    // One bit per pixel. The pixelIndex calls below depend on this, since they read palette
    // indexes and not colours.
    EXPECT_EQ(page.format(), QImage::Format_Mono);
    const QImage slip = ImagemFichaCompensacao(t);
    // Default bands: the compensation slip follows the receipt, 367 pixels
    // below the top margin; the picture starts there and holds its bars.
    EXPECT_NEAR(slip.height(), 1123 - (38 + 367), 2);
    EXPECT_EQ(slip.width(), 794);
    // The bars lie 316 to 365 pixels below the slip's top: a row through
    // them changes colour at every bar (more than 200 times for 44 digits),
    // a row above them, in the white under the boxes, hardly at all (left
    // of the authentication caption).
    auto changes = [&](int y) {
        // Counts the places where a pixel differs from its left neighbour. Starting at x = 1 keeps
        // x - 1 inside the row.
        int n = 0;
        for (int x = 1; x < 450; ++x)
            n += slip.pixelIndex(x, y) != slip.pixelIndex(x - 1, y);
        return n;
    };
    // Interleaved 2 of 5 draws each pair of digits as five bars and five spaces, so 44 digits give
    // 22 x 10 = 220 elements before the start and stop patterns.
    EXPECT_GT(changes(340), 200);
    EXPECT_LT(changes(313), 10);
    // A title of bank 399 unregistered still pictures the general form.
    TblTitulo h = hsbcUnregistered();
    EXPECT_EQ(ImagemBoleto(h).size(), QSize(794, 1123));
}

TEST_F(SlipOutput, TitleListOneSlipPerTitle)
{
    TblTitulo a = itau(), b = caixa(), c = banestes();
    c.ImprimeComprovanteEntrega = aSim;
    c.ImprimeFichaRegistro = tSim;
    const QString path = dir_.filePath("lista.pdf");
    // The result counts pages, not titles: one for a, one for b and two for c, whose optional
    // bands are both on.
    EXPECT_EQ(gerarPDFTitulos({&a, &b, &c}, path), 4);
    EXPECT_EQ(testpdf::pages(path), 4);
    const QString txt = simplified(testpdf::text(path));
    for (TblTitulo* t : {&a, &b, &c}) {
        TblTitulo copy = *t;
        EXPECT_TRUE(txt.contains(QString::fromStdString(copy.CodigoBarra().LinhaDigitavel())));
    }
    // Page 2 must be b's slip, which shows that pages follow the order of the list.
    EXPECT_EQ(decodePage(path, 2), QStringList{QString::fromStdString(TblTitulo(b).CodigoBarra().Codigo)});
    EXPECT_EQ(imagensBoletos({&a, &b}).size(), 2u);
    // A title that cannot be filled stops the list before anything is written.
    TblTitulo bad = itau();
    bad.NossoNumero = "0";
    const QString none = dir_.filePath("none.pdf");
    // The good title comes first on purpose: even so no file may appear, so all titles have to be
    // filled before writing starts.
    EXPECT_THROW(gerarPDFTitulos({&a, &bad}, none), EngineError);
    EXPECT_FALSE(QFileInfo::exists(none));
}

} // namespace

TEST_F(SlipOutput, SlipsWithTheSameNumbersInTheSameSecondNeverReplaceEachOther)
{
    // Two banks' titles with the same title and document numbers, made at
    // the same (fixed) second.
    TblTitulo a = itau();
    TblTitulo b = bradesco();
    a.NossoNumero = b.NossoNumero = "77";
    QStringList m;
    const QString pa = a.GerarPDF("X", "A", m);
    const QString pb = b.GerarPDF("X", "A", m);
    EXPECT_NE(pa, pb);
    EXPECT_EQ(QFileInfo(pa).fileName(), "Tit77NF1005032024140709.pdf");
    // The bank is not part of the name, so both slips ask for the same one; the second gets _2
    // instead of overwriting the first.
    EXPECT_EQ(QFileInfo(pb).fileName(), "Tit77NF1005032024140709_2.pdf");
    EXPECT_TRUE(testpdf::text(pa).contains("341-7"));
    EXPECT_TRUE(testpdf::text(pb).contains("237-2"));
    // A failed slip takes no name and leaves no file.
    TblTitulo bad = itau();
    bad.NossoNumero = "77";
    bad.Cedente.ContaBancaria.Banco.setCodigo("229");
    EXPECT_THROW(bad.GerarPDF("X", "A", m), EngineError);
    // _3 is the name this slip would have taken next, as _1 is never used and the first two are
    // occupied.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(pa).dir().filePath("Tit77NF1005032024140709_3.pdf")));
    QFile::remove(pa);
    QFile::remove(pb);
}

TEST(SlipPrinter, TheFirstPdfPrinterBecomesTheFormsPrinter)
{
    struct Row {
        QStringList printers;
        QString before;
        QString after;
    };
    // The first name containing "pdf" in any case and position wins, even over a printer already
    // chosen. Without a match, or with an empty list, the earlier choice stays.
    const Row rows[] = {
        {{"HP LaserJet", "CUPS-PDF", "Microsoft Print to pdf"}, "", "CUPS-PDF"},
        {{"Office", "my-pdf-queue"}, "Office", "my-pdf-queue"},
        {{"HP LaserJet", "Epson"}, "Epson", "Epson"},
        {{}, "", ""},
    };
    for (const Row& r : rows) {
        auto f = createForm(FormKind::Geral);
        f->printerName = r.before;
        SelecionarImpressoraPDF(*f, r.printers);
        EXPECT_EQ(f->printerName, r.after) << r.printers.join(",").toStdString();
    }
}

TEST_F(SlipOutput, ABatchOfSlipsIsOneCompactPdfEveryPageReadable)
{
    // Ten slips of five banks and all four forms, each twice.
    std::vector<TblTitulo> titles;
    for (int k = 0; k < 2; ++k)
        for (TblTitulo t : {itau(), bradesco(), caixa(), banestes(), hsbcUnregistered()}) {
            // The size is read before the push, so the numbers run from DOC0 to DOC9 and match
            // each title's place in the list.
            t.NumeroDocumento = "DOC" + std::to_string(titles.size());
            t.Sacado.Nome = k ? "Ângela Lúcia Ñandú" : "José da Conceição";
            titles.push_back(t);
        }
    // Pointers are collected only once titles has stopped growing; a later push_back could move
    // the elements and leave them dangling.
    std::vector<TblTitulo*> list;
    for (TblTitulo& t : titles)
        list.push_back(&t);
    const QString path = dir_.filePath("lote.pdf");
    ASSERT_EQ(gerarPDFTitulos(list, path), 10);
    EXPECT_EQ(testpdf::pages(path), 10);
    const QString txt = simplified(testpdf::text(path));
    EXPECT_TRUE(txt.contains(QString::fromUtf8("ÂNGELA LÚCIA ÑANDÚ"))) << "accented capitals read back";
    for (int i = 0; i < 10; ++i) {
        TblTitulo copy = titles[std::size_t(i)];
        const TblCobCodBar cb = copy.CodigoBarra();
        EXPECT_TRUE(txt.contains(QString::fromStdString(cb.LinhaDigitavel()))) << i;
        EXPECT_TRUE(txt.contains(QStringLiteral("DOC%1").arg(i))) << i;
        // Titles count from 0 and PDF pages from 1, so title i is on page i + 1.
        EXPECT_EQ(decodePage(path, i + 1), QStringList{QString::fromStdString(cb.Codigo)}) << "page " << i + 1;
    }
    // The fonts are embedded once each, as subsets; a bank's logo is one
    // picture however many pages show it.
    const QString fonts = run("pdffonts", {path});
    EXPECT_EQ(fonts.count("CID TrueType"), 2) << fonts.toStdString();
    // Skips the two heading lines of pdffonts and takes the two fonts. The three yes columns mean
    // embedded, subset and having a Unicode map, which lets the text be read back.
    for (const QString& line : fonts.split('\n').mid(2, 2))
        EXPECT_TRUE(line.contains(QRegularExpression("yes +yes +yes"))) << line.toStdString();
    QSet<QString> logoObjects;
    // After two heading lines, field 10 counted from 0 is the object number. A picture shared by
    // several pages repeats its number, and the set keeps it once.
    for (const QString& line : run("pdfimages", {"-list", path}).split('\n').mid(2))
        if (line.contains("image"))
            logoObjects << line.simplified().section(' ', 10, 10);
    EXPECT_LE(logoObjects.size(), 6) << "one object per distinct picture";
    // An average of under 12,000 bytes a page, which sharing the fonts and logos has to achieve.
    EXPECT_LT(QFileInfo(path).size(), 10 * 12000);
}

TEST(SlipListPreview, OnePreviewHoldsEverySlipInOrder)
{
    OutputCapture capture;
    TblTitulo a = itau();
    TblTitulo b = bradesco();
    b.ImprimeComprovanteEntrega = aSim;
    b.ImprimeFichaRegistro = tSim;   // two pages of its own
    visualizarTitulos({&a, &b});
    ASSERT_EQ(capture.entries().size(), 1u);
    const auto& e = capture.entries().front();
    EXPECT_EQ(e.kind, OutputRequest::Kind::Preview);
    // One page for a and two for b. The typeable line of b is therefore looked up in texts[2], the
    // last page, where its compensation slip falls.
    EXPECT_EQ(e.pages, 3);
    EXPECT_TRUE(e.texts[0].contains(QString::fromStdString(TblTitulo(a).CodigoBarra().LinhaDigitavel())));
    EXPECT_TRUE(e.texts[2].contains(QString::fromStdString(TblTitulo(b).CodigoBarra().LinhaDigitavel())));
    EXPECT_EQ(e.title, "Boletos");
}
