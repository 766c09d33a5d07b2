/*
 * Creates a demonstration database at the folder or URL given as the one positional argument. The
 * target is checked for existing database files first, and creation starts only if there are none
 * or the replace flag was given. The session getter in the context is never called, so no host
 * session is opened on the target.
 */
#include <QFileInfo>

#include "host/command.h"
#include "server/server.h"

namespace {
int initDemo(host::CommandContext& ctx)
{
    const bool replace = ctx.args.contains(QStringLiteral("--substituir"));
    QStringList rest = ctx.args;
    // Drops every occurrence of the flag, wherever it stands: "--substituir demo-db" leaves one
    // entry and passes, while two targets leave two and exit with 2.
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
    // An exception from here skips the success line and reaches main, which prints it and exits
    // with 1.
    server::initDemo(target);
    ctx.out << "Banco de demonstração criado em " << server::withoutPassword(target) << "\n";
    return 0;
}
}  // namespace

TES_HOST_COMMAND("init-demo", "init-demo [--substituir] PASTA|URL   cria o banco de demonstração (SQLite numa pasta, ou PostgreSQL)",
                 initDemo);
TES_HOST_HELP("init-demo",
              "Cria o banco de demonstração: numa pasta (SQLite, com as pastas de remessa e\n"
                  "retorno dentro dela, guardadas relativas a ela) ou num banco PostgreSQL vazio\n"
                  "(as pastas ficam em demo-arquivos/ na pasta atual). Uma pasta que já tem um\n"
                  "banco só é substituída com --substituir. A senha do PostgreSQL pode vir de\n"
                  "TESOURARIA_DB_PASSWORD em vez da URL.\n"
                  "Exemplos:\n"
                  "  tesouraria-host init-demo demo-db\n"
                  "  TESOURARIA_DB_PASSWORD=senha tesouraria-host init-demo postgresql://usuario@127.0.0.1:5432/zelvo\n");
