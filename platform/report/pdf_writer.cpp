/*
 * Writes a PDF straight to the device, object by object, recording each object's byte offset for
 * the cross-reference table at the end. A page's drawing operators are gathered in memory while
 * its items are walked; images and frame drawings it needs go out as objects of their own before
 * the page's content does. Text is written as glyph numbers, and each typeface collects the glyphs
 * it has used, so fonts can only be cut down and embedded in finish(), after the last page.
 * Objects 1 to 3 are reserved first because pages refer to them, and are filled in last.
 */
#include "platform/report/pdf_writer.h"

#include <QCryptographicHash>
#include <QFont>
#include <QIODevice>
#include <QPainterPath>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>
#include <zlib.h>

#include "platform/report/report.h"

namespace platform::report {

namespace {

// Report geometry is in millimetres and PDF space in points: 25.4 mm gives 72.
constexpr double kPtPerMm = 72.0 / 25.4;

// Compresses to the zlib format that the FlateDecode filter expects. The buffer starts at zlib's
// worst-case size and is cut afterwards to the length that compress2 stores back in size.
QByteArray deflate(const QByteArray& in) {
    uLongf size = compressBound(uLong(in.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(in.constData()),
                  uLong(in.size()), 6) != Z_OK)
        throw ReportError(QStringLiteral("Falha ao comprimir o PDF"));
    out.resize(qsizetype(size));
    return out;
}

// Numbers as the pages write them: at most two decimals (a hundredth of a
// point is 3.5 micrometres), no exponent.
void num(QByteArray& b, double v) {
    // Working in whole hundredths avoids any dependence on locale or exponent form: -3.07 becomes
    // -307 and prints as "-3.07", 2.5 prints as "2.5" without a trailing zero, and -0.001 rounds
    // to 0 before the sign test, so "-0" is not written.
    long long i = std::llround(v * 100);
    if (i < 0) {
        b += '-';
        i = -i;
    }
    b += QByteArray::number(i / 100);
    const int f = int(i % 100);
    if (f) {
        b += '.';
        b += char('0' + f / 10);
        if (f % 10) b += char('0' + f % 10);
    }
}

// Writes the low 16 bits as four digits, 0x41 as "0041". Both UTF-16 units and glyph numbers go
// through here, so a glyph number has to fit in 16 bits.
void hex4(QByteArray& b, unsigned v) {
    static const char* h = "0123456789ABCDEF";
    b += h[(v >> 12) & 15];
    b += h[(v >> 8) & 15];
    b += h[(v >> 4) & 15];
    b += h[v & 15];
}

QByteArray pdfText(const QString& s) {
    // A text string in UTF-16BE with its byte-order mark, as hex.
    QByteArray b = "<FEFF";
    // Hex needs no escaping of parentheses or backslashes. "A" gives <FEFF0041>; characters beyond
    // 16 bits come out as their surrogate pair, which is what UTF-16BE wants.
    for (QChar c : s) hex4(b, c.unicode());
    b += '>';
    return b;
}

quint16 be16(const QByteArray& t, int at) { return qFromBigEndian<quint16>(t.constData() + at); }
quint32 be32(const QByteArray& t, int at) { return qFromBigEndian<quint32>(t.constData() + at); }
void put16(QByteArray& t, int at, quint16 v) { qToBigEndian<quint16>(v, t.data() + at); }
void add16(QByteArray& t, quint16 v) { char c[2]; qToBigEndian<quint16>(v, c); t.append(c, 2); }
void add32(QByteArray& t, quint32 v) { char c[4]; qToBigEndian<quint32>(v, c); t.append(c, 4); }

// Sum of the table's big-endian 32-bit words, wrapping on overflow as the TrueType format defines
// it.
quint32 tableChecksum(const QByteArray& t) {
    quint32 sum = 0;
    // Padding a copy leaves the caller's table, and so the length recorded for it, unchanged: a
    // 6-byte table is summed as two words, the second ending in two zero bytes.
    QByteArray p = t;
    while (p.size() % 4) p.append('\0');
    for (int i = 0; i < p.size(); i += 4) sum += be32(p, i);
    return sum;
}

// One typeface of the document (family, weight, slant), embedded at the end
// with the glyphs the pages used.
struct Face {
    // At this pixel size Qt reports advances and metrics in font units; dividing by upem makes
    // them independent of size. With 2048 units per em an advance of 1024 is stored as 0.5, or 6
    // points at size 12.
    QRawFont raw;         // at a pixel size of its units per em
    double upem = 1000;
    double ascent = 0, descent = 0;   // per unit of size
    std::map<quint32, QString> used;  // glyph -> the text it stands for
    std::unordered_map<char32_t, std::pair<quint32, double>> glyphs;  // character -> glyph, advance per unit of size
    int object = 0;       // the Type0 font, numbered when first used
    QByteArray name;      // resource name (/F0)
};

// Builds a smaller font in which glyphs keep their original numbers and dropped ones become empty
// entries. That lets the page text, the widths and the identity glyph map use the numbers Qt gave,
// and lets hmtx be copied whole.
QByteArray subsetTrueType(const QRawFont& raw, const std::map<quint32, QString>& usedGlyphs) {
    const QByteArray head = raw.fontTable("head"), maxp = raw.fontTable("maxp"), loca = raw.fontTable("loca"),
                     glyf = raw.fontTable("glyf");
    if (head.size() < 54 || maxp.size() < 6 || loca.isEmpty() || glyf.isEmpty())
        throw ReportError(QStringLiteral("A fonte %1 não pode ser incorporada ao PDF").arg(raw.familyName()));
    const int glyphCount = be16(maxp, 4);
    const bool longLoca = be16(head, 50) == 1;
    // Start of a glyph's data within glyf. The short form of loca stores half the offset, so 600
    // there means byte 1200. Asking for g + 1 gives the end of glyph g.
    auto offset = [&](int g) -> quint32 { return longLoca ? be32(loca, g * 4) : quint32(be16(loca, g * 2)) * 2; };
    // Glyphs kept: glyph 0, the used ones and the parts of composite ones.
    std::set<quint32> keep{0};
    std::vector<quint32> todo;
    for (const auto& [g, _] : usedGlyphs) todo.push_back(g);
    // A worklist, since a part may itself be composite. insert() reports glyphs already kept,
    // which stops repeats and cycles.
    while (!todo.empty()) {
        const quint32 g = todo.back();
        todo.pop_back();
        if (g >= quint32(glyphCount) || !keep.insert(g).second) continue;
        const quint32 a = offset(int(g)), b = offset(int(g) + 1);
        // An empty glyph, or one whose range runs past the table, has no parts to look for. The
        // first 10 bytes are the glyph header.
        if (b <= a + 10 || b > quint32(glyf.size())) continue;
        // A contour count of zero or more marks a simple glyph; a negative one means a list of
        // parts follows the header.
        if (qint16(be16(glyf, int(a))) >= 0) continue;
        int p = int(a) + 10;
        for (;;) {
            if (p + 4 > int(b)) break;
            const quint16 flags = be16(glyf, p), part = be16(glyf, p + 2);
            if (!keep.count(part)) todo.push_back(part);
            // Steps over one part record, whose length depends on its flags: with bits 1 and 8 set
            // it takes 4 + 4 + 2 = 10 bytes. Bit 0x20 says that another record follows.
            p += 4 + ((flags & 1) ? 4 : 2);
            if (flags & 8) p += 2;
            else if (flags & 0x40) p += 4;
            else if (flags & 0x80) p += 8;
            if (!(flags & 0x20)) break;
        }
    }
    QByteArray newGlyf, newLoca;
    // Every glyph number gets an offset, kept or not. A dropped glyph adds no data, so its start
    // equals the next one's start, which is how TrueType marks an empty glyph.
    for (int g = 0; g < glyphCount; ++g) {
        add32(newLoca, quint32(newGlyf.size()));
        if (keep.count(quint32(g))) {
            const quint32 a = offset(g), b = offset(g + 1);
            if (b > a && b <= quint32(glyf.size())) newGlyf += glyf.mid(int(a), int(b - a));
            while (newGlyf.size() % 4) newGlyf.append('\0');
        }
    }
    // loca has one entry more than there are glyphs, giving the end of the last one.
    add32(newLoca, quint32(newGlyf.size()));
    QByteArray newHead = head;
    // Must agree with newLoca, written above with 32-bit entries whatever form the source font
    // used.
    put16(newHead, 50, 1);              // long offsets
    // The checksum of head is defined with this field at zero, so it is cleared before the
    // directory below is computed.
    qToBigEndian<quint32>(0, newHead.data() + 8);  // checkSumAdjustment
    // The map keeps the tags in ascending order, as the table directory requires.
    std::map<QByteArray, QByteArray> tables;
    tables["head"] = newHead;
    tables["maxp"] = maxp;
    tables["loca"] = newLoca;
    tables["glyf"] = newGlyf;
    // Metrics and hinting programs are copied as they are when the font has them. Tags are four
    // bytes long, hence the space in "cvt ".
    for (const char* t : {"hhea", "hmtx", "cvt ", "fpgm", "prep"}) {
        const QByteArray v = raw.fontTable(t);
        if (!v.isEmpty()) tables[t] = v;
    }
    QByteArray out;
    const int n = int(tables.size());
    // Search hints of the directory header, from the largest power of two not above n. Nine tables
    // give 8 and 3, so the fields are 9, 128, 3 and 144 - 128 = 16.
    int pow2 = 1, log2 = 0;
    while (pow2 * 2 <= n) pow2 *= 2, ++log2;
    add32(out, 0x00010000);
    add16(out, quint16(n));
    add16(out, quint16(pow2 * 16));
    add16(out, quint16(log2));
    add16(out, quint16(n * 16 - pow2 * 16));
    // Table data begins after the 12-byte header and 16 bytes per table: 156 for nine tables. Each
    // recorded length leaves out the padding that aligns the next table to 4 bytes.
    quint32 at = quint32(12 + n * 16);
    QByteArray body;
    for (const auto& [tag, data] : tables) {
        out += tag;
        add32(out, tableChecksum(data));
        add32(out, at + quint32(body.size()));
        add32(out, quint32(data.size()));
        body += data;
        while (body.size() % 4) body.append('\0');
    }
    return out + body;
}

}  // namespace

// State of one document. The device is held by reference and must outlive the writer. Objects are
// written whole, one after another, so nothing else may be written between begin() and the
// matching endobj.
struct PdfDocumentWriter::Impl {
    QIODevice& out;
    QString title;
    // Bytes written by this object, used as file offsets. It starts at 0 rather than at the
    // device's position, so the PDF has to begin where the device begins.
    qint64 written = 0;
    std::vector<qint64> offsets{0};   // by object number; 0 unused
    // Object numbers of the finished pages, in reading order.
    std::vector<int> pages;
    // face() hands out references into this map; they stay valid as more faces are added because
    // map nodes do not move.
    std::map<QString, Face> faces;
    std::unordered_map<qint64, std::pair<int, QByteArray>> images;  // cache key -> object, name
    std::map<QByteArray, std::pair<int, QByteArray>> forms;         // frame lines -> object, name
    bool finished = false;

