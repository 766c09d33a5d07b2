#include "host/command.h"
#include "server/server.h"

namespace {
int initDemo(host::CommandContext& ctx)
{
    if (ctx.args.isEmpty()) {
        ctx.err << "uso: init-demo PASTA|URL\n";
        return 2;
    }
    server::initDemo(ctx.args.first());
    ctx.out << "Banco de demonstração criado em " << ctx.args.first() << "\n";
    return 0;
}
}  // namespace

TES_HOST_COMMAND("init-demo", "init-demo PASTA|URL   cria o banco de demonstração (SQLite numa pasta, ou PostgreSQL)", initDemo);
