#include "golden.h"

#include <QFile>
#include <QStringList>

namespace cheque_teste {

QString caminhoFixture(const QString& nome) { return QStringLiteral(TES_FIXTURES "/cheque/") + nome; }

QByteArray lerFixture(const QString& nome)
{
    QFile f(caminhoFixture(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString compararGolden(const QString& nome, const QString& obtido)
{
    if (qEnvironmentVariableIntValue("TES_REGRAVAR_GOLDEN") == 1) {
        QFile f(caminhoFixture(nome));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "não gravou " + nome;
        f.write(obtido.toUtf8());
        return {};
    }
    const QString esperado = QString::fromUtf8(lerFixture(nome));
    if (esperado == obtido) return {};
    const QStringList a = esperado.split('\n'), b = obtido.split('\n');
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QStringLiteral("<fim>");
        const QString y = i < b.size() ? b[i] : QStringLiteral("<fim>");
        if (x != y)
            return QStringLiteral("%1, linha %2:\n  esperado |%3|\n  obtido   |%4|").arg(nome).arg(i + 1).arg(x, y);
    }
    return nome + ": diferem";
}

}  // namespace cheque_teste