    explicit Impl(QIODevice& o, QString t) : out(o), title(std::move(t)) {}

    // A short write counts as a failure, since every later offset would be wrong.
    void write(const QByteArray& b) {
        if (out.write(b) != b.size())
            throw ReportError(QStringLiteral("Não foi possível gravar o PDF: %1").arg(out.errorString()));
        written += b.size();
    }
    // Hands out the next object number without writing anything, so other objects can refer to it
    // early. The -1 is replaced by begin(); each reserved number must be written before the
    // cross-reference table is.
    int reserve() {
        offsets.push_back(-1);
        return int(offsets.size() - 1);
    }
    void begin(int object) {
        offsets[size_t(object)] = written;
        write(QByteArray::number(object) + " 0 obj\n");
    }
    void object(int object, const QByteArray& body) {
        begin(object);
        write(body + "\nendobj\n");
    }
    // Compression comes before the dictionary because /Length must state the stored size, not the
    // original one.
    void stream(int object, const QByteArray& dict, const QByteArray& data, bool compress = true) {
        const QByteArray z = compress ? deflate(data) : data;
        begin(object);
        write("<<" + dict + (compress ? " /Filter /FlateDecode" : "") + " /Length " + QByteArray::number(z.size()) +
              ">>\nstream\n");
        write(z);
        write("\nendstream\nendobj\n");
    }

