#include "tests/pix/support/zbar.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace pixtest {

bool zbarDisponivel()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

std::optional<std::vector<std::string>> decodificarQR(const std::vector<QImage>& imagens)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    QStringList args{QStringLiteral("-q"), QStringLiteral("--raw")};
    for (std::size_t i = 0; i < imagens.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("qr%1.png").arg(i));
        if (!imagens[i].save(path, "PNG"))
            return std::nullopt;
        args << path;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);  // D-Bus noise stays on stderr
    p.start(QStringLiteral("zbarimg"), args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    const QByteArray out = p.readAllStandardOutput();
    // With --raw every symbol's data is followed by one newline; the payloads
    // here never hold a newline themselves.
    std::vector<std::string> result;
    qsizetype start = 0;
    while (start < out.size()) {
        qsizetype nl = out.indexOf('\n', start);
        if (nl < 0)
            nl = out.size();
        result.emplace_back(out.constData() + start, static_cast<std::size_t>(nl - start));
        start = nl + 1;
    }
    if (result.size() != imagens.size())
        return std::nullopt;
    return result;
}

} // namespace pixtest
