/*
 * Reads a PDF's text and page count through the external programs pdftotext and pdfinfo.
 */
#include "common/pdf.h"

#include <QProcess>
#include <QRegularExpression>

namespace testpdf {

static QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // Also false when the program cannot be started, so that case and a timeout both give an empty
    // text, which pages turns into -1.
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString text(const QString& pdf) { return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}); }

int pages(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace testpdf