    // Finds or creates the typeface for a font. The key uses the resolved family, so two names
    // resolving to the same family share one embedded font; size is not part of it. Bold italic
    // ends in "|bi".
    Face& face(const QFont& f) {
        const QString family = resolveFamily(f.family());
        const QString key = family + (f.bold() ? "|b" : "|") + (f.italic() ? "i" : "");
        auto it = faces.find(key);
        if (it != faces.end()) return it->second;
        Face face;
        QFont q(family);
        q.setBold(f.bold());
        q.setItalic(f.italic());
        q.setPixelSize(100);
        QRawFont probe = QRawFont::fromFont(q);
        face.upem = probe.unitsPerEm() > 0 ? probe.unitsPerEm() : 1000;
        face.raw = probe;
        face.raw.setPixelSize(face.upem);
        face.ascent = face.raw.ascent() / face.upem;
        face.descent = face.raw.descent() / face.upem;
        face.name = "/F" + QByteArray::number(int(faces.size()));
        // Only the number is taken here; fonts() writes the object once the used glyphs are known.
        face.object = reserve();
        return faces.emplace(key, std::move(face)).first->second;
    }

    // The glyphs of a text and its width per unit of size.
    double shape(Face& f, const QString& text, QByteArray& codes) {
        // Maps character by character, with no kerning or ligatures, so the width is a plain sum
        // of advances. Two glyphs of 0.5 and 0.25 return 0.75, which the caller turns into 7.5
        // points at size 10.
        double width = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            char32_t cp = text.at(i).unicode();
            QString chunk(text.at(i));
            // A surrogate pair is one character: both halves go to the font together and the index
            // skips the second.
            if (text.at(i).isHighSurrogate() && i + 1 < text.size()) {
                cp = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
                chunk += text.at(++i);
            }
            auto it = f.glyphs.find(cp);
            if (it == f.glyphs.end()) {
                const QList<quint32> g = f.raw.glyphIndexesForString(chunk);
                // A character the font lacks falls back to glyph 0, the font's missing-glyph
                // shape.
                const quint32 gid = g.isEmpty() ? 0 : g.first();
                const QList<QPointF> adv = f.raw.advancesForGlyphIndexes(QList<quint32>{gid});
                it = f.glyphs.emplace(cp, std::make_pair(gid, adv.isEmpty() ? 0.0 : adv.first().x() / f.upem)).first;
            }
            const auto [gid, advance] = it->second;
            // When several characters share a glyph, the first one met is the text that copying or
            // searching the PDF will give.
            if (!f.used.count(gid) || f.used[gid].isEmpty()) f.used[gid] = chunk;
            hex4(codes, gid);
            width += advance;
        }
        return width;
    }

