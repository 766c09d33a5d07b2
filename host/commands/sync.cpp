// sync: the host contract end to end — load, hand over the session, unload —
// and a check that the host's connection is still the host's afterwards.
#include <QSqlQuery>

#include "host/command.h"
#include "host/session.h"

namespace {
int sync(host::CommandContext& ctx)
{
    host::Session& s = ctx.session();
    const int params = int(s.sessionParameters().size());
    s.library();
    ctx.out << "Sessão entregue à biblioteca (" << params << " parâmetros).\n";
    QSqlQuery left(s.database());
    left.exec(QStringLiteral("select count(*) from zelvo_session where substr(name, 1, 5) = '*BDE*'"));
    left.next();
    ctx.out << "Linhas de sessão restantes: " << left.value(0).toInt() << "\n";
    s.library().libExit();
    QSqlQuery alive(s.database());
    const bool ok = alive.exec(QStringLiteral("select 1")) && alive.next();
    ctx.out << "Biblioteca finalizada; conexão do hospedeiro " << (ok ? "ativa" : "FECHADA") << ".\n";
    return ok ? 0 : 1;
}
}  // namespace

TES_HOST_COMMAND("sync", "sync                  carrega a biblioteca, entrega a sessão, finaliza", sync);
TES_HOST_HELP("sync",
              "Carrega a biblioteca, entrega a sessão (DBSync), confere que as linhas de\n"
                  "sessão foram consumidas, finaliza (LibExit) e confere que a conexão do\n"
                  "hospedeiro continua aberta.\n"
                  "Exemplo:\n"
                  "  tesouraria-host --db demo-db sync\n");
