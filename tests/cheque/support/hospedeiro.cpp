/*
 * Runs the host program to its end and returns its exit code with standard output and errors
 * merged in one text.
 */
#include "hospedeiro.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace cheque_teste {

Execucao executaHospedeiro(const QStringList& argumentos, const QString& pastaPrivada)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", pastaPrivada);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TES_BUILD_DIR "/host/tesouraria-host"), argumentos);
    Execucao e;
    // After two minutes the process is killed and codigo keeps its initial -1, with whatever was
    // written placed after the timeout note.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        e.saida = QStringLiteral("(tempo esgotado)\n") + QString::fromUtf8(p.readAll());
        return e;
    }
    e.codigo = p.exitCode();
    e.saida = QString::fromUtf8(p.readAll());
    return e;
}

}  // namespace cheque_teste
