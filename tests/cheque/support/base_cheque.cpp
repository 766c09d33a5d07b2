/*
 * Gives each test its own database: an empty schema is created for the chosen engine, the session
 * prepared, the SQL fixture run statement by statement, and the same connection handed to the
 * "Data_Base" component. Tests then change and read data through helpers that throw
 * std::runtime_error with the database's message and the SQL, so a bad statement ends the test at
 * once. The component, the handle and the database are released in that order.
 */
#include "base_cheque.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <stdexcept>

#include "golden.h"
#include "server/server.h"

namespace cheque_teste {

const char* nomeMotor(Motor m) { return m == Motor::SQLite ? "SQLite" : "PostgreSQL"; }

std::unique_ptr<BaseCheque> BaseCheque::criar(Motor motor)
{
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<BaseCheque> b(new BaseCheque);
    b->fresh_ = motor == Motor::SQLite ? server::testing::freshSqlite(server::testing::Content::EmptySchema)
                                       : server::testing::freshPostgres(server::testing::Content::EmptySchema);
    if (!b->fresh_) return nullptr;
    b->db_ = b->fresh_->open(QStringLiteral("cheque_principal"));
    server::prepareSession(b->db_, 1);
    // Statements of the fixture end with ";" at a line's end.
    QString atual;
    for (const QString& linha : QString::fromUtf8(lerFixture(QStringLiteral("base.sql"))).split(u'\n')) {
        // Comment lines are dropped before the ";" check, so one that ends in ";" cannot close a
        // statement early.
        if (linha.trimmed().startsWith(QLatin1String("--"))) continue;
        atual += linha + u'\n';
        if (linha.trimmed().endsWith(u';')) {
            QString s = atual.trimmed();
            s.chop(1);
            b->executar(s);
            atual.clear();
        }
    }
    b->dataBase_ = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
    b->dataBase_->adoptHandle(platform::db::Handle{b->db_.connectionName()});
    return b;
}

BaseCheque::~BaseCheque()
{
    // dataBase_ is still null when criar stopped early. The component lets go of the connection
    // and db_ is emptied before fresh_ goes, since Qt expects no QSqlDatabase copy in use when its
    // connection is removed.
    if (dataBase_) dataBase_->detach();
    dataBase_.reset();
    db_ = QSqlDatabase();
    fresh_.reset();
}

QSqlDatabase BaseCheque::outraSessao(const QString& nome)
{
    // Qt identifies connections by name, so nome must differ from "cheque_principal" and from
    // other open sessions.
    QSqlDatabase outra = fresh_->open(nome);
    server::prepareSession(outra, 1);
    return outra;
}

void BaseCheque::executar(const QString& sql) const
{
    QSqlQuery q(db_);
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " em: " + sql).toStdString());
}

QVariant BaseCheque::valor(const QString& sql) const
{
    QSqlQuery q(db_);
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " em: " + sql).toStdString());
    // Only the first column of the first row is read; no row gives an invalid QVariant.
    return q.next() ? q.value(0) : QVariant();
}

std::vector<std::vector<QVariant>> BaseCheque::linhas(const QString& sql) const
{
    QSqlQuery q(db_);
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " em: " + sql).toStdString());
    std::vector<std::vector<QVariant>> out;
    while (q.next()) {
        std::vector<QVariant> r;
        for (int i = 0; i < q.record().count(); ++i) r.push_back(q.value(i));
        out.push_back(r);
    }
    return out;
}

}  // namespace cheque_teste
