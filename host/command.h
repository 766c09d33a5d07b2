#pragma once
// Headless commands of tesouraria-host. Each command lives in its own file
// under host/commands/ and registers itself with TES_HOST_COMMAND.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariant>
class QWidget;
#include <functional>

namespace host {

class Library;
class Session;

struct CommandContext {
    QStringList args;          // the command's own arguments (after its name)
    QString dbTarget;            // --db value: an SQLite data folder or a postgresql:// URL
    QTextStream& out;          // what the user would see goes here
    QTextStream& err;
    // Opens the database (prepared as the host prepares its session), loads the
    // library and hands the session over with DBSync; idempotent.
    std::function<Session&()> session;
};

// A command returns the process exit code.
using CommandFn = int (*)(CommandContext&);

struct CommandRegistrar {
    CommandRegistrar(const char* name, const char* usage, CommandFn fn);
};

#define TES_HOST_CONCAT2(a, b) a##b
#define TES_HOST_CONCAT(a, b) TES_HOST_CONCAT2(a, b)
#define TES_HOST_COMMAND(name, usage, fn) \
    static ::host::CommandRegistrar TES_HOST_CONCAT(tes_host_cmd_, __LINE__)(name, usage, fn)

// The longer help of a command ("help COMMAND", "COMMAND --help"): what it
// does, its options one a line, and at least one example.
struct HelpRegistrar {
    HelpRegistrar(const char* name, const char* help);
};
#define TES_HOST_HELP(name, help) \
    static ::host::HelpRegistrar TES_HOST_CONCAT(tes_host_help_, __LINE__)(name, help)

// Exit codes of the headless commands.
enum ExitCode : int {
    kExitOk = 0,         // done
    kExitFailed = 1,     // nothing done, or not all of it (a title not found, a message that stopped it)
    kExitUsage = 2,      // the command line is wrong
    kExitNoDisplay = 3,  // the main window was asked for and there is no display
};

// Value of "--key value" in args (empty when absent); hasFlag for "--key".
QString option(const QStringList& args, const QString& key, const QString& def = {});
bool hasFlag(const QStringList& args, const QString& key);

// "1,2,3" -> the numbers; throws naming the bad item, or when the list is empty.
QList<qlonglong> numberList(const QString& list);
// Runs one statement with positional values on the host's connection; throws
// with the driver's text.
void execSql(QSqlDatabase db, const QString& sql, const QVariantList& values = {});
// The key list under one key of ZELVO.CLAUSULA_IN, as the host writes it
// before a call.
void writeKeyList(QSqlDatabase db, int key, const QList<qlonglong>& numbers);

}  // namespace host

namespace host {
class Session;
// A button of the host's main window: runs with the open session.
using ActionFn = void (*)(Session& session, QWidget* parent);
struct ActionRegistrar {
    ActionRegistrar(const char* caption, ActionFn fn);
};
#define TES_HOST_ACTION(caption, fn) \
    static ::host::ActionRegistrar TES_HOST_CONCAT(tes_host_action_, __LINE__)(caption, fn)
}  // namespace host
