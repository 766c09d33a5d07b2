#pragma once
// Reads a PDF back with poppler's command-line tools.

#include <QString>

namespace testpdf {
QString text(const QString& pdf);   // pdftotext -layout FILE -
int pages(const QString& pdf);      // pdfinfo's "Pages:"; -1 when unreadable
}  // namespace testpdf
