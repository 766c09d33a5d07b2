#pragma once
#include <QString>
#include <map>

#include "host/command.h"

namespace host {
struct CommandEntry {
    QString usage;
    CommandFn fn = nullptr;
};
std::map<QString, CommandEntry>& commands();
}  // namespace host

#include <vector>
namespace host {
struct ActionEntry {
    QString caption;
    ActionFn fn = nullptr;
};
std::vector<ActionEntry>& actions();
}  // namespace host
