/*
 * Keeps the registries of headless commands and window actions, builds the help texts from them
 * and holds the argument and SQL helpers that commands share. Registrar objects in the command
 * files fill the registries during static initialisation, and the help functions read them later.
 * A usage string carries synopsis and summary together; they are split when the help is printed.
 * Errors in lists and SQL are thrown, so the calling command decides on the exit code.
 */
#include "host/command.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <map>
#include <stdexcept>

#include "host/registry.h"

namespace host {

std::map<QString, CommandEntry>& commands()
{
    // Created on first use, so a registrar in another file can run before this file's own statics
    // are set up. The map also puts the general help in name order.
    static std::map<QString, CommandEntry> c;
    return c;
}

CommandRegistrar::CommandRegistrar(const char* name, const char* usage, CommandFn fn)
{
    // The entry is created or reused, so a command and its help may register in either order. A
    // second command with the same name replaces the first.
    CommandEntry& e = commands()[QString::fromUtf8(name)];
    e.usage = QString::fromUtf8(usage);
    e.fn = fn;
}

HelpRegistrar::HelpRegistrar(const char* name, const char* help)
{
    commands()[QString::fromUtf8(name)].help = QString::fromUtf8(help);
}

// Fills lines word by word; the indent applies from the second line on and counts towards the
// width. With width 5 and indent 2, "aa bb cc" becomes "aa bb" and "  cc". Words are not split,
// and runs of spaces shrink to one.
QString wrap(const QString& text, int width, int indent)
{
    QString out, line;
    const QString pad(indent, u' ');
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            out += line + u'\n';
            line = pad;
        }
        if (!line.isEmpty() && line != pad) line += u' ';
        line += word;
    }
    return out + line;
}

namespace {
// "NAME ARGS   summary": the synopsis and the summary.
std::pair<QString, QString> splitUsage(const QString& usage)
{
    // Three or more blanks mark the end of the synopsis, so the synopsis itself must not contain
    // such a gap.
    static const QRegularExpression gap(QStringLiteral("\\s{3,}"));
    const auto m = gap.match(usage);
    if (!m.hasMatch()) return {usage.trimmed(), {}};
    return {usage.left(m.capturedStart()).trimmed(), usage.mid(m.capturedEnd()).trimmed()};
}
}  // namespace

QString generalHelp(int width)
{
    QString t;
    t += wrap(QStringLiteral("uso: tesouraria-host [--db PASTA|URL] [--db-password-file ARQUIVO] [--lib BIBLIOTECA] "
                             "[--user USUARIO] [--empresa N] [--language N] [COMANDO ...]"),
              width, 21) +
         u'\n';
    t += wrap(QStringLiteral("A senha do banco PostgreSQL: na URL, em TESOURARIA_DB_PASSWORD ou no arquivo de "
                             "--db-password-file (ou TESOURARIA_DB_PASSWORD_FILE)."),
              width, 0) +
         u'\n';
    t += wrap(QStringLiteral("Sem comando, abre a janela principal (precisa de uma tela). Sem --db, usa a variável "
                             "TESOURARIA_DB ou a pasta demo-db da pasta atual."),
              width, 0) +
         u'\n';
    t += QStringLiteral("\nComandos:\n");
    for (const auto& [name, e] : commands()) {
        // An entry that has help but no function cannot be run, so it is not listed.
        if (!e.fn) continue;
        const auto [synopsis, summary] = splitUsage(e.usage);
        t += QStringLiteral("  ") + wrap(synopsis, width - 2, 6) + u'\n';
        // The six leading blanks are added outside wrap, hence the width reduced by six; the
        // indent lines up the following lines.
        if (!summary.isEmpty()) t += QStringLiteral("      ") + wrap(summary, width - 6, 6) + u'\n';
    }
    t += u'\n' + wrap(QStringLiteral("\"tesouraria-host help COMANDO\" (ou \"COMANDO --help\") mostra as opções e um "
                                     "exemplo de cada comando."),
                      width, 0) +
         u'\n';
    t += wrap(QStringLiteral("Código de saída: 0 feito; 1 nada feito, ou não tudo (uma mensagem parou o trabalho, um "
                             "título não encontrado); 2 linha de comando errada; 3 sem tela para a janela principal."),
              width, 0) +
         u'\n';
    return t;
}

QString commandHelp(const QString& name, int width)
{
    auto it = commands().find(name);
    if (it == commands().end() || !it->second.fn) return {};
    const auto [synopsis, summary] = splitUsage(it->second.usage);
    QString t = wrap(QStringLiteral("uso: tesouraria-host [--db PASTA|URL] ") + synopsis, width, 6) + u'\n';
    if (!summary.isEmpty()) t += wrap(summary, width, 0) + u'\n';
    if (!it->second.help.isEmpty()) t += u'\n' + it->second.help.trimmed() + u'\n';
    return t;
}

QString option(const QStringList& args, const QString& key, const QString& def)
{
    // The first occurrence counts, and whatever follows it is taken as the value, even another
    // option. A key at the very end gives the default.
    int i = args.indexOf(key);
    if (i >= 0 && i + 1 < args.size()) return args[i + 1];
    return def;
}

bool hasFlag(const QStringList& args, const QString& key) { return args.contains(key); }

QList<qlonglong> numberList(const QString& list)
{
    QList<qlonglong> out;
    // Order and duplicates are kept and empty items skipped: "3,,1" gives 3 and 1. One bad, zero
    // or negative item rejects the whole list.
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
    // The old list goes first, so the numbers replace it instead of adding to it. An empty list
    // just clears the key.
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
