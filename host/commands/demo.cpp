// demo: the main job on the demo database — the session handed over, the
// demo's clean payment batch sent through the payment dialog and its password
// form, the library unloaded.
#include <QUrl>

#include "host/command.h"
#include "host/registry.h"
#include "host/session.h"
#include "server/server.h"

namespace {
int demo(host::CommandContext& ctx)
{
    auto& cmds = host::commands();
    auto send = cmds.find(QStringLiteral("send"));
    if (send == cmds.end()) return cmds.at(QStringLiteral("sync")).fn(ctx);
    // The demo's clean batch (server/demo/20_remessa.sql). The password is the
    // demo user's demo setting on SQLite; on PostgreSQL the server's own login
    // checks it, so it is the one the URL (or the environment) carries.
    QString password = server::isPostgresUrl(ctx.dbTarget) ? QUrl(ctx.dbTarget).password() : server::demoPassword();
    // A URL without its password: the one the environment gives the login.
    if (password.isEmpty()) password = server::databasePassword();
    ctx.args = {QStringLiteral("--batch"), QStringLiteral("4001"), QStringLiteral("--password"), password};
    return send->second.fn(ctx);
}
}  // namespace

TES_HOST_COMMAND("demo", "demo                  o trabalho principal: envia o lote limpo da demonstração", demo);
TES_HOST_HELP("demo",
              "Envia o lote limpo da demonstração (4001) com a senha da demonstração: no\n"
                  "SQLite, TESOURARIA_DEMO_PASSWORD ou \"demo\"; no PostgreSQL, a senha da URL.\n"
                  "Exemplo:\n"
                  "  tesouraria-host --db demo-db demo\n");
