#include <QFileInfo>

#include "host/command.h"
#include "server/server.h"

namespace {
int initDemo(host::CommandContext& ctx)
{
    const bool replace = ctx.args.contains(QStringLiteral("--substituir"));
    QStringList rest = ctx.args;
    rest.removeAll(QStringLiteral("--substituir"));
    if (rest.size() != 1) {
        ctx.err << "uso: init-demo [--substituir] PASTA|URL\n";
        return 2;
    }
    const QString target = rest.first();
    // An existing database is never dropped unless asked for.
    const QStringList existing = server::existingDatabaseFiles(target);
    if (!existing.isEmpty() && !replace) {
        ctx.err << "A pasta " << target << " já contém um banco de dados (" << existing.join(QStringLiteral(", "))
                << "), que seria apagado. Para substituí-lo: init-demo --substituir " << target << "\n";
        return 1;
    }
    server::initDemo(target);
    ctx.out << "Banco de demonstração criado em " << server::withoutPassword(target) << "\n";
    return 0;
}
}  // namespace

TES_HOST_COMMAND("init-demo", "init-demo [--substituir] PASTA|URL   cria o banco de demonstração (SQLite numa pasta, ou PostgreSQL)",
                 initDemo);
