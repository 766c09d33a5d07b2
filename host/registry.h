#pragma once
#include <QString>
#include <map>

#include "host/command.h"

namespace host {
struct CommandEntry {
    QString usage;   // "NAME ARGS   summary" (the summary after the first run of three or more blanks)
    CommandFn fn = nullptr;
    QString help;    // the longer help; empty: the usage line only
};
std::map<QString, CommandEntry>& commands();

// What "help" prints: the global usage and one wrapped line per command; and
// the help of one command. `width` is the width the text is wrapped to.
QString generalHelp(int width = 80);
// Empty when there is no such command.
QString commandHelp(const QString& name, int width = 80);
// `text` wrapped at blanks to `width` columns, later lines indented by `indent`.
QString wrap(const QString& text, int width, int indent);
}  // namespace host

#include <vector>
namespace host {
struct ActionEntry {
    QString caption;
    ActionFn fn = nullptr;
};
std::vector<ActionEntry>& actions();
}  // namespace host
