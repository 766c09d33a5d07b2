// SQLite keeps any value in any column; PostgreSQL refuses a text longer than
// its VARCHAR, a text in a number column or a malformed date, and the
// original's Oracle never holds an empty text (it stores NULL). Every row of the
// demo (the base and every area file) must load on both engines, so this
// catches on SQLite what only PostgreSQL would refuse.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "server/server.h"
#include "server/support/server_checks.h"
#include "server/testing.h"

using namespace server::testing;

namespace {
// Every column whose values PostgreSQL would refuse, as "schema.table.column
// TYPE holds VALUE"; *columns counts the columns looked at.
QStringList typeFaults(const QSqlDatabase& db, int* columns)
{
    static const QRegularExpression varchar(QStringLiteral(R"(^VARCHAR\((\d+)\)$)"), QRegularExpression::CaseInsensitiveOption);
    QStringList faults;
    *columns = 0;
    for (const QString& schema : server::schemas()) {
        QSqlQuery tables(db);
        EXPECT_TRUE(tables.exec("select name from " + schema + ".sqlite_master where type = 'table'"));
        while (tables.next()) {
            const QString name = tables.value(0).toString(), table = schema + u'.' + name;
            QSqlQuery info(db);
            EXPECT_TRUE(info.exec("pragma " + schema + ".table_info(" + name + ")"));
            while (info.next()) {
                const QString col = info.value(1).toString(), type = info.value(2).toString().toUpper();
                QString bad;
                // An empty text is a state the original's Oracle cannot hold (it stores NULL).
                if (const auto m = varchar.match(type); m.hasMatch())
                    bad = QStringLiteral("typeof(%1) not in ('text', 'null') or length(%1) > %2 or %1 = ''").arg(col, m.captured(1));
                else if (type == QLatin1String("INTEGER") || type == QLatin1String("SMALLINT") || type == QLatin1String("BIGINT"))
                    bad = QStringLiteral("typeof(%1) not in ('integer', 'null')").arg(col);
                else if (type.startsWith(QLatin1String("NUMERIC")))
                    bad = QStringLiteral("typeof(%1) not in ('integer', 'real', 'null')").arg(col);
                else if (type == QLatin1String("DATE"))
                    bad = QStringLiteral("%1 is not null and (typeof(%1) <> 'text' or date(%1) is null or date(%1) <> %1)").arg(col);
                else if (type == QLatin1String("TIMESTAMP"))
                    bad = QStringLiteral("%1 is not null and (typeof(%1) <> 'text' or datetime(%1) is null or "
                                         "(datetime(%1) <> %1 and date(%1) <> %1))")
                              .arg(col);
                if (bad.isEmpty()) continue;
                ++*columns;
                QSqlQuery q(db);
                if (!q.exec("select " + col + " from " + table + " where " + bad)) {
                    faults << table + u'.' + col + QStringLiteral(": ") + q.lastError().text();
                    continue;
                }
                if (q.next()) faults << table + u'.' + col + u' ' + type + QStringLiteral(" holds ") + q.value(0).toString();
            }
        }
    }
    return faults;
}
}  // namespace

TEST(TypesSqlite, EveryDemoValueFitsItsDeclaredType)
{
    auto d = freshSqlite();
    QSqlDatabase db = d->open(QStringLiteral("tipos"));
    int columns = 0;
    const QStringList faults = typeFaults(db, &columns);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GT(columns, 300);
}

TEST(TypesSqlite, TheCheckFindsWhatPostgresWouldRefuse)
{
    auto d = freshSqlite(Content::EmptySchema);
    QSqlDatabase db = d->open(QStringLiteral("tipos_ruins"));
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("pragma foreign_keys = off"));
    ASSERT_TRUE(q.exec("insert into zelvo_fin.banco (codigo_banco, nome, largura) values (1, '" + QString(41, u'x') + "', 80)"));
    ASSERT_TRUE(q.exec("insert into zelvo_fin.banco (codigo_banco, nome, largura, codigo_ispb) values (2, 'B', 'oitenta', '')"));
    ASSERT_TRUE(q.exec("insert into zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
                       "codigo_empresa, codigo_especie_movimento, valor, data) values (1, 1, 1, 'CHE', 'dez', '19/12/2026')"));
    int columns = 0;
    QStringList faults = typeFaults(db, &columns);
    faults.sort();
    EXPECT_EQ(faults, (QStringList{"zelvo_fin.banco.codigo_ispb VARCHAR(8) holds ", "zelvo_fin.banco.largura SMALLINT holds oitenta", "zelvo_fin.banco.nome VARCHAR(40) holds " + QString(41, u'x'),
                                   "zelvo_fin.movimento_bancario.data DATE holds 19/12/2026",
                                   "zelvo_fin.movimento_bancario.valor NUMERIC(12,2) holds dez"}));
}