    // Returns the resource name of a picture, writing its object the first time. Copies of a
    // QImage that still share their data have the same cache key and so the same object.
    QByteArray imageObject(const QImage& image) {
        auto it = images.find(image.cacheKey());
        if (it != images.end()) return it->second.second;
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        QByteArray data;
        // Rows are copied one at a time because QImage pads them to 4 bytes and the PDF wants
        // none: at width 5 a row holds 15 bytes of pixels but occupies 16.
        data.reserve(rgb.width() * rgb.height() * 3);
        for (int y = 0; y < rgb.height(); ++y)
            data.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
        const int obj = reserve();
        stream(obj, "/Type /XObject /Subtype /Image /Width " + QByteArray::number(rgb.width()) + " /Height " +
                        QByteArray::number(rgb.height()) + " /ColorSpace /DeviceRGB /BitsPerComponent 8",
               data);
        const QByteArray name = "/Im" + QByteArray::number(int(images.size()));
        images.emplace(image.cacheKey(), std::make_pair(obj, name));
        return name;
    }

    // Appends an RGB colour, as "rg" for fills and text or "RG" for strokes.
    void color(QByteArray& c, const QColor& col, bool fill) {
        num(c, col.redF());
        c += ' ';
        num(c, col.greenF());
        c += ' ';
        num(c, col.blueF());
        c += fill ? " rg\n" : " RG\n";
    }

