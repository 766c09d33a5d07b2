#pragma once
// A PDF document written page by page as reports are laid out, for long runs
// of pages (a batch of bank slips): each page goes to the file as soon as it
// is added, so memory does not grow with the page count; the fonts are
// embedded once, as subsets of the glyphs the document uses; a picture used on
// many pages is stored once; one-bit pictures are drawn as rectangles.
//
// It draws what a prepared report page holds (texts, lines, rectangles,
// pictures) as paintPage does; the other outputs of the report layer stay on
// Qt's own PDF writer.

#include <QString>
#include <memory>

class QIODevice;

namespace platform::report {

class Report;

class PdfDocumentWriter {
public:
    // Writes to `out` (open for writing); the title goes to the document's
    // information.
    PdfDocumentWriter(QIODevice& out, const QString& title);
    ~PdfDocumentWriter();
    PdfDocumentWriter(const PdfDocumentWriter&) = delete;
    PdfDocumentWriter& operator=(const PdfDocumentWriter&) = delete;

    // Appends page `index` of a prepared report. Raises ReportError when the
    // device refuses the bytes.
    void addPage(const Report& report, int index);
    int pageCount() const;
    // Writes the fonts, the page tree and the cross-reference table; nothing
    // may be added afterwards.
    void finish();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace platform::report
