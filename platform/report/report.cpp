/*
 * Turns bands and data rows into pages of drawing items measured in millimetres, then paints those
 * items to an image, a PDF, a printer or a preview window. prepare() runs layout(), which steps
 * through the rows and passes bands to placeBand(); there the visible elements append their items
 * to the last page. Layout shares the current row, the vertical position y_ and the running
 * totals, so the order of its steps decides what a band sees. Painting reads the stored pages and
 * never touches the data. Methods with "prepared" in their name use the pages as they stand, while
 * exportPdf(), pageImage(), print() and preview() lay them out afresh first.
 */
#include "platform/report/report.h"

#include <QPainterPath>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "platform/db/query.h"
#include "platform/report/format.h"
#include "platform/report/preview.h"

namespace platform::report {

namespace {

// Text is measured at one fixed resolution, so every output breaks lines the
// same way.
constexpr double kRefDpi = 1200.0;
constexpr double kMmPerRefPx = 25.4 / kRefDpi;

// One pixel is enough, since font metrics need only the resolution of the device. 1200 dots per
// inch become 47244 dots per metre.
const QImage& referenceDevice() {
    static const QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(int(std::lround(kRefDpi / 0.0254)));
        i.setDotsPerMeterY(int(std::lround(kRefDpi / 0.0254)));
        return i;
    }();
    return img;
}

// The font as drawn: the family resolved, a size in pixels (forms designed at
// 96 per inch) turned into points so it keeps its size on every device.
QFont effective(const QFont& f) {
    QFont r = f;
    r.setFamily(resolveFamily(f.family()));
    // A 16 pixel font becomes 12 points. A font set in points reports a pixel size of -1 and keeps
    // its size.
    if (f.pixelSize() > 0) r.setPointSizeF(f.pixelSize() * 72.0 / 96.0);
    r.setStyleStrategy(QFont::PreferAntialias);
    return r;
}

// Measures with the same resolved family and size that paintPage() draws with; otherwise lines
// wrapped here could overrun their box.
QFontMetricsF refMetrics(const QFont& f) {
    return QFontMetricsF(effective(f), const_cast<QImage*>(&referenceDevice()));
}

// The text of a value when an element has no format function of its own; null gives empty text
// rather than a zero.
QString defaultText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // A time of exactly midnight is taken as a plain date, so no row of zeros is printed after
        // it.
        if (dt.time() == QTime(0, 0)) return dt.toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0,3. There are no
    // thousands separators, and from 1e15 on the number is written with an exponent.
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15).replace('.', ',');
    default: return v.toString();
    }
}

// Greedy word wrap at the width (in reference pixels); a word longer than the
// width is broken between characters.
QStringList wrapLine(const QString& line, const QFontMetricsF& fm, double width) {
    // A line that fits comes back untouched, spaces included. An empty line gives one empty entry,
    // so blank lines keep their place in a memo.
    if (width <= 0 || fm.horizontalAdvance(line) <= width) return {line};
    QStringList out;
    QString cur;
    // Doubled spaces give empty words, which keeps gaps inside a line. At the start of an output
    // line cur is still empty, so the gap there disappears.
    const QStringList words = line.split(' ');
    for (int i = 0; i < words.size(); ++i) {
        QString w = words[i];
        QString candidate = cur.isEmpty() ? w : cur + ' ' + w;
        if (fm.horizontalAdvance(candidate) <= width) {
            cur = candidate;
            continue;
        }
        if (!cur.isEmpty()) {
            out << cur;
            cur.clear();
        }
        // The word alone may still be too wide.
        while (fm.horizontalAdvance(w) > width && w.size() > 1) {
            // At least one character is taken on each pass even if it is wider than the width by
            // itself, otherwise the outer loop would not end.
            int n = 1;
            while (n < w.size() && fm.horizontalAdvance(w.left(n + 1)) <= width) ++n;
            out << w.left(n);
            w = w.mid(n);
        }
        // The rest of a broken word opens the next line, and following words may still join it.
        cur = w;
    }
    out << cur;
    return out;
}

// Maps a requested family to the one chosen for it, for all reports in the process. Entries are
// not dropped, so a font that becomes available later does not change a name already looked up.
QHash<QString, QString>& familyCache() {
    static QHash<QString, QString> c;
    return c;
}

}  // namespace

