#pragma once
// Banded reports: a page in millimetres, bands stacked down the page (page
// header and footer, title, column header, group header and footer, detail,
// sub-detail, summary), elements placed in each band (labels, data texts,
// memos that grow, images, lines and frames, system data, totals).
//
// prepare() lays the whole report out once into pages of drawing steps; every
// output (preview, printer, PDF, picture) replays those pages, so they all
// show the same thing. A band that does not fit the rest of a page moves whole
// to the next page.
//
// Positions and sizes are millimetres from the band's top left corner. Forms
// designed in screen pixels at 96 per inch convert with px().

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/report/data_source.h"

class QPainter;
class QPainterPath;
class QWidget;

namespace platform::report {

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Millimetres of a length in screen pixels at 96 per inch.
constexpr double px(double pixels) { return pixels * 25.4 / 96.0; }

class Band;
class Report;

// Which sides of an element's box carry a line.
struct Frame {
    bool left = false, top = false, right = false, bottom = false;
    double width = 0.2;   // mm
    QColor color = Qt::black;
    bool any() const { return left || top || right || bottom; }
    static Frame all(double width = 0.2) {
        Frame f;
        f.left = f.top = f.right = f.bottom = true;
        f.width = width;
        return f;
    }
};

// One drawing step of a prepared page (page coordinates in mm).
struct PageItem {
    enum class Kind { Text, Line, Rect, Image, PageData };
    Kind kind = Kind::Text;
    QRectF rect;                  // Text, Rect, Image: the box; Line: from topLeft to bottomRight
    QString text;                 // Text; PageData: the text before the value
    QFont font;
    QColor color = Qt::black;
    int flags = 0;                // Qt alignment flags of a text
    double penWidth = 0.2;        // Line, Rect (mm)
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor fill;                  // Rect: invalid for no fill
    QImage image;
    bool smooth = true;
    QRectF clip;                  // Text, Image: drawn only inside (empty: no clip)
    int pageData = 0;             // PageData: a SystemData::Kind resolved when the page is drawn
    QString pageDataFormat;
};

struct Page {
    std::vector<PageItem> items;
};

// Base of every element of a band.
class Element {
public:
    virtual ~Element() = default;
    QString name;
    QRectF rect;          // mm, relative to the band
    bool visible = true;
    bool enabled = true;  // a disabled element is not printed either
    int tag = 0;          // free for the form's own use
    Frame frame;

    Band* band() const { return band_; }
    void bringToFront();
    void sendToBack();

    // Height the element takes when the band is laid out (a growing memo may
    // ask for more than rect.height()).
    virtual double layoutHeight(Report& report) { (void)report; return rect.height(); }
    // Appends the drawing steps at the band's origin (mm on the page).
    virtual void render(Report& report, QPointF origin, std::vector<PageItem>& out) = 0;

protected:
    void frameItems(QRectF box, std::vector<PageItem>& out) const;
private:
    friend class Band;
    Band* band_ = nullptr;
};

// A single text in a box, clipped to it. With `field` set, the text is the
// field's value of the current row, written by `format` when given (dates as
// dd/MM/yyyy, date-times as dd/MM/yyyy hh:mm:ss, numbers as they stand).
class Label : public Element {
public:
    QString text;
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QString field;
    std::function<QString(const QVariant&)> format;
    QColor background;    // invalid: transparent

    // The text that will be printed for the current row.
    QString currentText(Report& report) const;
    void render(Report& report, QPointF origin, std::vector<PageItem>& out) override;
};

// Lines of text, broken at the box width (when wordWrap) and growing the band
// downwards when they need more room (when autoStretch).
class Memo : public Element {
public:
    QStringList lines;
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;   // horizontal only
    bool wordWrap = true;
    bool autoStretch = true;
    QString field;        // when set, the field's text replaces the lines
    std::function<QString(const QVariant&)> format;

