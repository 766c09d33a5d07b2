#pragma once
// Golden files of the cheque prints under tests/fixtures/cheque/. With
// TES_REWRITE_GOLDEN=1 in the environment a test writes what it produced
// over the golden file and fails, so the difference is reviewed before the
// next run passes.

#include <QByteArray>
#include <QString>

namespace cheque_teste {

QString caminhoFixture(const QString& nome);
QByteArray lerFixture(const QString& nome);
// Compares the text with the golden file; returns an explanation when they
// differ (empty when equal).
QString compararGolden(const QString& nome, const QString& obtido);

}  // namespace cheque_teste

#include <QString>
#include <ostream>
// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