// The dark dots of a one-bit picture as rectangles in picture pixels: runs
// of a row, rows that repeat the one above joined into one taller run (a bar
// code becomes one rectangle per bar). The last few are kept, so a picture
// repeated on a page is worked out once.
const QPainterPath& darkDotsPath(const QImage& image) {
    // Each thread keeps its own list. The returned reference points into it, and a later call with
    // another picture may move or erase the entry, so use the path before calling again.
    thread_local std::vector<std::pair<qint64, QPainterPath>> cache;
    for (auto& [key, path] : cache)
        if (key == image.cacheKey()) return path;
    // This format puts the leftmost pixel in the highest bit of a byte, which the bit test below
    // relies on.
    const QImage img = image.convertToFormat(QImage::Format_Mono);
    // The colour table decides which bit value is dark: with white at 0 and black at 1 a set bit
    // is dark, with the reverse order a clear one is.
    const bool darkIsOne = img.colorTable().size() == 2 && qGray(img.colorTable().at(1)) < qGray(img.colorTable().at(0));
    const int width = img.width(), height = img.height();
    auto runsOf = [&](int y) {
        std::vector<std::pair<int, int>> runs;
        const uchar* line = img.constScanLine(y);
        int start = -1;
        // Goes one step past the last pixel so that a run touching the right edge is closed too.
        // In a row 8 wide with pixels 5 to 7 dark, x = 8 counts as light and stores the run (5,
        // 8), its end exclusive.
        for (int x = 0; x <= width; ++x) {
            const bool dark = x < width && (((line[x >> 3] >> (7 - (x & 7))) & 1) != 0) == darkIsOne;
            if (dark && start < 0) start = x;
            if (!dark && start >= 0) {
                runs.emplace_back(start, x);
                start = -1;
            }
        }
        return runs;
    };
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    int y = 0;
    std::vector<std::pair<int, int>> runs = height > 0 ? runsOf(0) : std::vector<std::pair<int, int>>();
    while (y < height) {
        int y2 = y + 1;
        // Ends up with the runs of the first row that differs, so that row is not scanned twice.
        // Three equal rows starting at 10 give rectangles at y = 10 with height 3.
        std::vector<std::pair<int, int>> next;
        while (y2 < height && (next = runsOf(y2)) == runs) ++y2;
        for (const auto& [a, b] : runs) path.addRect(QRectF(a, y, b - a, y2 - y));
        y = y2;
        runs = std::move(next);
    }
    // At most four pictures are kept. The one added first goes first, however recently it was
    // used.
    if (cache.size() >= 4) cache.erase(cache.begin());
    cache.emplace_back(image.cacheKey(), path);
    return cache.back().second;
}

// ---------------------------------------------------------------- fonts

QString resolveFamily(const QString& family) {
    auto& cache = familyCache();
    if (auto it = cache.constFind(family); it != cache.constEnd()) return *it;
    // Stays the answer when the family is installed, and also when none of the substitutes is; the
    // choice is then left to Qt's own font matching.
    QString result = family;
    if (!QFontDatabase::hasFamily(family)) {
        static const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                      QStringLiteral("DejaVu Sans")};
        static const QStringList mono{QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                      QStringLiteral("DejaVu Sans Mono")};
        static const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                       QStringLiteral("DejaVu Serif")};
        const QString f = family.toLower();
        // Sans is the fallback for unknown names. The monospaced test comes first, and the serif
        // test excludes names with "sans", so "MS Sans Serif" stays in this list.
        const QStringList* list = &sans;
        if (f.contains(QStringLiteral("courier")) || f.contains(QStringLiteral("mono")) ||
            f.contains(QStringLiteral("lucida console")))
            list = &mono;
        else if (f.contains(QStringLiteral("times")) || (f.contains(QStringLiteral("serif")) && !f.contains(QStringLiteral("sans"))))
            list = &serif;
        // The lists are in order of preference, and the first installed family wins.
        for (const QString& c : *list)
            if (QFontDatabase::hasFamily(c)) {
                result = c;
                break;
            }
    }
    cache.insert(family, result);
    return result;
}

// Keeps the family name as requested. The substitute is looked up later, when text is measured or
// drawn.
QFont reportFont(const QString& family, double pointSize, bool bold, bool italic) {
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// ---------------------------------------------------------------- page setup

QSizeF PageSetup::sizeMm() const {
    // A4 gives 210 x 297 mm, and landscape swaps it to 297 x 210.
    QSizeF s = QPageSize(size).size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape) s.transpose();
    return s;
}

// ---------------------------------------------------------------- elements

void Element::bringToFront() {
    // Elements render in list order, so the last one lies on top. Without a band there is no order
    // to change.
    if (!band_) return;
    auto& v = band_->elements_;
    auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.get() == this; });
    if (it == v.end()) return;
    // Ownership is taken out before the slot is erased; erasing the slot while it still owned the
    // element would destroy this object in the middle of its own method.
    auto keep = std::move(*it);
    v.erase(it);
    v.push_back(std::move(keep));
}

// The counterpart of bringToFront(): at the start of the list the element is painted first, and
// others in its band cover it where they overlap.
void Element::sendToBack() {
    if (!band_) return;
    auto& v = band_->elements_;
    auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.get() == this; });
    if (it == v.end()) return;
    auto keep = std::move(*it);
    v.erase(it);
    v.insert(v.begin(), std::move(keep));
}

// Called after an element has added its own content, so the border is painted over it.
void Element::frameItems(QRectF box, std::vector<PageItem>& out) const {
    if (!frame.any()) return;
    auto line = [&](QPointF a, QPointF b) {
        PageItem it;
        it.kind = PageItem::Kind::Line;
        // A line travels as a rectangle whose top left and bottom right corners are its ends, with
        // zero width or height for a border. paintPage() reads the two corners back.
        it.rect = QRectF(a, b);
        it.penWidth = frame.width;
        it.color = frame.color;
        out.push_back(it);
    };
    if (frame.top) line(box.topLeft(), box.topRight());
    if (frame.bottom) line(box.bottomLeft(), box.bottomRight());
    if (frame.left) line(box.topLeft(), box.bottomLeft());
    if (frame.right) line(box.topRight(), box.bottomRight());
}

// A field name takes over from the fixed text, which is then ignored. The value comes from the row
// the data source is on, so the result is meaningful only while layout() stands on that row.
QString Label::currentText(Report& report) const {
    if (field.isEmpty()) return text;
    const QVariant v = report.value(field);
    return format ? format(v) : defaultText(v);
}

