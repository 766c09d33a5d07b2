/*
 * Shows a report one page at a time in a modal dialog, with paging, zoom, printing and saving as
 * PDF. The page index and the zoom are the whole view state: buttons, keys and the zoom box change
 * one of them through setPage or setZoom, and both end in render(), which redraws the page image
 * and updates the label and buttons. The two zooms that fit the window also depend on its size, so
 * resizing draws them again.
 */
#include "platform/report/preview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

namespace platform::report {

namespace {
QToolButton* button(QWidget* parent, const QString& name, const QString& text, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}
}  // namespace

// Only a reference to the report is kept, so the report must outlive the dialog.
PreviewDialog::PreviewDialog(Report& report, QWidget* parent, const PreviewOptions& options)
    : QDialog(parent), report_(report) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report.title.isEmpty() ? QStringLiteral("Visualização") : report.title);
    setModal(true);

    auto* bar = new QHBoxLayout;
    first_ = button(this, QStringLiteral("b_Primeira"), QStringLiteral("|<"), QStringLiteral("Primeira página"));
    prior_ = button(this, QStringLiteral("b_Anterior"), QStringLiteral("<"), QStringLiteral("Página anterior"));
    next_ = button(this, QStringLiteral("b_Proxima"), QStringLiteral(">"), QStringLiteral("Próxima página"));
    last_ = button(this, QStringLiteral("b_Ultima"), QStringLiteral(">|"), QStringLiteral("Última página"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lbl_Pagina"));
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("cb_Zoom"));
    // The item data is the value of zoom_: 0 fits the whole page, -1 fits its width, and a
    // positive number is a percentage.
    zoomBox_->addItem(QStringLiteral("Página inteira"), 0);
    zoomBox_->addItem(QStringLiteral("Largura da página"), -1);
    for (int z : {50, 75, 100, 125, 150, 200, 300}) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z);
    auto* print = button(this, QStringLiteral("b_Imprimir"), QStringLiteral("&Imprimir"), QStringLiteral("Imprime o relatório"));
    auto* save = button(this, QStringLiteral("b_SalvarPDF"), QStringLiteral("&Salvar PDF"), QStringLiteral("Salva o relatório em PDF"));
    auto* close = button(this, QStringLiteral("b_Fechar"), QStringLiteral("&Fechar"), QStringLiteral("Fecha a visualização"));
    for (QWidget* w : std::initializer_list<QWidget*>{first_, prior_, pageLabel_, next_, last_, zoomBox_, print, save})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(close);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("PreviewArea"));
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it.
    image_ = new QLabel;
    image_->setObjectName(QStringLiteral("PreviewPage"));
    scroll_->setWidget(image_);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(bar);
    lay->addWidget(scroll_, 1);

    using platform::ui::connectGuarded;
    // The handlers may ask for a page outside the report; setPage() brings it back into range.
    connectGuarded(first_, &QToolButton::clicked, this, [this] { setPage(0); });
    connectGuarded(prior_, &QToolButton::clicked, this, [this] { setPage(page_ - 1); });
    connectGuarded(next_, &QToolButton::clicked, this, [this] { setPage(page_ + 1); });
    connectGuarded(last_, &QToolButton::clicked, this, [this] { setPage(report_.pageCount() - 1); });
    // activated fires only when the user picks an item, so setCurrentIndex() in setZoom() does not
    // call back into here.
    connectGuarded(zoomBox_, &QComboBox::activated, this,
                   [this](int i) { setZoom(zoomBox_->itemData(i).toInt()); });
    connectGuarded(print, &QToolButton::clicked, this, [this] { printReport(); });
    connectGuarded(save, &QToolButton::clicked, this, [this] { savePdf(); });
    connectGuarded(close, &QToolButton::clicked, this, [this] { accept(); });

    resize(900, 1000);
    if (options.maximized) setWindowState(windowState() | Qt::WindowMaximized);
    zoom_ = options.zoomToFit ? 0 : 100;
    zoomBox_->setCurrentIndex(zoomBox_->findData(zoom_));
    // The viewport does not have its final size yet. A fitting zoom is drawn again by resizeEvent
    // once the dialog is laid out.
    render();
}

