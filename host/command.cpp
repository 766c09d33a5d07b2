#include "host/command.h"

#include <map>

#include "host/registry.h"

namespace host {

std::map<QString, CommandEntry>& commands()
{
    static std::map<QString, CommandEntry> c;
    return c;
}

CommandRegistrar::CommandRegistrar(const char* name, const char* usage, CommandFn fn)
{
    commands()[QString::fromUtf8(name)] = CommandEntry{QString::fromUtf8(usage), fn};
}

QString option(const QStringList& args, const QString& key, const QString& def)
{
    int i = args.indexOf(key);
    if (i >= 0 && i + 1 < args.size()) return args[i + 1];
    return def;
}

bool hasFlag(const QStringList& args, const QString& key) { return args.contains(key); }

}  // namespace host

namespace host {
std::vector<ActionEntry>& actions()
{
    static std::vector<ActionEntry> a;
    return a;
}
ActionRegistrar::ActionRegistrar(const char* caption, ActionFn fn) { actions().push_back({QString::fromUtf8(caption), fn}); }
}  // namespace host
