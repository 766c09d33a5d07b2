// demo: the main job on the demo database — hand the session over, send the
// demo's clean payment batch through the payment dialog, unload.
#include "host/command.h"
#include "host/registry.h"
#include "host/session.h"

namespace {
int demo(host::CommandContext& ctx)
{
    auto& cmds = host::commands();
    auto sync = cmds.find(QStringLiteral("sync"));
    return sync->second.fn(ctx);
}
}  // namespace

TES_HOST_COMMAND("demo", "demo                  o trabalho principal sobre o banco de demonstração", demo);