    void setText(const QString& text) { lines = text.split('\n'); }
    QString text() const { return lines.join('\n'); }
    // The lines after wrapping, for the current row.
    QStringList wrappedLines(Report& report) const;
    double lineHeight() const;   // mm
    double layoutHeight(Report& report) override;
    void render(Report& report, QPointF origin, std::vector<PageItem>& out) override;
};

// A picture. Stretched: fills the box (keeping its proportions when
// keepAspect). Not stretched: at its own size (its dots per metre, 96 dpi when
// unset) from the top left corner, clipped to the box. `smooth` off keeps hard
// edges (bar codes, QR codes).
class Image : public Element {
public:
    QImage image;
    bool stretch = false;
    bool keepAspect = false;
    bool center = false;
    bool smooth = true;
    void render(Report& report, QPointF origin, std::vector<PageItem>& out) override;
};

// A line or a frame. A horizontal line is drawn across the middle of its box,
// a vertical line down the middle, a rectangle round the box.
class Shape : public Element {
public:
    enum class Kind { HorizontalLine, VerticalLine, Rectangle };
    Kind kind = Kind::HorizontalLine;
    double penWidth = 0.2;   // mm
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor color = Qt::black;
    QColor fill;             // rectangle fill; invalid: none
    void render(Report& report, QPointF origin, std::vector<PageItem>& out) override;
};

// What the printing run knows: the date and time of printing, the page
// number and the page count, after an optional leading text.
class SystemData : public Element {
public:
    enum class Kind { DateTime = 1, Date, Time, PageNumber, PageCount, PageOfCount };
    Kind kind = Kind::DateTime;
    QString text;        // printed before the value
    QString dateFormat;  // empty: dd/MM/yyyy hh:mm:ss, dd/MM/yyyy, hh:mm:ss by kind
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    void render(Report& report, QPointF origin, std::vector<PageItem>& out) override;
};

// A running total over the detail rows: the sum, count, least, greatest or
// average of a field; with resetAfterPrint it starts again after each time it
// is printed (group footers).
class Total : public Label {
public:
    enum class Op { Sum, Count, Min, Max, Average };
    Op op = Op::Sum;
    QString totalField;
    bool resetAfterPrint = false;
    QString picture;      // formatFloat picture; empty: the number as it stands

    void reset();
    void accumulate(Report& report);
    double result() const;
    void render(Report& report, QPointF origin, std::vector<PageItem>& out) override;
private:
    double sum_ = 0, min_ = 0, max_ = 0;
    long long count_ = 0;
};

enum class BandKind { PageHeader, Title, ColumnHeader, GroupHeader, Detail, SubDetail, GroupFooter, Summary,
                      PageFooter };

class Band {
public:
    Band(Report& report, BandKind kind, double height, QString name);
    BandKind kind() const { return kind_; }
    QString name;
    double height;       // mm, before any growth
    bool enabled = true;
    // Starts a new page before this band (not on a page still empty).
    bool forceNewPage = false;
    // Runs before the band is laid out; may change elements, and set print to
    // false to leave the band out this time.
    std::function<void(Band&, bool& print)> beforePrint;
    std::function<void(Band&)> afterPrint;

    // Group headers: the group changes when this key changes between rows
    // (the field's value when groupField is set); the footer band, when given,
    // closes each group.
    QString groupField;
    std::function<QVariant(Report&)> groupKey;
    Band* groupFooter = nullptr;

    Report& report() const { return report_; }
    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }
    Element* find(const QString& name) const;

