/*
 * Finds and reads the cheque fixtures and compares printed text, as UTF-8, with its golden file.
 */
#include "golden.h"

#include <QFile>
#include "common/testkit.h"

namespace cheque_teste {

QString caminhoFixture(const QString& nome) { return QStringLiteral(TES_FIXTURES "/cheque/") + nome; }

QByteArray lerFixture(const QString& nome)
{
    QFile f(caminhoFixture(nome));
    // A file that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString compararGolden(const QString& nome, const QString& obtido)
{
    return testkit::compareGolden(caminhoFixture(nome), obtido.toUtf8());
}

}  // namespace cheque_teste
