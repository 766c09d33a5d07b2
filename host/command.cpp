#include "host/command.h"

#include <QSqlError>
#include <QSqlQuery>
#include <map>
#include <stdexcept>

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

QList<qlonglong> numberList(const QString& list)
{
    QList<qlonglong> out;
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong n = item.trimmed().toLongLong(&ok);
        if (!ok || n <= 0) throw std::invalid_argument(("Número inválido na lista: \"" + item + "\"").toStdString());
        out << n;
    }
    if (out.isEmpty()) throw std::invalid_argument("Nenhum número informado.");
    return out;
}

void execSql(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    if (!q.prepare(sql)) throw std::runtime_error(q.lastError().text().toStdString());
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
    if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
}

void writeKeyList(QSqlDatabase db, int key, const QList<qlonglong>& numbers)
{
    execSql(db, QStringLiteral("delete from zelvo.clausula_in where chave = ?"), {key});
    for (qlonglong n : numbers)
        execSql(db, QStringLiteral("insert into zelvo.clausula_in (chave, numero) values (?, ?)"), {key, n});
}

}  // namespace host

namespace host {
std::vector<ActionEntry>& actions()
{
    static std::vector<ActionEntry> a;
    return a;
}
ActionRegistrar::ActionRegistrar(const char* caption, ActionFn fn) { actions().push_back({QString::fromUtf8(caption), fn}); }
}  // namespace host