// Shared by Label and Total. The background must go in before the text, since items are painted in
// order. Empty text adds no item, so it does not show up in pageTexts() either.
static void labelItems(const Label& l, const QString& text, QRectF box, std::vector<PageItem>& out) {
    if (l.background.isValid()) {
        PageItem bg;
        bg.kind = PageItem::Kind::Rect;
        bg.rect = box;
        // Zero width tells paintPage() to draw no outline, only the fill.
        bg.penWidth = 0;
        bg.fill = l.background;
        out.push_back(bg);
    }
    if (!text.isEmpty()) {
        PageItem it;
        it.kind = PageItem::Kind::Text;
        it.rect = box;
        it.clip = box;
        it.text = text;
        it.font = l.font;
        it.color = l.color;
        it.flags = int(l.alignment);
        out.push_back(it);
    }
}

void Label::render(Report& report, QPointF origin, std::vector<PageItem>& out) {
    const QRectF box = rect.translated(origin);
    labelItems(*this, currentText(report), box, out);
    frameItems(box, out);
}

// The one source of a memo's lines for both measuring and rendering, so the height reserved by
// placeBand() matches what is drawn. A field replaces the fixed lines.
QStringList Memo::wrappedLines(Report& report) const {
    QStringList src = lines;
    if (!field.isEmpty()) {
        const QVariant v = report.value(field);
        src = (format ? format(v) : defaultText(v)).split('\n');
    }
    // Splitting at line feeds leaves the carriage return of Windows line ends in place; it has to
    // go before the text is measured.
    for (QString& s : src)
        if (s.endsWith('\r')) s.chop(1);
    if (!wordWrap) return src;
    const QFontMetricsF fm = refMetrics(font);
    // Wrapping is done in reference pixels: a box 50.8 mm wide allows 2400.
    const double width = rect.width() / kMmPerRefPx;
    QStringList out;
    for (const QString& s : src) out << wrapLine(s, fm, width);
    return out;
}

double Memo::lineHeight() const { return refMetrics(font).lineSpacing() * kMmPerRefPx; }

// Lets placeBand() learn the height before anything is drawn. Five lines of 4.5 mm in a 15 mm box
// give 22.5 mm, while two lines leave it at 15.
double Memo::layoutHeight(Report& report) {
    if (!autoStretch) return rect.height();
    return std::max(rect.height(), wrappedLines(report).size() * lineHeight());
}

