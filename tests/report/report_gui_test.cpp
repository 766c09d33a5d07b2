/*
 * Lays out reports and checks the texts on each page, then sends reports to PDF files, page
 * images, printing and the preview window. prepare() runs the rows through the bands and returns
 * the number of pages, which pageTexts() and pageAt() then read; a test that changes options or
 * bands after that calls prepare() again. The output calls also work on a report that was not
 * prepared beforehand. ListReport supplies a report whose measures make the page breaks easy to
 * work out by hand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "common/testkit.h"
#include "platform/report/format.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/scripted.h"
#include "common/pdf.h"

using namespace platform::report;

namespace {

// Rows count from 1, with names padded to three digits. VALOR is 1.5 times the number, so n rows
// add up to 1.5 * n * (n + 1) / 2, the figure the total checks rely on.
std::vector<std::vector<QVariant>> numberedRows(int n) {
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({QVariant(i), QStringLiteral("Linha %1").arg(i, 3, 10, QChar('0')), QVariant(i * 1.5)});
    return rows;
}

// A list report: header and footer on every page, one 10 mm detail per row.
struct ListReport {
    // Holds the bands that the pointers below refer to, so they are good only as long as this
    // report lives.
    Report r;
    Band* header;
    Band* detail;
    Band* footer;
    Band* summary;
    explicit ListReport(int rows) {
        r.title = "Lista";
        // The page break sums in the tests count on these 10 mm margins; changing them moves rows
        // between pages.
        r.page.left = r.page.right = r.page.top = r.page.bottom = 10;
        // A fixed moment instead of the clock, so the printed date can be compared as text.
        r.setPrintDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)));
        r.setTable({"NUMERO", "NOME", "VALOR"}, numberedRows(rows));
        header = &r.addBand(BandKind::PageHeader, 20, "Cabecalho");
        header->addLabel("Titulo", {0, 0, 190, 8}, QString::fromUtf8("Relação de Teste"), Qt::AlignHCenter | Qt::AlignTop);
        header->addLine("Regua", {0, 18, 190, 1});
        detail = &r.addBand(BandKind::Detail, 10, "Detalhe");
        detail->addField("Nome", {0, 0, 100, 8}, "NOME");
        // The callback replaces the plain text of the value: row 1 prints 1,50 and not 1.5.
        detail->addField("Valor", {100, 0, 90, 8}, "VALOR", Qt::AlignRight | Qt::AlignTop).format =
            [](const QVariant& v) { return formatFloat("##,###,##0.00", v.toDouble()); };
        footer = &r.addBand(BandKind::PageFooter, 10, "Rodape");
        footer->addSystemData("Emissao", {0, 0, 90, 8}, SystemData::Kind::DateTime, QString::fromUtf8("Emissão: "));
        footer->addSystemData("Pagina", {100, 0, 90, 8}, SystemData::Kind::PageNumber, QString::fromUtf8("Página: "),
                              Qt::AlignRight | Qt::AlignTop);
        summary = &r.addBand(BandKind::Summary, 10, "Resumo");
        summary->addTotal("Soma", {100, 0, 90, 8}, Total::Op::Sum, "VALOR", "##,###,##0.00");
    }
};

}  // namespace

TEST(ReportLayout, BandsThatDoNotFitMoveToTheNextPage) {
    // A4: 297 mm; 10 + 10 margins, 20 header, 10 footer leave 247 mm: 24 rows of 10 mm a page.
    ListReport lr(50);
    // 50 rows split into 24, 24 and 2, and the summary still fits under the last two.
    EXPECT_EQ(lr.r.prepare(), 3);
    // contains() on a string list compares whole entries, so each expected text must be the
    // complete text of one element, prefix included.
    const QStringList p1 = lr.r.pageTexts(0);
    EXPECT_TRUE(p1.contains(QString::fromUtf8("Relação de Teste")));
    EXPECT_TRUE(p1.contains("Linha 001"));
    EXPECT_TRUE(p1.contains("Linha 024"));
    EXPECT_FALSE(p1.contains("Linha 025"));
    EXPECT_TRUE(p1.contains(QString::fromUtf8("Página: 1")));
    EXPECT_TRUE(p1.contains(QString::fromUtf8("Emissão: 05/03/2024 14:30:00")));
    const QStringList p3 = lr.r.pageTexts(2);
    EXPECT_TRUE(p3.contains("Linha 049"));
    EXPECT_TRUE(p3.contains("Linha 050"));
    EXPECT_TRUE(p3.contains(QString::fromUtf8("Página: 3")));
    // 1.5 * (1 + ... + 50) = 1912.5
    EXPECT_TRUE(p3.contains("1.912,50"));
}

// 24 rows take 240 of the 247 mm, and the 7 mm left cannot hold the 10 mm summary. With 23 rows 17
// mm remain and the summary stays on the first page.
TEST(ReportLayout, ExactlyFullPageKeepsTheSummaryOnTheNextPage) {
    ListReport lr(24);
    EXPECT_EQ(lr.r.prepare(), 2);
    EXPECT_TRUE(lr.r.pageTexts(0).contains("Linha 024"));
    EXPECT_TRUE(lr.r.pageTexts(1).contains("450,00"));   // 1.5 * 300
    ListReport fits(23);
    EXPECT_EQ(fits.r.prepare(), 1);
}

TEST(ReportLayout, FirstPageHeaderAndLastPageFooterOptions) {
    // 30 rows need two pages whether or not the missing header's 20 mm go to the rows: 24 and 6,
    // or 26 and 4.
    ListReport lr(30);
    lr.r.options.firstPageHeader = false;
    lr.r.options.lastPageFooter = false;
    ASSERT_EQ(lr.r.prepare(), 2);
    // Each option touches one page only: the header is back on the second page, and the first page
    // keeps its footer.
    EXPECT_FALSE(lr.r.pageTexts(0).contains(QString::fromUtf8("Relação de Teste")));
    EXPECT_TRUE(lr.r.pageTexts(0).contains(QString::fromUtf8("Página: 1")));
    EXPECT_TRUE(lr.r.pageTexts(1).contains(QString::fromUtf8("Relação de Teste")));
    EXPECT_FALSE(lr.r.pageTexts(1).contains(QString::fromUtf8("Página: 2")));
}

// A table with no rows is a different case from a report with no table at all, which the next test
// covers. Here prepare() gives 0 pages, and exportPdf() returns false and creates no file instead
// of throwing.
TEST(ReportLayout, EmptyDataPrintsNothingUnlessAskedTo) {
    QTemporaryDir dir;
    ListReport lr(0);
    EXPECT_EQ(lr.r.prepare(), 0);
    const QString pdf = dir.filePath("vazio.pdf");
    EXPECT_FALSE(lr.r.exportPdf(pdf));
    EXPECT_FALSE(QFile::exists(pdf));
    lr.r.options.printIfEmpty = true;
    ASSERT_EQ(lr.r.prepare(), 1);
    EXPECT_TRUE(lr.r.pageTexts(0).contains(QString::fromUtf8("Relação de Teste")));
    // The total over no rows prints as a formatted zero, not as an empty text.
    EXPECT_TRUE(lr.r.pageTexts(0).contains("0,00"));
}

TEST(ReportLayout, WithoutDataEveryEnabledBandPrintsOnce) {
    Report r;
    auto& a = r.addBand(BandKind::Title, px(187), "Entrega");
    a.addLabel("lblEntrega", {0, 0, 100, 5}, "Comprovante de Entrega");
    auto& b = r.addBand(BandKind::SubDetail, px(367), "Recibo");
    b.addLabel("lblRecibo", {0, 0, 100, 5}, "Recibo do Pagador");
    auto& c = r.addBand(BandKind::SubDetail, px(339), "Ficha");
    c.addLabel("lblFicha", {0, 0, 100, 5}, "Ficha de Registro");
    // With this band off the heights are 187 + 367 + 378 = 932 px, which fit one page. With it on
    // they are 1271 px: the first three take 893, and the last no longer fits below them.
    c.enabled = false;
    auto& d = r.addBand(BandKind::Summary, px(378), "Detalhe");
    d.addLabel("lblFicha3", {0, 0, 100, 5}, QString::fromUtf8("Ficha de Compensação"));
    ASSERT_EQ(r.prepare(), 1);
    EXPECT_EQ(r.pageTexts(0), (QStringList{"Comprovante de Entrega", "Recibo do Pagador",
                                           QString::fromUtf8("Ficha de Compensação")}));
    // Enabling the registration slip no longer fits one page: the last band moves whole.
    c.enabled = true;
    r.page.top = 10;
    r.page.bottom = 0;
    ASSERT_EQ(r.prepare(), 2);
    // A list of exactly one text also proves that nothing printed on the first page is repeated
    // here.
    EXPECT_EQ(r.pageTexts(1), QStringList{QString::fromUtf8("Ficha de Compensação")});
}

TEST(ReportLayout, BeforePrintHooksSeeTheCurrentRowAndMaySkipABand) {
    ListReport lr(6);
    // The reference stays usable after the call, so the hook can give the same label a new text
    // for each row.
    auto& mark = lr.detail->addLabel("Marca", {0, 8, 50, 2}, "");
    // Runs before the band is laid out for a row, with that row current in the report. Setting
    // print to false drops the band for this row only.
    lr.detail->beforePrint = [&](Band& b, bool& print) {
        const int n = b.report().value("NUMERO").toInt();
        // Of rows 1 to 6 the third is dropped, leaving 1 and 5 as impar and 2, 4 and 6 as par.
        print = n != 3;
        mark.text = n % 2 ? "impar" : "par";
    };
    int reportHooks = 0;
    lr.r.beforePrint = [&](Report&) { ++reportHooks; };
    ASSERT_EQ(lr.r.prepare(), 1);
    lr.r.prepare();
    // The report's own hook runs once per prepare(), not once per page or row.
    EXPECT_EQ(reportHooks, 2);
    const QStringList t = lr.r.pageTexts(0);
    EXPECT_FALSE(t.contains("Linha 003"));
    EXPECT_EQ(t.count("impar"), 2);
    EXPECT_EQ(t.count("par"), 3);
    // The sum still covers every row.
    EXPECT_TRUE(t.contains("31,50"));
}

TEST(ReportLayout, GroupsPrintHeadersAndFootersWithTheirOwnTotals) {
    Report r;
    // Rows of one supplier stand next to each other, since a change in the group field from one
    // row to the next closes one group and opens another.
    r.setTable({"FORNECEDOR", "NOME", "VALOR"},
               {{1, "A", 10.0}, {1, "A", 5.0}, {2, "B", 7.0}, {3, "C", 1.0}, {3, "C", 2.0}});
    auto& gh = r.addBand(BandKind::GroupHeader, 6, "Grupo");
    gh.groupField = "FORNECEDOR";
    gh.addField("Forn", {0, 0, 50, 5}, "NOME").format = [](const QVariant& v) { return "Fornecedor " + v.toString(); };
    auto& d = r.addBand(BandKind::Detail, 6, "Det");
    d.addField("V", {0, 0, 50, 5}, "VALOR");
    auto& gf = r.addBand(BandKind::GroupFooter, 6, "Rodape");
    // Reset after each footer, the sums are 15,00, 7,00 and 3,00; without the reset they would run
    // on as 15,00, 22,00 and 25,00.
    gf.addTotal("TG", {0, 0, 50, 5}, Total::Op::Sum, "VALOR", "0.00").resetAfterPrint = true;
    // Ties the footer to its header, so that it prints when that header's group ends.
    gh.groupFooter = &gf;
    auto& s = r.addBand(BandKind::Summary, 6, "Resumo");
    s.addTotal("TT", {0, 0, 50, 5}, Total::Op::Sum, "VALOR", "0.00");
    // A count needs no field: it counts the rows, five here.
    s.addTotal("TC", {60, 0, 50, 5}, Total::Op::Count, "", "0");
    ASSERT_EQ(r.prepare(), 1);
    // The comparison covers the order as well: header, details and footer for each group, then the
    // summary. The detail values have no format callback, so 10.0 prints as 10.
    EXPECT_EQ(r.pageTexts(0), (QStringList{"Fornecedor A", "10", "5", "15,00", "Fornecedor B", "7", "7,00",
                                           "Fornecedor C", "1", "2", "3,00", "25,00", "5"}));
}

TEST(ReportLayout, MemosGrowTheirBandAndWrapTheSameWayEveryTime) {
    Report r;
    // trimmed() removes the last space, which would otherwise add an empty word to the count
    // below.
    const QString longText = QString("palavra ").repeated(200).trimmed();
    r.setTable({"DESCRICAO"}, {{longText}, {"curta"}});
    auto& d = r.addBand(BandKind::Detail, 6, "Det");
    auto& memo = d.addMemo("Descricao", {0, 0, 60, 5});
    memo.field = "DESCRICAO";
    // A second detail band, printed after the first for every row, so its position shows how far
    // the memo pushed it down.
    auto& after = r.addBand(BandKind::Detail, 5, "Depois");
    after.addLabel("Fim", {0, 0, 20, 5}, "fim");
    ASSERT_EQ(r.prepare(), 1);
    const auto& items = r.pageAt(0).items;
    int memoLines = 0;
    double firstFim = -1;
    for (const auto& it : items) {
        // Each wrapped line of the memo is an item of its own on the page, so counting items
        // counts lines.
        if (it.text.startsWith("palavra")) ++memoLines;
        // Only the first fim matters: it follows the long memo, while the second follows the short
        // one.
        if (it.text == "fim" && firstFim < 0) firstFim = it.rect.top();
    }
    EXPECT_GT(memoLines, 10);
    // The laid-out page must stand without its data: items is still read below, after the source
    // is gone.
    r.setDataSource(nullptr);
    // Every word is printed exactly once over the wrapped lines.
    int words = 0;
    for (const auto& it : items)
        if (it.text.startsWith("palavra")) words += int(it.text.split(' ').size());
    EXPECT_EQ(words, 200);
    // The band below starts after the grown memo.
    EXPECT_GT(firstFim, r.page.top + memoLines * memo.lineHeight() - 0.01);
}

TEST(ReportLayout, TheReportsFontSizeReachesEveryTextElement) {
    ListReport lr(1);
    lr.r.setFontPointSize(8);
    // Elements are found by name in whichever band holds them. A field, a system text and a total
    // are checked because each is added by a different call.
    EXPECT_EQ(lr.r.elementAs<Label>("Nome")->font.pointSizeF(), 8);
    EXPECT_EQ(lr.r.elementAs<SystemData>("Pagina")->font.pointSizeF(), 8);
    EXPECT_EQ(lr.r.elementAs<Total>("Soma")->font.pointSizeF(), 8);
    EXPECT_EQ(lr.r.font.pointSizeF(), 8);
}

TEST(ReportOutput, PdfHoldsTheTextsAndOnePagePerReportPage) {
    QTemporaryDir dir;
    ListReport lr(50);
    const QString pdf = dir.filePath("lista.pdf");
    // Exported without a prepare() call of its own, so exportPdf() has to lay out the pages
    // itself.
    ASSERT_TRUE(lr.r.exportPdf(pdf));
    EXPECT_EQ(testpdf::pages(pdf), 3);
    const QString text = testpdf::text(pdf);
    EXPECT_TRUE(text.contains(QString::fromUtf8("Relação de Teste")));
    EXPECT_TRUE(text.contains("Linha 001"));
    EXPECT_TRUE(text.contains("Linha 050"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Página: 3")));
    EXPECT_TRUE(text.contains("1.912,50"));
    // No temporary file may be left beside the finished one.
    EXPECT_FALSE(QFile::exists(pdf + ".tmp"));
}

TEST(ReportOutput, PdfToAFolderThatDoesNotExistFailsClearly) {
    ListReport lr(1);
    EXPECT_THROW(lr.r.exportPdf("/nonexistent-folder/x.pdf"), ReportError);
}

TEST(ReportOutput, PageImageIsTheA4PageAt96DpiWithStretchedAndPlainPictures) {
    Report r;
    // With no left or top margin, a position in the band is also the position on the page, so the
    // pixel sums need no offset.
    r.page.left = r.page.top = 0;
    auto& b = r.addBand(BandKind::Title, 50, "B");
    QImage black(10, 10, QImage::Format_RGB32);
    black.fill(Qt::black);
    b.addImage("Esticada", {0, 0, 50, 20}, black, true).smooth = false;
    b.addImage("Natural", {100, 0, 50, 20}, black, false);
    const QImage img = r.pageImage(0, 96);
    // 210 mm / 25.4 * 96 = 793.7 and 297 mm / 25.4 * 96 = 1122.5, rounded to 794 and 1123.
    EXPECT_EQ(img.size(), QSize(794, 1123));
    // The stretched picture fills its 50 x 20 mm box (189 x 76 px).
    EXPECT_EQ(img.pixelColor(180, 70), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(195, 70), QColor(Qt::white));
    // The plain one keeps its 10 x 10 px size at its box's corner.
    const int x0 = int(100 / 25.4 * 96);
    EXPECT_EQ(img.pixelColor(x0 + 5, 5), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(x0 + 15, 15), QColor(Qt::white));
}

TEST(ReportOutput, PrintingOnAPrinterThatIsNotInstalledFails) {
    ListReport lr(1);
    PrintOptions o;
    o.printerName = "Impressora Que Nao Existe";
    EXPECT_THROW(lr.r.print(o), ReportError);
}

TEST(ReportOutput, CaptureTakesPreviewAndPrintWithoutAWindow) {
    QTemporaryDir dir;
    // While it exists, preview() and print() are recorded here in call order instead of opening a
    // window or reaching a printer. It has to be created before the first of those calls.
    OutputCapture cap;
    cap.setPdfFolder(dir.path());
    ListReport lr(30);
    lr.r.preview();
    PrintOptions o;
    o.printerName = "PDF";
    EXPECT_TRUE(lr.r.print(o));
    ASSERT_EQ(cap.entries().size(), 2u);
    EXPECT_EQ(cap.entries()[0].kind, OutputRequest::Kind::Preview);
    EXPECT_EQ(cap.entries()[0].pages, 2);
    EXPECT_EQ(cap.entries()[1].print.printerName, "PDF");
    // Texts are kept per page counting from 0, so this is the second page, where row 30 falls.
    EXPECT_TRUE(cap.entries()[1].texts[1].contains("Linha 030"));
    ASSERT_EQ(cap.pdfFiles().size(), 2);
    // One PDF is written per request; the first belongs to the preview and has its two pages.
    EXPECT_EQ(testpdf::pages(cap.pdfFiles()[0]), 2);
}

TEST(ReportPreview, NavigatesWithKeysAndButtonsAndSavesPdf) {
    QTemporaryDir dir;
    auto script = platform::ui::ScriptedAnswerer::install();
    // The answer to the save dialog is queued now because the dialog is asked for inside the click
    // on the save button further down.
    script->file(dir.filePath("salvo.pdf"));
    ListReport lr(50);
    ASSERT_EQ(lr.r.prepare(), 3);
    PreviewDialog dlg(lr.r, nullptr, PreviewOptions{false, true});
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* label = dlg.findChild<QLabel*>("lbl_Pagina");
    ASSERT_NE(label, nullptr);
    // The label counts pages from 1 while currentPage() counts from 0, so page 1 of 3 is index 0.
    EXPECT_EQ(label->text(), QString::fromUtf8("Página 1 de 3"));
    QTest::keyClick(&dlg, Qt::Key_PageDown);
    EXPECT_EQ(dlg.currentPage(), 1);
    QTest::keyClick(&dlg, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(dlg.currentPage(), 2);
    QTest::keyClick(&dlg, Qt::Key_PageDown);   // stays on the last page
    EXPECT_EQ(dlg.currentPage(), 2);
    dlg.findChild<QToolButton*>("b_Primeira")->click();
    EXPECT_EQ(dlg.currentPage(), 0);
    // On the first page there is nothing to go back to, so the button is disabled.
    EXPECT_FALSE(dlg.findChild<QToolButton*>("b_Anterior")->isEnabled());
    dlg.setZoom(100);
    const double s100 = dlg.scale();
    dlg.setZoom(200);
    EXPECT_NEAR(dlg.scale(), 2 * s100, 1e-9);
    // The scale is in pixels per millimetre: an A4 page 210 mm wide must give a picture of 210
    // times the scale, rounded.
    EXPECT_EQ(dlg.findChild<QLabel*>("PreviewPage")->pixmap().width(),
              int(std::lround(210 * dlg.scale())));
    dlg.findChild<QToolButton*>("b_SalvarPDF")->click();
    EXPECT_EQ(testpdf::pages(dir.filePath("salvo.pdf")), 3);
    EXPECT_EQ(script->last().sort, platform::ui::Shown::Sort::SaveFile);
    // The suggested file name is built from the report's title, Lista.
    EXPECT_EQ(script->last().defaultText, "Lista.pdf");
}

TEST(ReportPreview, ModalPreviewOpensAndCloses) {
    ListReport lr(3);
    QString page;
    // preview() blocks until the dialog closes, so the handler has to be in place before the call.
    // It reads the label while the dialog is still there and then closes it, which lets preview()
    // return.
    auto answer = testkit::onModal(testkit::modalOfType<PreviewDialog>("the preview"), [&](QWidget* w) {
        page = w->findChild<QLabel*>("lbl_Pagina")->text();
        w->findChild<QToolButton*>("b_Fechar")->click();
    });
    lr.r.preview(nullptr, PreviewOptions{false, true});
    EXPECT_EQ(page, QString::fromUtf8("Página 1 de 1"));
}

// Both bands are added after the detail, footer and summary, so their place on the page must come
// from their kind and not from the order of adding.
TEST(ReportLayout, TitleComesBeforeTheColumnHeadersOnTheFirstPageOnly) {
    ListReport lr(30);
    Band& title = lr.r.addBand(BandKind::Title, 10, "Titulo");
    title.addLabel("TituloTexto", {0, 0, 190, 8}, "TITULO DO RELATORIO");
    Band& columns = lr.r.addBand(BandKind::ColumnHeader, 10, "Colunas");
    columns.addLabel("ColunasTexto", {0, 0, 190, 8}, "COLUNAS");
    ASSERT_GE(lr.r.prepare(), 2);
    const QStringList p1 = lr.r.pageTexts(0);
    // These have to hold before the order is compared: indexOf() gives -1 for a missing text,
    // which would pass as coming first.
    ASSERT_TRUE(p1.contains("TITULO DO RELATORIO"));
    ASSERT_TRUE(p1.contains("COLUNAS"));
    EXPECT_LT(p1.indexOf("TITULO DO RELATORIO"), p1.indexOf("COLUNAS"));
    EXPECT_LT(p1.indexOf("COLUNAS"), p1.indexOf("Linha 001"));
    const QStringList p2 = lr.r.pageTexts(1);
    EXPECT_TRUE(p2.contains("COLUNAS"));
    EXPECT_FALSE(p2.contains("TITULO DO RELATORIO"));
}