    // Turns one page's items into a content stream. Black is taken as the current fill between
    // items: rectangles and pictures restore the state with q/Q, and coloured text sets black
    // again afterwards.
    void page(const Report& r, int index) {
        const Page& pg = r.pageAt(index);
        const QSizeF mm = r.pageSizeMm();
        const double H = mm.height() * kPtPerMm;
        auto X = [](double x) { return x * kPtPerMm; };
        // PDF counts upwards from the bottom edge. On a page 297 mm high (841.89 points), y = 25.4
        // mm becomes 769.89.
        auto Y = [&](double y) { return H - y * kPtPerMm; };
        // Frame lines are collected apart from the rest in lines, and go out as a drawing of their
        // own.
        QByteArray c, lines;
        c.reserve(16384);
        std::set<QByteArray> xobjects;
        bool inText = false;
        double tx = 0, ty = 0;
        QByteArray font;
        auto endText = [&] {
            if (inText) c += "ET\n";
            inText = false;
        };
        for (const PageItem& it : pg.items) {
            // Path and picture operators are not allowed inside a text object, so it is closed
            // first. Lines go to the other buffer and leave a run of texts open.
            if (it.kind != PageItem::Kind::Text && it.kind != PageItem::Kind::PageData && it.kind != PageItem::Kind::Line)
                endText();
            switch (it.kind) {
            case PageItem::Kind::Text:
            case PageItem::Kind::PageData: {
                const QString text =
                    it.kind == PageItem::Kind::Text ? it.text : it.text + r.pageDataText(it.pageData, it.pageDataFormat, index);
                // Leaving the switch here writes nothing and keeps any open text object as it is.
                if (text.isEmpty()) break;
                Face& f = face(it.font);
                // Pixel sizes are taken at 96 per inch: 16 pixels are 12 points.
                const double size = it.font.pixelSize() > 0 ? it.font.pixelSize() * 72.0 / 96.0 : it.font.pointSizeF();
                QByteArray codes;
                const double w = shape(f, text, codes) * size;   // points
                const QRectF box(X(it.rect.left()), it.rect.top() * kPtPerMm, it.rect.width() * kPtPerMm,
                                 it.rect.height() * kPtPerMm);   // top-down points
                double x = box.left();
                if (it.flags & Qt::AlignRight) x = box.right() - w;
                else if (it.flags & Qt::AlignHCenter) x = box.left() + (box.width() - w) / 2;
                const double asc = f.ascent * size, desc = f.descent * size;
                // PDF places text by its baseline. In a box 20 points high with ascent 9 and
                // descent 3, it lies 9 below the top for top alignment, 17 for bottom and 13 for
                // centre.
                double base = box.top() + asc;
                if (it.flags & Qt::AlignBottom) base = box.bottom() - desc;
                else if (it.flags & Qt::AlignVCenter) base = box.top() + (box.height() - asc - desc) / 2 + asc;
                // Clipping is set only when the text sticks out sideways by more than 0.1 point,
                // so texts that fit can stay in one text object.
                const bool clip = !it.clip.isEmpty() &&
                                  (x < X(it.clip.left()) - 0.1 || x + w > X(it.clip.right()) + 0.1);
                // q and W may not appear between BT and ET, so the running text object ends before
                // the clip starts.
                if (clip) endText();
                if (clip) {
                    c += "q ";
                    num(c, X(it.clip.left()));
                    c += ' ';
                    num(c, Y(it.clip.bottom()));
                    c += ' ';
                    num(c, it.clip.width() * kPtPerMm);
                    c += ' ';
                    num(c, it.clip.height() * kPtPerMm);
                    c += " re W n\n";
                }
                const bool black = it.color == QColor(Qt::black);
                if (clip || !black) endText();
                if (!black) color(c, it.color, true);
                // A new text object starts at the origin. The font is forgotten as well, because
                // the Q after a clipped text brings back whichever font was set before it.
                if (!inText) {
                    c += "BT\n";
                    inText = true;
                    tx = ty = 0;
                    font.clear();
                }
                // One text object for a run of texts: the font set only when
                // it changes, each text placed from the one before.
                QByteArray fs = f.name + ' ';
                num(fs, size);
                if (fs != font) {
                    c += fs + " Tf ";
                    font = fs;
                }
                // Td moves relative to the start of the previous text, so only the difference is
                // written.
                num(c, x - tx);
                c += ' ';
                num(c, (H - base) - ty);
                c += " Td <" + codes + "> Tj\n";
                // Remembers the rounded position the viewer has reached, so rounding does not add
                // up. After x = 10.004 the viewer is at 10.00; the next text at 20.008 moves by
                // 10.01 and lands on 20.01. Differences of the exact values would give 20.00.
                tx = std::round((x) * 100) / 100;
                ty = std::round((H - base) * 100) / 100;
                if (clip || !black) endText();
                if (!black) c += "0 0 0 rg\n";
                if (clip) c += "Q\n";
                break;
            }
            case PageItem::Kind::Line: {
                // The frame lines of a page go to one shared drawing: every
                // slip of a form has the same ones.
                QByteArray& c = lines;
                // Here c is the shared buffer, not the page's. The q/Q pair keeps each line's
                // colour, width and dashes from reaching the next.
                c += "q ";
                if (it.color != QColor(Qt::black)) color(c, it.color, false);
                // Thinner pens, including width 0, are drawn at 0.1 point.
                num(c, std::max(it.penWidth * kPtPerMm, 0.1));
                c += " w ";
                if (it.penStyle == Qt::DotLine) c += "[1 2] 0 d ";
                else if (it.penStyle == Qt::DashLine) c += "[4 2] 0 d ";
                num(c, X(it.rect.left()));
                c += ' ';
                num(c, Y(it.rect.top()));
                c += " m ";
                num(c, X(it.rect.right()));
                c += ' ';
                num(c, Y(it.rect.bottom()));
                c += " l S Q\n";
                break;
            }
            case PageItem::Kind::Rect: {
                c += "q ";
                // An invalid fill colour means no filling and a zero pen width no border; with
                // neither, the path is ended by "n" and nothing is painted.
                const bool fill = it.fill.isValid();
                const bool stroke = it.penWidth > 0;
                if (fill) color(c, it.fill, true);
                if (stroke) {
                    color(c, it.color, false);
                    num(c, it.penWidth * kPtPerMm);
                    c += " w ";
                }
                num(c, X(it.rect.left()));
                c += ' ';
                num(c, Y(it.rect.bottom()));
                c += ' ';
                num(c, it.rect.width() * kPtPerMm);
                c += ' ';
                num(c, it.rect.height() * kPtPerMm);
                c += fill && stroke ? " re B Q\n" : fill ? " re f Q\n" : stroke ? " re S Q\n" : " re n Q\n";
                break;
            }
            case PageItem::Kind::Image: {
                if (it.image.isNull()) break;
                const QRectF rr(X(it.rect.left()), Y(it.rect.bottom()), it.rect.width() * kPtPerMm,
                                it.rect.height() * kPtPerMm);
                c += "q ";
                if (!it.clip.isEmpty()) {
                    num(c, X(it.clip.left()));
                    c += ' ';
                    num(c, Y(it.clip.bottom()));
                    c += ' ';
                    num(c, it.clip.width() * kPtPerMm);
                    c += ' ';
                    num(c, it.clip.height() * kPtPerMm);
                    c += " re W n ";
                }
                if (it.image.depth() == 1) {
                    // Dots as rectangles in picture pixels (small whole
                    // numbers), the picture mapped onto its box rows downwards.
                    const double sx = rr.width() / it.image.width(), sy = rr.height() / it.image.height();
                    // The negative vertical scale turns picture rows downwards. For 100 rows in a
                    // box 50 points high whose bottom is at 200, y = 250 - 0.5 * row: row 0 is at
                    // the top, 250, and row 100 at 200.
                    num(c, sx);
                    c += " 0 0 ";
                    num(c, -sy);
                    c += ' ';
                    num(c, rr.left());
                    c += ' ';
                    num(c, rr.top() + rr.height());
                    c += " cm\n";
                    const QPainterPath& path = darkDotsPath(it.image);
                    // Relies on the path being made of rectangles of five elements each, the first
                    // and third being opposite corners.
                    for (int e = 0; e + 3 < path.elementCount(); e += 5) {
                        const QPainterPath::Element a = path.elementAt(e), b = path.elementAt(e + 2);
                        num(c, a.x);
                        c += ' ';
                        num(c, a.y);
                        c += ' ';
                        num(c, b.x - a.x);
                        c += ' ';
                        num(c, b.y - a.y);
                        c += " re\n";
                    }
                    // Fills in the current colour, which is black at this point.
                    c += "f Q\n";
                } else {
                    const QByteArray name = imageObject(it.image);
                    xobjects.insert(name);
                    // PDF draws an image in a unit square, so the matrix scales that square to the
                    // box and moves it to the lower left corner.
                    num(c, rr.width());
                    c += " 0 0 ";
                    num(c, rr.height());
                    c += ' ';
                    num(c, rr.left());
                    c += ' ';
                    num(c, rr.top());
                    c += " cm " + name + " Do Q\n";
                }
                break;
            }
            }
        }
        endText();
        if (!lines.isEmpty()) {
            // The bytes themselves are the key: pages share a drawing only when their lines match
            // exactly and come in the same order.
            auto it = forms.find(lines);
            if (it == forms.end()) {
                const int obj = reserve();
                QByteArray dict = "/Type /XObject /Subtype /Form /BBox [0 0 ";
                num(dict, mm.width() * kPtPerMm);
                dict += ' ';
                num(dict, H);
                dict += ']';
                stream(obj, dict, lines);
                const QByteArray name = "/Fm" + QByteArray::number(qulonglong(forms.size()));
                it = forms.emplace(lines, std::make_pair(obj, name)).first;
            }
            // The frame drawing goes in front of the page's operators, so lines lie beneath all
            // other items, whatever their order in the page.
            c = it->second.second + " Do\n" + c;
        }
        const int content = reserve();
        stream(content, QByteArray(), c);
        const int pageObj = reserve();
        // Parent and resources point to objects written later, which PDF allows. All pages share
        // resource object 3, so font, image and form names must be unique across the document.
        QByteArray dict = "<</Type /Page /Parent 2 0 R /MediaBox [0 0 ";
        num(dict, mm.width() * kPtPerMm);
        dict += ' ';
        num(dict, H);
        dict += "] /Resources 3 0 R /Contents " + QByteArray::number(content) + " 0 R>>";
        object(pageObj, dict);
        // Recorded only after the page object is written, so a page whose writing failed does not
        // enter the page tree.
        pages.push_back(pageObj);
    }

