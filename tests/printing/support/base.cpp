/*
 * Sets up a throwaway database for one printing test and gives direct SQL access to it. criar
 * makes the empty schema, opens it under its own connection name, runs the fixture script and then
 * lets the library's component adopt that same connection. Test SQL and library code therefore see
 * the same data.
 */
#include "base.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <stdexcept>

namespace teste {

QString fixture(const QString& nome) { return QStringLiteral(TES_FIXTURES "/printing/") + nome; }

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("sem o arquivo " + caminho).toStdString());
    return f.readAll();
}

std::unique_ptr<Base> Base::criar(Motor motor)
{
    std::unique_ptr<Base> b(new Base);
    b->motor_ = motor;
    b->banco_ = motor == Motor::SQLite ? server::testing::freshSqlite(server::testing::Content::EmptySchema)
                                       : server::testing::freshPostgres(server::testing::Content::EmptySchema);
    if (!b->banco_) return nullptr;
    // Qt keeps connections by name for the whole process, so a unique name keeps two databases
    // apart.
    b->conexao_ = "teste_" + QUuid::createUuid().toString(QUuid::Id128);
    b->banco_->open(b->conexao_);
    b->executarArquivo(fixture("esquema.sql"));
    b->dataBase_ = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
    b->dataBase_->adoptHandle(platform::db::Handle{b->conexao_});
    return b;
}

Base::~Base()
{
    // The component goes first because it works on the connection that banco_ opened.
    dataBase_.reset();
    banco_.reset();
}

// The false argument stops Qt from opening a closed connection as a side effect of the lookup.
QSqlDatabase Base::conexao() const { return QSqlDatabase::database(conexao_, false); }

void Base::executar(const QString& sql) const
{
    QString atual;
    auto roda = [&](QString s) {
        s = s.trimmed();
        if (s.endsWith(';')) s.chop(1);
        if (s.isEmpty()) return;
        QSqlQuery q(conexao());
        if (!q.exec(s)) throw std::runtime_error((q.lastError().text() + " em: " + s).toStdString());
    };
    // A statement ends only where a line ends with ";", so a semicolon in the middle of a line
    // does not split it.
    for (const QString& l : sql.split('\n')) {
        if (l.trimmed().startsWith("--")) continue;
        atual += l + '\n';
        if (l.trimmed().endsWith(';')) {
            roda(atual);
            atual.clear();
        }
    }
    // Runs a last statement that has no semicolon; blank remains are ignored.
    roda(atual);
}

void Base::executarArquivo(const QString& caminho) const { executar(QString::fromUtf8(lerArquivo(caminho))); }

std::vector<std::vector<QVariant>> Base::linhas(const QString& sql) const
{
    QSqlQuery q(conexao());
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " em: " + sql).toStdString());
    std::vector<std::vector<QVariant>> out;
    while (q.next()) {
        std::vector<QVariant> r;
        for (int i = 0; i < q.record().count(); ++i) r.push_back(q.value(i));
        out.push_back(r);
    }
    return out;
}

}  // namespace teste