// Pixels per millimetre. With a viewport of 848 by 602 and a page of 210 by 297 mm, fitting the
// width gives 840 / 210 = 4, and fitting the whole page takes the smaller of 4 and 594 / 297 = 2.
double PreviewDialog::scale() const {
    const QSizeF mm = report_.pageSizeMm();
    const double screen = logicalDpiX() / 25.4;
    if (zoom_ > 0) return screen * zoom_ / 100.0;
    const QSize avail = scroll_->viewport()->size() - QSize(8, 8);
    // The lower bound of 1 pixel keeps the scale above zero when the viewport is smaller than the
    // 8-pixel margin.
    const double fitW = std::max(1, avail.width()) / mm.width();
    if (zoom_ == -1) return fitW;
    return std::min(fitW, std::max(1, avail.height()) / mm.height());
}

void PreviewDialog::setPage(int index) {
    const int n = report_.pageCount();
    // The inner max keeps the range valid for an empty report, where n - 1 is -1 and the page
    // stays at 0.
    page_ = std::clamp(index, 0, std::max(0, n - 1));
    render();
}

void PreviewDialog::setZoom(int percent) {
    zoom_ = percent;
    // A percentage the box does not list still takes effect; the box then keeps its old selection.
    const int i = zoomBox_->findData(percent);
    if (i >= 0) zoomBox_->setCurrentIndex(i);
    render();
}

void PreviewDialog::render() {
    const int n = report_.pageCount();
    pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(n ? page_ + 1 : 0).arg(n));
    first_->setEnabled(page_ > 0);
    prior_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < n);
    last_->setEnabled(page_ + 1 < n);
    // An empty report shows "0 de 0", with the paging buttons disabled and the previous picture
    // removed.
    if (n == 0) {
        image_->clear();
        return;
    }
    // Back from pixels per millimetre to dots per inch: 4 becomes 101.6.
    const double dpi = scale() * 25.4;
    QImage img = report_.preparedPageImage(page_, dpi);
    image_->setPixmap(QPixmap::fromImage(img));
    // The scroll area does not resize its widget by default, so the label must take the picture's
    // size for the scroll bars to be right.
    image_->resize(img.size());
}

void PreviewDialog::printReport() {
    // Page numbers here count from 1. The upper bound is at least 1, so the range offered is valid
    // even without pages.
    auto choice = platform::ui::choosePrinter(QStringLiteral("Imprimir"), true, 1, std::max(1, report_.pageCount()), this);
    if (!choice) return;
    PrintOptions o;
    o.printerName = choice->printerName;
    o.copies = choice->copies;
    o.fromPage = choice->fromPage;
    o.toPage = choice->toPage;
    report_.printPrepared(o);
}

void PreviewDialog::savePdf() {
    QString name = report_.title.isEmpty() ? QStringLiteral("relatorio") : report_.title;
    // Replaces each run of characters that Windows forbids in file names by one underscore: "a:/b"
    // suggests "a_b.pdf".
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]+")), QStringLiteral("_"));
    auto path = platform::ui::saveFileName(QStringLiteral("Salvar como"), {}, name + QStringLiteral(".pdf"),
                                           QStringLiteral("Arquivo PDF (*.pdf)"), QStringLiteral("pdf"), this);
    if (!path) return;
    report_.writePreparedPdf(*path);
}

// Home and End change the page only with Ctrl; without it, and for other keys, QDialog handles the
// event, which keeps Escape closing the window. Qt does not support exceptions leaving an event
// handler, hence guarded.
void PreviewDialog::keyPressEvent(QKeyEvent* e) {
    platform::ui::guarded([&] {
        switch (e->key()) {
        case Qt::Key_PageDown: setPage(page_ + 1); break;
        case Qt::Key_PageUp: setPage(page_ - 1); break;
        case Qt::Key_Home:
            if (e->modifiers() & Qt::ControlModifier) setPage(0);
            else QDialog::keyPressEvent(e);
            break;
        case Qt::Key_End:
            if (e->modifiers() & Qt::ControlModifier) setPage(report_.pageCount() - 1);
            else QDialog::keyPressEvent(e);
            break;
        default: QDialog::keyPressEvent(e);
        }
    });
}

void PreviewDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Fixed percentages do not depend on the window size, so they need no new picture.
    if (zoom_ <= 0) platform::ui::guarded([&] { render(); });
}

}  // namespace platform::report