    // Embeds each face as five linked objects: font program, descriptor, glyph font, text map and
    // the Type0 font that pages refer to. It must run after the last page, when the used glyphs
    // are complete.
    void fonts(QByteArray& fontDict) {
        for (auto& [key, f] : faces) {
            QByteArray tag;
            // An embedded subset is named with six capital letters and a plus sign. Taking them
            // from a hash of the key gives the same face the same letters each time; a byte of 27
            // gives 'B'.
            const QByteArray h = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5);
            for (int i = 0; i < 6; ++i) tag += char('A' + quint8(h[i]) % 26);
            QByteArray base = f.raw.familyName().toLatin1().replace(' ', "");
            if (f.raw.weight() >= QFont::Bold) base += "-Bold";
            if (f.raw.style() != QFont::StyleNormal) base += "-Italic";
            base = tag + '+' + base;
            const QByteArray program = subsetTrueType(f.raw, f.used);
            const int file = reserve(), descriptor = reserve(), cid = reserve(), toUnicode = reserve();
            stream(file, "/Length1 " + QByteArray::number(program.size()), program);
            const QByteArray head = f.raw.fontTable("head");
            // Reads a signed bounding-box value from head and scales it to thousandths of the em:
            // -512 with 2048 units per em becomes -250.
            auto s16 = [&](int at) { return double(qint16(be16(head, at))) * 1000.0 / f.upem; };
            QByteArray d = "<</Type /FontDescriptor /FontName /" + base + " /Flags 32 /FontBBox [";
            num(d, s16(36));
            d += ' ';
            num(d, s16(38));
            d += ' ';
            num(d, s16(40));
            d += ' ';
            num(d, s16(42));
            d += "] /ItalicAngle 0 /Ascent ";
            num(d, f.ascent * 1000);
            d += " /Descent ";
            // Qt gives the descent as a positive distance, while PDF wants it below the baseline
            // and so negative.
            num(d, -f.descent * 1000);
            d += " /CapHeight ";
            num(d, f.ascent * 1000);
            d += " /StemV 80 /FontFile2 " + QByteArray::number(file) + " 0 R>>";
            object(descriptor, d);
            // Widths in thousandths of the size, listed by glyph: an advance of 1024 out of 2048
            // is 500. They must match the advances shape() used, or the letters would be spaced
            // differently from the measured width.
            QByteArray w = "[";
            for (const auto& [gid, _] : f.used) {
                const QList<QPointF> adv = f.raw.advancesForGlyphIndexes(QList<quint32>{gid});
                w += QByteArray::number(gid) + " [";
                num(w, adv.isEmpty() ? 0 : adv.first().x() * 1000.0 / f.upem);
                w += "] ";
            }
            w += ']';
            object(cid, "<</Type /Font /Subtype /CIDFontType2 /BaseFont /" + base +
                            " /CIDSystemInfo <</Registry (Adobe) /Ordering (Identity) /Supplement 0>> /FontDescriptor " +
                            QByteArray::number(descriptor) + " 0 R /CIDToGIDMap /Identity /DW 0 /W " + w + ">>");
            // Maps glyph numbers back to text so a viewer can search and copy.
            QByteArray cmap =
                "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                "/CIDSystemInfo <</Registry (Adobe) /Ordering (UCS) /Supplement 0>> def\n"
                "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                "1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
            std::vector<std::pair<quint32, QString>> entries(f.used.begin(), f.used.end());
            // A CMap block may hold at most 100 entries, so 250 glyphs make blocks of 100, 100 and
            // 50.
            for (size_t i = 0; i < entries.size(); i += 100) {
                const size_t n = std::min<size_t>(100, entries.size() - i);
                cmap += QByteArray::number(qulonglong(n)) + " beginbfchar\n";
                for (size_t k = i; k < i + n; ++k) {
                    cmap += '<';
                    hex4(cmap, entries[k].first);
                    cmap += "> <";
                    for (QChar ch : entries[k].second) hex4(cmap, ch.unicode());
                    cmap += ">\n";
                }
                cmap += "endbfchar\n";
            }
            cmap += "endcmap CMapName currentdict /CMap defineresource pop end end\n";
            stream(toUnicode, QByteArray(), cmap);
            object(f.object, "<</Type /Font /Subtype /Type0 /BaseFont /" + base +
                                 " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(cid) +
                                 " 0 R] /ToUnicode " + QByteArray::number(toUnicode) + " 0 R>>");
            fontDict += f.name + ' ' + QByteArray::number(f.object) + " 0 R ";
        }
    }

    // Closes the document. Fonts come first because the shared resources list them, and the
    // cross-reference table last because it needs the offset of every object.
    void end() {
        QByteArray fontDict;
        fonts(fontDict);
        QByteArray xo;
        for (const auto& [key, v] : images) xo += v.second + ' ' + QByteArray::number(v.first) + " 0 R ";
        for (const auto& [key, v] : forms) xo += v.second + ' ' + QByteArray::number(v.first) + " 0 R ";
        offsets[3] = -1;
        object(3, "<</ProcSet [/PDF /Text /ImageC] /Font <<" + fontDict + ">> /XObject <<" + xo + ">>>>");
        QByteArray kids;
        for (int p : pages) kids += QByteArray::number(p) + " 0 R ";
        object(2, "<</Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(qulonglong(pages.size())) + ">>");
        object(1, "<</Type /Catalog /Pages 2 0 R>>");
        const int info = reserve();
        object(info, "<</Title " + pdfText(title) + " /Creator " + pdfText(QStringLiteral("Tesouraria")) + ">>");
        // The trailer must give the position of the table itself, so it is taken before the table
        // is written.
        const qint64 xref = written;
        QByteArray x = "xref\n0 " + QByteArray::number(qulonglong(offsets.size())) + "\n0000000000 65535 f \n";
        // Each entry must be exactly 20 bytes for readers to find it by number: offset 1234
        // becomes "0000001234 00000 n " and a newline. Object 0 is the fixed free entry above.
        for (size_t i = 1; i < offsets.size(); ++i)
            x += QByteArray::number(offsets[i]).rightJustified(10, '0') + " 00000 n \n";
        x += "trailer\n<</Size " + QByteArray::number(qulonglong(offsets.size())) + " /Root 1 0 R /Info " +
             QByteArray::number(info) + " 0 R>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        write(x);
        finished = true;
    }
};

PdfDocumentWriter::PdfDocumentWriter(QIODevice& out, const QString& title) : d_(std::make_unique<Impl>(out, title)) {
    // The second line is a comment of bytes above 127, which marks the file as binary for tools
    // that would otherwise treat it as text.
    d_->write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    // Objects 1 to 3: catalog, page tree and shared resources, written last.
    d_->reserve();
    d_->reserve();
    d_->reserve();
}

// Does not complete the file: without a call to finish() there are no fonts, page tree or
// cross-reference table.
PdfDocumentWriter::~PdfDocumentWriter() = default;

void PdfDocumentWriter::addPage(const Report& report, int index) {
    if (d_->finished) throw ReportError(QStringLiteral("O PDF já foi concluído"));
    d_->page(report, index);
}

int PdfDocumentWriter::pageCount() const { return int(d_->pages.size()); }

// Calling it again after it has succeeded does nothing.
void PdfDocumentWriter::finish() {
    if (!d_->finished) d_->end();
}

}  // namespace platform::report
