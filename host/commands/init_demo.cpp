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
TES_HOST_HELP("init-demo",
              "Cria o banco de demonstração: numa pasta (SQLite, com as pastas de remessa e\n"
                  "retorno dentro dela, guardadas relativas a ela) ou num banco PostgreSQL vazio\n"
                  "(as pastas ficam em demo-arquivos/ na pasta atual).\n"
                  "Exemplos:\n"
                  "  tesouraria-host init-demo demo-db\n"
                  "  tesouraria-host init-demo postgresql://usuario:senha@127.0.0.1:5432/zelvo\n");
