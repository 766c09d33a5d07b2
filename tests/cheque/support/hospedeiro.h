#pragma once
// Runs tesouraria-host (the real program, loading the real library) with a
// command line, on the display-less platform, and gives back what it wrote.

#include <QString>
#include <QStringList>

namespace cheque_teste {

struct Execucao {
    int codigo = -1;
    QString saida;
};

// `pastaPrivada`: the user's private folder for print files of that run.
Execucao executaHospedeiro(const QStringList& argumentos, const QString& pastaPrivada);

}  // namespace cheque_teste
