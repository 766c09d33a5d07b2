#pragma once
// Golden files of the cheque prints under tests/fixtures/cheque/. With
// TES_REGRAVAR_GOLDEN=1 in the environment a test writes what it produced
// instead of comparing (for a deliberate change of layout, to be reviewed).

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