    template <typename T>
    T& add(const QString& name, QRectF rect) {
        auto e = std::make_unique<T>();
        e->name = name;
        e->rect = rect;
        initElement(*e);
        T& ref = *e;
        adopt(std::move(e));
        return ref;
    }
    Label& addLabel(const QString& name, QRectF rect, const QString& text,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    Label& addField(const QString& name, QRectF rect, const QString& field,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    Memo& addMemo(const QString& name, QRectF rect, const QString& text = {});
    Image& addImage(const QString& name, QRectF rect, const QImage& image = {}, bool stretch = false);
    Shape& addLine(const QString& name, QRectF rect, Shape::Kind kind = Shape::Kind::HorizontalLine);
    Shape& addFrame(const QString& name, QRectF rect);
    SystemData& addSystemData(const QString& name, QRectF rect, SystemData::Kind kind, const QString& text = {},
                              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    Total& addTotal(const QString& name, QRectF rect, Total::Op op, const QString& field,
                    const QString& picture = {}, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignTop);

private:
    friend class Element;
    void initElement(Element& e);
    void adopt(std::unique_ptr<Element> e);
    Report& report_;
    BandKind kind_;
    std::vector<std::unique_ptr<Element>> elements_;
};

struct PageSetup {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double left = 10, top = 10, right = 10, bottom = 10;   // margins, mm
    QSizeF sizeMm() const;
};

struct Options {
    bool firstPageHeader = true;   // the page header prints on the first page too
    bool lastPageFooter = true;    // the page footer prints on the last page too
    bool printIfEmpty = false;     // with an empty data source: print the bands without rows (else no page)
};

struct PrintOptions {
    QString printerName;   // empty: the default printer
    int copies = 1;
    int fromPage = 0;      // 1-based; 0: from the first
    int toPage = 0;        // 0: to the last
};

struct PreviewOptions {
    bool maximized = true;
    bool zoomToFit = true;
};

class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString title;        // the PDF title and the print job's name
    PageSetup page;
    Options options;
    QFont font;           // default font of new elements
    // Sets the point size of the report's font and of every text element
    // (labels, data texts, totals, memos, system data).
    void setFontPointSize(double size);
    // Runs at the start of every prepare (every print, preview or export).
    std::function<void(Report&)> beforePrint;

    // The data the detail bands repeat over. Without one, the detail bands
    // print once.
    void setDataSource(std::shared_ptr<DataSource> ds) { data_ = std::move(ds); }
    void setQuery(platform::db::Query& q);
    void setTable(QStringList fields, std::vector<std::vector<QVariant>> rows);
    DataSource* dataSource() const { return data_.get(); }

    // The date and time printed by system data (the clock when not set).
    void setPrintDateTime(const QDateTime& dt) { fixedNow_ = dt; }
    QDateTime printDateTime() const { return now_; }

    Band& addBand(BandKind kind, double height, const QString& name = {});
    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }
    Band* band(const QString& name) const;
    Element* element(const QString& name) const;
    template <typename T>
    T* elementAs(const QString& name) const { return dynamic_cast<T*>(element(name)); }

    // The current row while the report is laid out (0-based; -1 outside).
    int currentRow() const { return row_; }
    // A field of the current row; null without a data source.
    QVariant value(const QString& field) const;

    // --- preparing and output
    // Lays the report out; returns the page count (0 when empty and nothing
    // is printed). Exceptions of the hooks pass on.
    int prepare();
    bool prepared() const { return prepared_; }
    int pageCount() const { return int(pages_.size()); }
    const Page& pageAt(int index) const { return pages_.at(size_t(index)); }
    QSizeF pageSizeMm() const { return page.sizeMm(); }

    // Draws a prepared page on a painter whose device maps (0,0) to the
    // paper's top left corner (its resolution is read from the device).
    void paintPage(int index, QPainter& painter) const;
    // The texts of a prepared page, in drawing order (page data resolved).
    QStringList pageTexts(int index) const;

    // Each output prepares the report again, then writes every page.
    // Both give false, writing or printing nothing, when the report has no page.
    bool exportPdf(const QString& path);
    QImage pageImage(int index = 0, double dpi = 96);
    bool print(const PrintOptions& options = {});
    // A modal preview window (zoom, page navigation, print, save as PDF).
    void preview(QWidget* parent = nullptr, const PreviewOptions& options = {});

    // Appends copies of another report's prepared pages: one document made of
    // several reports (a batch of slips) for one preview or print. This report
    // then counts as prepared; a later prepare() lays out its own bands again.
    void appendPreparedPages(const Report& other);
    // The modal preview of the pages as they stand (prepared or appended).
    void previewPrepared(QWidget* parent = nullptr, const PreviewOptions& options = {});

    // The same outputs over the pages already prepared (the preview's
    // buttons use them).
    void writePreparedPdf(const QString& path) const;
    void printPrepared(const PrintOptions& options) const;
    QImage preparedPageImage(int index, double dpi) const;

    // Internal: page data text for a page.
    QString pageDataText(int kind, const QString& format, int pageIndex) const;
    void registerTotal(Total* t);
    void unregisterElement(Element* e);

private:
    void layout();
    void placeBand(Band& b, bool fitCheck);
    void newPage(bool columnHeaders = true);
    void finishPage(bool last);
    double footerHeight() const;
    std::vector<Band*> bandsOf(BandKind k) const;

    std::vector<std::unique_ptr<Band>> bands_;
    std::shared_ptr<DataSource> data_;
    std::vector<Page> pages_;
    std::vector<Total*> totals_;
    std::optional<QDateTime> fixedNow_;
    QDateTime now_;
    int row_ = -1;
    double y_ = 0;            // mm from the paper's top on the current page
    bool pageHasContent_ = false;
    bool prepared_ = false;
    bool inLayout_ = false;
};

// --- test and host hooks for the interactive outputs
// When installed, preview() and print() hand the prepared report to the hook
// instead of opening a window or a printer.
struct OutputRequest {
    enum class Kind { Preview, Print };
    Kind kind = Kind::Preview;
    PrintOptions print;
};
using OutputHook = std::function<void(Report&, const OutputRequest&)>;
OutputHook setOutputHook(OutputHook hook);

// Records every preview and print request while alive (each with the texts of
// every page), instead of showing or printing.
class OutputCapture {
public:
    struct Entry {
        OutputRequest::Kind kind;
        PrintOptions print;
        QString title;
        int pages = 0;
        std::vector<QStringList> texts;   // per page
    };
    OutputCapture();
    ~OutputCapture();
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;
    const std::vector<Entry>& entries() const { return entries_; }
    // Also writes a PDF of each captured report to this folder (name: title + index).
    void setPdfFolder(const QString& folder) { pdfFolder_ = folder; }
    QStringList pdfFiles() const { return pdfs_; }
private:
    std::vector<Entry> entries_;
    QString pdfFolder_;
    QStringList pdfs_;
    OutputHook prev_;
};

// The font family used for a family the forms name ("Arial", "Tahoma",
// "MS Sans Serif", "Courier New"): the family itself when installed, else a
// metric-compatible or similar family that is.
QString resolveFamily(const QString& family);

// The dark dots of a one-bit picture as filled rectangles in picture pixels
// (rows that repeat joined, so a bar code is one rectangle per bar). Outputs
// draw one-bit pictures this way: sharp at any resolution and small.
const QPainterPath& darkDotsPath(const QImage& oneBitImage);
QFont reportFont(const QString& family, double pointSize, bool bold = false, bool italic = false);

}  // namespace platform::report