void Memo::render(Report& report, QPointF origin, std::vector<PageItem>& out) {
    const QStringList ls = wrappedLines(report);
    const double lh = lineHeight();
    QRectF box = rect.translated(origin);
    if (autoStretch) box.setHeight(std::max(rect.height(), ls.size() * lh));
    for (int i = 0; i < ls.size(); ++i) {
        // An empty line needs no item, but i still counts it, so the lines below keep their
        // distance.
        if (ls[i].isEmpty()) continue;
        PageItem it;
        it.kind = PageItem::Kind::Text;
        it.rect = QRectF(box.left(), box.top() + i * lh, box.width(), lh);
        // The clip is the whole box, not the line. Without autoStretch the lines below the box are
        // still added, and still listed by pageTexts(), but the clip hides them.
        it.clip = box;
        it.text = ls[i];
        it.font = font;
        it.color = color;
        // Each line has a slot exactly one line high, so only the horizontal part of the alignment
        // is used.
        it.flags = int((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        out.push_back(it);
    }
    frameItems(box, out);
}

void Image::render(Report&, QPointF origin, std::vector<PageItem>& out) {
    const QRectF box = rect.translated(origin);
    if (!image.isNull()) {
        PageItem it;
        it.kind = PageItem::Kind::Image;
        it.image = image;
        it.smooth = smooth;
        it.clip = box;
        if (stretch) {
            QRectF target = box;
            if (keepAspect && image.width() > 0 && image.height() > 0) {
                // A 200 x 100 picture in a 50 x 50 mm box becomes 50 x 25 mm. Centred, it starts
                // 12.5 mm below the top; otherwise it sits in the top left corner.
                QSizeF s(image.width(), image.height());
                s.scale(box.size(), Qt::KeepAspectRatio);
                target = QRectF(QPointF(), s);
                target.moveCenter(box.center());
                if (!center) target.moveTopLeft(box.topLeft());
            }
            it.rect = target;
        } else {
            // Unstretched pictures take their natural size from their own resolution, or from 96
            // dots per inch if they carry none: 300 pixels are then 79.375 mm. Whatever exceeds
            // the box is cut by the clip.
            const double dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 96 / 0.0254;
            const double dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 96 / 0.0254;
            QRectF target(box.topLeft(), QSizeF(image.width() / dpmX * 1000.0, image.height() / dpmY * 1000.0));
            if (center) target.moveCenter(box.center());
            it.rect = target;
        }
        out.push_back(it);
    }
    frameItems(box, out);
}

void Shape::render(Report&, QPointF origin, std::vector<PageItem>& out) {
    const QRectF box = rect.translated(origin);
    PageItem it;
    it.penWidth = penWidth;
    it.penStyle = penStyle;
    it.color = color;
    switch (kind) {
    case Kind::HorizontalLine:
        it.kind = PageItem::Kind::Line;
        // Lines run through the middle of the box: with top 10 and height 4 the line lies at 12.
        // The rest of the height has no effect on where it is drawn.
        it.rect = QRectF(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        break;
    case Kind::VerticalLine:
        it.kind = PageItem::Kind::Line;
        it.rect = QRectF(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
        break;
    case Kind::Rectangle:
        it.kind = PageItem::Kind::Rect;
        it.rect = box;
        it.fill = fill;
        break;
    }
    out.push_back(it);
    frameItems(box, out);
}

void SystemData::render(Report& report, QPointF origin, std::vector<PageItem>& out) {
    const QRectF box = rect.translated(origin);
    PageItem it;
    it.rect = box;
    it.clip = box;
    it.font = font;
    it.color = color;
    it.flags = int(alignment);
    switch (kind) {
    case Kind::DateTime:
    case Kind::Date:
    case Kind::Time: {
        QString fmt = dateFormat;
        if (fmt.isEmpty())
            fmt = kind == Kind::DateTime ? QStringLiteral("dd/MM/yyyy hh:mm:ss")
                  : kind == Kind::Date   ? QStringLiteral("dd/MM/yyyy")
                                         : QStringLiteral("hh:mm:ss");
        it.kind = PageItem::Kind::Text;
        // Date and time become fixed text during layout, so every later output of the same pages
        // shows the same moment.
        it.text = text + report.printDateTime().toString(fmt);
        break;
    }
    default:
        // The number of pages is unknown until layout has ended, so the item carries only the kind
        // and the format, and pageDataText() fills in the numbers when the page is painted or
        // read.
        it.kind = PageItem::Kind::PageData;
        it.text = text;
        it.pageData = int(kind);
        it.pageDataFormat = dateFormat;
        break;
    }
    out.push_back(it);
    frameItems(box, out);
}

void Total::reset() {
    sum_ = min_ = max_ = 0;
    count_ = 0;
}

// Called by layout() once per row after the detail bands are placed, so a total printed inside a
// detail band does not yet include its own row.
void Total::accumulate(Report& report) {
    // Counting without a field counts rows. With a field, rows where it is null are left out.
    if (op == Op::Count && totalField.isEmpty()) {
        ++count_;
        return;
    }
    const QVariant v = report.value(totalField);
    // Null is skipped, not taken as zero: 10, null and 20 average to 15.
    if (!v.isValid() || v.isNull()) return;
    double d = 0;
    if (v.metaType().id() == QMetaType::QString) {
        QString s = v.toString().trimmed();
        // Accepts a decimal comma, so "12,5" counts as 12.5. Text that still is not a number stops
        // the whole preparation with an error instead of being left out of the sum.
        s.replace(',', '.');
        bool ok = false;
        d = s.toDouble(&ok);
        if (!ok) throw ReportError(QStringLiteral("Field '%1' is not a number: %2").arg(totalField, v.toString()));
    } else {
        d = v.toDouble();
    }
    // The first value seeds both limits; starting from the zero set by reset() would make the
    // minimum of 5 and 8 come out as 0.
    if (count_ == 0) min_ = max_ = d;
    min_ = std::min(min_, d);
    max_ = std::max(max_, d);
    sum_ += d;
    ++count_;
}

double Total::result() const {
    switch (op) {
    case Op::Sum: return sum_;
    case Op::Count: return double(count_);
    case Op::Min: return min_;
    case Op::Max: return max_;
    // With no values collected the average is 0, which also avoids dividing by zero.
    case Op::Average: return count_ ? sum_ / double(count_) : 0;
    }
    return 0;
}

void Total::render(Report&, QPointF origin, std::vector<PageItem>& out) {
    const QRectF box = rect.translated(origin);
    const double r = result();
    const QString t = picture.isEmpty() ? QString::number(r, 'g', 15).replace('.', ',') : formatFloat(picture, r);
    labelItems(*this, text + t, box, out);
    frameItems(box, out);
    // Rendering changes state here: the sums are cleared once the text is made, so a total in a
    // group footer starts from zero for the next group. Rendering it again before another row is
    // added gives 0.
    if (resetAfterPrint) reset();
}

// ---------------------------------------------------------------- band

Band::Band(Report& report, BandKind kind, double h, QString n)
    : name(std::move(n)), height(h), report_(report), kind_(kind) {}

// Ignores case. If a name occurs twice, the first in the current drawing order is returned.
Element* Band::find(const QString& n) const {
    for (const auto& e : elements_)
        if (e->name.compare(n, Qt::CaseInsensitive) == 0) return e.get();
    return nullptr;
}

// The element gets a copy of the report's font as it is now. A later change to the report's font
// does not reach it, except for the size through setFontPointSize().
void Band::initElement(Element& e) {
    e.band_ = this;
    if (auto* l = dynamic_cast<Label*>(&e)) l->font = report_.font;
    if (auto* m = dynamic_cast<Memo*>(&e)) m->font = report_.font;
    if (auto* s = dynamic_cast<SystemData*>(&e)) s->font = report_.font;
}

void Band::adopt(std::unique_ptr<Element> e) {
    // layout() resets and feeds totals through the report's own list, so a total missing from it
    // would stay at zero. That list holds plain pointers; the band keeps the ownership.
    if (auto* t = dynamic_cast<Total*>(e.get())) report_.registerTotal(t);
    elements_.push_back(std::move(e));
}

// Like the other add helpers, returns a reference for setting further properties. The band owns
// the element through a pointer, so adding or reordering others does not move it.
Label& Band::addLabel(const QString& n, QRectF r, const QString& text, Qt::Alignment a) {
    auto& l = add<Label>(n, r);
    l.text = text;
    l.alignment = a;
    return l;
}

Label& Band::addField(const QString& n, QRectF r, const QString& field, Qt::Alignment a) {
    auto& l = add<Label>(n, r);
    l.field = field;
    l.alignment = a;
    return l;
}

Memo& Band::addMemo(const QString& n, QRectF r, const QString& text) {
    auto& m = add<Memo>(n, r);
    if (!text.isEmpty()) m.setText(text);
    return m;
}

Image& Band::addImage(const QString& n, QRectF r, const QImage& image, bool stretch) {
    auto& i = add<Image>(n, r);
    i.image = image;
    i.stretch = stretch;
    return i;
}

Shape& Band::addLine(const QString& n, QRectF r, Shape::Kind kind) {
    auto& s = add<Shape>(n, r);
    s.kind = kind;
    return s;
}

Shape& Band::addFrame(const QString& n, QRectF r) {
    auto& s = add<Shape>(n, r);
    s.kind = Shape::Kind::Rectangle;
    return s;
}

SystemData& Band::addSystemData(const QString& n, QRectF r, SystemData::Kind kind, const QString& text,
                                Qt::Alignment a) {
    auto& s = add<SystemData>(n, r);
    s.kind = kind;
    s.text = text;
    s.alignment = a;
    return s;
}

Total& Band::addTotal(const QString& n, QRectF r, Total::Op op, const QString& field, const QString& picture,
                      Qt::Alignment a) {
    auto& t = add<Total>(n, r);
    t.op = op;
    t.totalField = field;
    t.picture = picture;
    t.alignment = a;
    return t;
}

// ---------------------------------------------------------------- report

Report::Report() { font = reportFont(QStringLiteral("Arial"), 10); }

Report::~Report() = default;

// Elements hold their own font copies, so each is updated, overwriting sizes set one by one; Total
// is covered by the Label test. Pages already prepared keep the old size, because their items
// copied the font.
void Report::setFontPointSize(double size) {
    font.setPointSizeF(size);
    for (const auto& b : bands_)
        for (const auto& e : b->elements()) {
            if (auto* l = dynamic_cast<Label*>(e.get())) l->font.setPointSizeF(size);
            else if (auto* m = dynamic_cast<Memo*>(e.get())) m->font.setPointSizeF(size);
            else if (auto* s = dynamic_cast<SystemData*>(e.get())) s->font.setPointSizeF(size);
        }
}

// A report has one data source at a time; setting a query or a table replaces the one before.
void Report::setQuery(platform::db::Query& q) { data_ = std::make_shared<QuerySource>(q); }

void Report::setTable(QStringList fields, std::vector<std::vector<QVariant>> rows) {
    data_ = std::make_shared<TableSource>(std::move(fields), std::move(rows));
}

// Bands of one kind print in the order they are added here. The reference stays valid as more
// bands follow, since each band is allocated separately.
Band& Report::addBand(BandKind kind, double height, const QString& name) {
    bands_.push_back(std::make_unique<Band>(*this, kind, height, name));
    return *bands_.back();
}

Band* Report::band(const QString& name) const {
    for (const auto& b : bands_)
        if (b->name.compare(name, Qt::CaseInsensitive) == 0) return b.get();
    return nullptr;
}

Element* Report::element(const QString& name) const {
    for (const auto& b : bands_)
        if (Element* e = b->find(name)) return e;
    return nullptr;
}

// Without a data source a field reads as null, which prints as empty text.
QVariant Report::value(const QString& field) const {
    if (!data_) return {};
    return data_->value(field);
}

void Report::registerTotal(Total* t) { totals_.push_back(t); }

// Must run before a total is destroyed, or the next layout() would use a dangling pointer. An
// element that is not in the list changes nothing.
void Report::unregisterElement(Element* e) {
    totals_.erase(std::remove(totals_.begin(), totals_.end(), e), totals_.end());
}

std::vector<Band*> Report::bandsOf(BandKind k) const {
    std::vector<Band*> r;
    for (const auto& b : bands_)
        if (b->kind() == k) r.push_back(b.get());
    return r;
}

// The strip kept free at the bottom of a page, from the set heights of the enabled footers: 8 and
// 6 mm reserve 14. placeBand() stops above it and finishPage() starts in it, so both must use this
// sum.
double Report::footerHeight() const {
    double h = 0;
    for (const auto& b : bands_)
        if (b->kind() == BandKind::PageFooter && b->enabled) h += b->height;
    return h;
}

int Report::prepare() {
    // A hook that called prepare() during layout would clear the pages being filled and move the
    // data row, so this is refused.
    if (inLayout_) throw ReportError(QStringLiteral("The report is already being prepared"));
    inLayout_ = true;
    prepared_ = false;
    try {
        layout();
    } catch (...) {
        // The flag must be cleared on failure as well, or the report could not be prepared again.
        // Half-finished pages are dropped so they cannot be output.
        inLayout_ = false;
        row_ = -1;
        pages_.clear();
        throw;
    }
    inLayout_ = false;
    row_ = -1;
    prepared_ = true;
    // Zero means there is nothing to output; print(), preview() and exportPdf() stop on it.
    return pageCount();
}

void Report::layout() {
    pages_.clear();
    // Without this, preparing the same report twice would add the second run to the first.
    for (Total* t : totals_) t->reset();
    row_ = -1;
    // Taken once per run, so a long layout does not mix different times.
    now_ = fixedNow_ ? *fixedNow_ : QDateTime::currentDateTime();
    if (beforePrint) beforePrint(*this);

    // Read only after the beforePrint hook has run, so the hook may still set the data source.
    DataSource* ds = data_.get();
    // Without a data source the loop runs once and prints the detail bands a single time. An empty
    // source with printIfEmpty set still gives the title, headers and summary, but no details.
    const int rows = ds ? ds->rowCount() : 1;
    if (ds && rows == 0 && !options.printIfEmpty) return;

    // On the first page the title comes before the column headers.
    newPage(false);
    for (Band* b : bandsOf(BandKind::Title)) placeBand(*b, true);
    for (Band* b : bandsOf(BandKind::ColumnHeader)) placeBand(*b, false);

    const std::vector<Band*> groups = bandsOf(BandKind::GroupHeader);
    // A key function wins over the key field. With neither, the key is the same null for each row,
    // so the group opens on the first row and closes after the last.
    auto keyOf = [&](Band* g) -> QVariant {
        if (g->groupKey) return g->groupKey(*this);
        if (!g->groupField.isEmpty()) return value(g->groupField);
        return {};
    };
    auto footers = [&](size_t from) {
        // Runs from the innermost group outwards. With three groups and from = 1 it closes group
        // 2, then 1. The comparison happens before the decrement, so the unsigned counter also
        // stops correctly at from = 0.
        for (size_t g = groups.size(); g-- > from;)
            if (groups[g]->groupFooter) placeBand(*groups[g]->groupFooter, true);
    };
    std::vector<QVariant> last(groups.size());
    for (int r = 0; r < rows; ++r) {
        if (ds) ds->moveTo(r);
        row_ = ds ? r : -1;
        std::vector<QVariant> keys;
        for (Band* g : groups) keys.push_back(keyOf(g));
        // The outermost group whose key differs; groups.size() means none. All groups inside it
        // reopen even if their own keys are equal: going from (A, 1) to (B, 1) gives 0, so both
        // close and open again.
        size_t changed = groups.size();
        if (r == 0 && !groups.empty()) {
            changed = 0;
        } else {
            for (size_t g = 0; g < groups.size(); ++g)
                if (keys[g] != last[g]) {
                    changed = g;
                    break;
                }
        }
        if (changed < groups.size()) {
            // Past the first row there is certainly a data source, because without one the loop
            // runs only once.
            if (r > 0) {
                // The closing group's footers see its last row.
                ds->moveTo(r - 1);
                row_ = r - 1;
                footers(changed);
                ds->moveTo(r);
                row_ = r;
            }
            for (size_t g = changed; g < groups.size(); ++g) placeBand(*groups[g], true);
        }
        last = keys;
        // Detail and subdetail bands share one pass, so they print in the order they were added.
        for (const auto& b : bands_)
            if (b->kind() == BandKind::Detail || b->kind() == BandKind::SubDetail) placeBand(*b, true);
        // Must follow the group change above: the closing footers then show the sums without this
        // row, which may belong to the next group.
        for (Total* t : totals_) t->accumulate(*this);
    }
    // No further key change comes to close the last groups, so it is done here. The source stays
    // on the last row, which is what the summary bands then read.
    if (ds && rows > 0) {
        ds->moveTo(rows - 1);
        row_ = rows - 1;
        footers(0);
    }
    for (Band* b : bandsOf(BandKind::Summary)) placeBand(*b, true);
    finishPage(true);
}

void Report::newPage(bool columnHeaders) {
    // The old page gets its footers first, because placeBand() draws on the last page in the list.
    if (!pages_.empty()) finishPage(false);
    pages_.emplace_back();
    y_ = page.top;
    if (pages_.size() > 1 || options.firstPageHeader)
        for (Band* b : bandsOf(BandKind::PageHeader)) placeBand(*b, false);
    if (columnHeaders)
        for (Band* b : bandsOf(BandKind::ColumnHeader)) placeBand(*b, false);
    // Headers do not count as content. The first band after them is placed even if it is too tall
    // for the page; otherwise it would open new pages without end.
    pageHasContent_ = false;
}

void Report::finishPage(bool last) {
    if (pages_.empty()) return;
    if (last && !options.lastPageFooter) return;
    // Jumps to the footer strip, however full the page is: a height of 297 with a bottom margin of
    // 10 and footers of 14 starts them at 273.
    y_ = pageSizeMm().height() - page.bottom - footerHeight();
    // No fit check here: the footers lie at or beyond the limit it tests, and a page break from
    // inside finishPage() would call it again.
    for (Band* b : bandsOf(BandKind::PageFooter)) placeBand(*b, false);
}

void Report::placeBand(Band& b, bool fitCheck) {
    if (!b.enabled) return;
    bool print = true;
    // The hook may change elements, so it runs before they are measured. It can suppress the band
    // through print or by disabling it, hence the second test of enabled.
    if (b.beforePrint) b.beforePrint(b, print);
    if (!print || !b.enabled) return;
    double h = b.height;
    // The height is settled before anything is drawn, because the page break depends on it. An
    // element reaching below the band stretches it; the band does not shrink.
    for (const auto& e : b.elements())
        if (e->visible && e->enabled) h = std::max(h, e->rect.top() + e->layoutHeight(*this));
    if (fitCheck && pageHasContent_) {
        const double limit = pageSizeMm().height() - page.bottom - footerHeight();
        // The small tolerance absorbs rounding from added heights, so a band that ends exactly at
        // the limit still fits. A forced break is ignored on a page without content, which
        // prevents a blank page.
        if (b.forceNewPage || y_ + h > limit + 1e-6) newPage();
    }
    const QPointF origin(page.left, y_);
    // Taken only after a possible page break, since newPage() makes another page the last one and
    // may move the stored pages.
    auto& items = pages_.back().items;
    for (const auto& e : b.elements())
        if (e->visible && e->enabled) e->render(*this, origin, items);
    y_ += h;
    if (fitCheck) pageHasContent_ = true;
    if (b.afterPrint) b.afterPrint(b);
}

// pageIndex counts from 0, the printed number from 1. In a format, %1 is the page and %2 the
// count: index 1 of 5 pages gives "2 de 5" by default.
QString Report::pageDataText(int kind, const QString& format, int pageIndex) const {
    switch (SystemData::Kind(kind)) {
    case SystemData::Kind::PageNumber: return QString::number(pageIndex + 1);
    case SystemData::Kind::PageCount: return QString::number(pageCount());
    case SystemData::Kind::PageOfCount:
        return (format.isEmpty() ? QStringLiteral("%1 de %2") : format).arg(pageIndex + 1).arg(pageCount());
    default: return {};
    }
}

void Report::paintPage(int index, QPainter& p) const {
    const Page& pg = pageAt(index);
    QPaintDevice* dev = p.device();
    // Device pixels per millimetre, about 3.78 at 96 dots per inch and 47.2 at 1200. Items are
    // placed from the paper's corner, so the device must cover the full sheet without margins of
    // its own.
    const double sx = dev->logicalDpiX() / 25.4;
    const double sy = dev->logicalDpiY() / 25.4;
    auto map = [&](const QRectF& r) { return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const PageItem& it : pg.items) {
        switch (it.kind) {
        case PageItem::Kind::Text:
        case PageItem::Kind::PageData: {
            const QString text =
                it.kind == PageItem::Kind::Text ? it.text : it.text + pageDataText(it.pageData, it.pageDataFormat, index);
            p.setFont(effective(it.font));
            p.setPen(it.color);
            // The clip is half a pixel wider on each side, so rounding does not shave the edges of
            // letters.
            if (!it.clip.isEmpty()) p.setClipRect(map(it.clip).adjusted(-0.5, -0.5, 0.5, 0.5));
            p.drawText(map(it.rect), it.flags, text);
            // The clip belongs to this item alone; left on, it would cut the items that follow.
            p.setClipping(false);
            break;
        }
        case PageItem::Kind::Line: {
            QPen pen(it.color);
            // At least one pixel wide: 0.1 mm is only 0.38 pixels on a 96 dpi screen and would
            // look faint.
            pen.setWidthF(std::max(it.penWidth * sx, 1.0));
            pen.setStyle(it.penStyle);
            // Flat ends stop exactly at the given points, where other caps would stick out by half
            // the pen width.
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(QPointF(it.rect.left() * sx, it.rect.top() * sy),
                       QPointF(it.rect.right() * sx, it.rect.bottom() * sy));
            break;
        }
        case PageItem::Kind::Rect: {
            if (it.penWidth > 0) {
                QPen pen(it.color);
                pen.setWidthF(std::max(it.penWidth * sx, 1.0));
                pen.setStyle(it.penStyle);
                p.setPen(pen);
            } else {
                p.setPen(Qt::NoPen);
            }
            p.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
            p.drawRect(map(it.rect));
            p.setBrush(Qt::NoBrush);
            break;
        }
        case PageItem::Kind::Image: {
            p.setRenderHint(QPainter::SmoothPixmapTransform, it.smooth);
            p.setRenderHint(QPainter::Antialiasing, it.smooth);
            if (!it.clip.isEmpty()) p.setClipRect(map(it.clip));
            if (it.image.depth() == 1) {
                // A one-bit picture (bar code, QR code) is drawn as filled
                // rectangles: sharp at any resolution, and small in a PDF,
                // where a picture would be stored as a lossy photograph.
                const QRectF r = map(it.rect);
                // Maps picture pixels onto the target rectangle, because the path from
                // darkDotsPath() is in picture pixels. It is combined with the painter's
                // transform, so one set by the caller still applies.
                QTransform t;
                t.translate(r.left(), r.top());
                t.scale(r.width() / it.image.width(), r.height() / it.image.height());
                p.save();
                // Smoothing would leave grey edges on the bars. Light dots are not painted, so
                // whatever lies beneath them shows through.
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setTransform(t, true);
                p.fillPath(darkDotsPath(it.image), Qt::black);
                p.restore();
            } else {
                p.drawImage(map(it.rect), it.image);
            }
            p.setClipping(false);
            // The picture's own setting must not carry over to the lines and rectangles after it.
            p.setRenderHint(QPainter::Antialiasing, true);
            break;
        }
        }
    }
    p.restore();
}

// Lists texts in drawing order, one entry per non-empty memo line, with page numbers filled in as
// they would be printed.
QStringList Report::pageTexts(int index) const {
    QStringList r;
    for (const PageItem& it : pageAt(index).items) {
        if (it.kind == PageItem::Kind::Text) r << it.text;
        else if (it.kind == PageItem::Kind::PageData)
            r << it.text + pageDataText(it.pageData, it.pageDataFormat, index);
    }
    return r;
}

// No margins here, because item positions already include the report's margins; adding them again
// would shift the page.
static QPageLayout fullPageLayout(const PageSetup& s) {
    return QPageLayout(QPageSize(s.size), s.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void Report::writePreparedPdf(const QString& path) const {
    // Writes to a temporary file that replaces the target only on commit(), so any failure before
    // that leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, file.errorString()));
    {
        // Painter and writer live in an inner scope, since the PDF is complete only after painting
        // ends and must be so before commit().
        QPdfWriter w(&file);
        // The same resolution as used for measuring, so text fills its box as the wrapping
        // computed.
        w.setResolution(int(kRefDpi));
        w.setPageLayout(fullPageLayout(page));
        w.setTitle(title);
        w.setCreator(QStringLiteral("Tesouraria"));
        QPainter p;
        if (!p.begin(&w)) throw ReportError(QStringLiteral("Não foi possível gerar o PDF \"%1\"").arg(path));
        for (int i = 0; i < pageCount(); ++i) {
            // begin() has already opened the first page; an extra call for it would put a blank
            // one in front.
            if (i > 0) w.newPage();
            paintPage(i, p);
        }
        p.end();
    }
    if (!file.commit())
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, file.errorString()));
}

// False means the report had no pages, and then no file is written.
bool Report::exportPdf(const QString& path) {
    if (prepare() == 0) return false;
    writePreparedPdf(path);
    return true;
}

QImage Report::preparedPageImage(int index, double dpi) const {
    const QSizeF mm = pageSizeMm();
    QImage img(int(std::lround(mm.width() * dpi / 25.4)), int(std::lround(mm.height() * dpi / 25.4)),
               QImage::Format_RGB32);
    // Must be set before painting, because paintPage() takes its scale from the image's
    // resolution. At 96 dpi an A4 page is 794 x 1123 pixels.
    img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(index, p);
    return img;
}

// Each call lays the report out anew and runs its hooks again. For several pages, prepare once and
// use preparedPageImage(). An index past the end gives a null image.
QImage Report::pageImage(int index, double dpi) {
    if (prepare() <= index) return {};
    return preparedPageImage(index, dpi);
}

void Report::printPrepared(const PrintOptions& o) const {
    const QPrinterInfo info =
        o.printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(o.printerName);
    if (info.isNull()) {
        if (o.printerName.isEmpty()) throw ReportError(QStringLiteral("Nenhuma impressora padrão está instalada."));
        throw ReportError(QStringLiteral("A impressora \"%1\" não está instalada.").arg(o.printerName));
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(fullPageLayout(page));
    printer.setDocName(title);
    printer.setCopyCount(std::max(1, o.copies));
    QPainter p;
    if (!p.begin(&printer))
        throw ReportError(QStringLiteral("Não foi possível imprimir em \"%1\".").arg(info.printerName()));
    // Page options count from 1, and 0 leaves that end open. Pages 2 to 10 of a 5 page report
    // become indexes 1 to 4.
    const int from = o.fromPage > 0 ? o.fromPage - 1 : 0;
    const int to = o.toPage > 0 ? std::min(o.toPage, pageCount()) - 1 : pageCount() - 1;
    for (int i = from; i <= to; ++i) {
        if (i > from) printer.newPage();
        paintPage(i, p);
    }
    p.end();
}

// ---------------------------------------------------------------- outputs with hooks

namespace {
// One hook for the whole process, created on first use.
OutputHook& hook() {
    static OutputHook h;
    return h;
}
}  // namespace

// Returns the previous hook so the caller can put it back, as OutputCapture does.
OutputHook setOutputHook(OutputHook h) {
    OutputHook prev = std::move(hook());
    hook() = std::move(h);
    return prev;
}

bool Report::print(const PrintOptions& o) {
    if (prepare() == 0) return false;
    if (hook()) {
        OutputRequest r;
        r.kind = OutputRequest::Kind::Print;
        r.print = o;
        // A copy is called because the hook may replace itself through setOutputHook() while it
        // runs, which would destroy the function being executed.
        OutputHook h = hook();
        h(*this, r);
        return true;
    }
    printPrepared(o);
    return true;
}

// Copies the pages, so the other report may go away afterwards. Numbering and count then span the
// joined pages, and this report's page size applies to all. The next prepare() discards them, so
// output them with the methods for prepared pages.
void Report::appendPreparedPages(const Report& other) {
    for (int i = 0; i < other.pageCount(); ++i) pages_.push_back(other.pageAt(i));
    prepared_ = true;
}

// Unlike preview(), does not lay out again, so pages joined by appendPreparedPages() are kept.
void Report::previewPrepared(QWidget* parent, const PreviewOptions& o) {
    if (pageCount() == 0) return;
    if (hook()) {
        OutputRequest r;
        r.kind = OutputRequest::Kind::Preview;
        OutputHook h = hook();
        h(*this, r);
        return;
    }
    // The dialog refers to this report instead of copying it; exec() returns only once the window
    // is closed, so the report outlives it.
    PreviewDialog dlg(*this, parent, o);
    dlg.exec();
}

void Report::preview(QWidget* parent, const PreviewOptions& o) {
    if (prepare() == 0) return;
    if (hook()) {
        OutputRequest r;
        r.kind = OutputRequest::Kind::Preview;
        OutputHook h = hook();
        h(*this, r);
        return;
    }
    PreviewDialog dlg(*this, parent, o);
    dlg.exec();
}

OutputCapture::OutputCapture() {
    // The hook captures this object's address, so the object must stay in place until its
    // destructor removes the hook. Texts are copied at once, as the report may change later.
    prev_ = setOutputHook([this](Report& r, const OutputRequest& req) {
        Entry e;
        e.kind = req.kind;
        e.print = req.print;
        e.title = r.title;
        e.pages = r.pageCount();
        for (int i = 0; i < r.pageCount(); ++i) e.texts.push_back(r.pageTexts(i));
        if (!pdfFolder_.isEmpty()) {
            QString base = r.title.isEmpty() ? QStringLiteral("relatorio") : r.title;
            // Each run of characters outside the set becomes one underscore, so "Contas / Total"
            // gives "Contas_Total".
            base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
            const QString path =
                QDir(pdfFolder_).filePath(QStringLiteral("%1_%2.pdf").arg(base).arg(entries_.size() + 1));
            r.writePreparedPdf(path);
            pdfs_ << path;
        }
        entries_.push_back(std::move(e));
    });
}

// Captures may be nested, but must end in reverse order of creation, or an ended capture's hook
// would be put back.
OutputCapture::~OutputCapture() { setOutputHook(std::move(prev_)); }

}  // namespace platform::report
