#include "base.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUuid>
#include <stdexcept>

namespace teste {

namespace {
const char* const kEsquemas[] = {"zelvo", "zelvo_fin", "zelvo_mat", "zelvo_ven", "zelvo_coop"};

QSqlDatabase abrirPg(const QUrl& url, const QString& banco, const QString& nome)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", nome);
    db.setHostName(url.host());
    db.setPort(url.port(5432));
    db.setUserName(url.userName());
    db.setPassword(url.password());
    db.setDatabaseName(banco);
    if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
    return db;
}
}  // namespace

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
    b->conexao_ = "teste_" + QUuid::createUuid().toString(QUuid::Id128);
    if (motor == Motor::SQLite) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", b->conexao_);
        db.setDatabaseName(b->pasta_.filePath("main.db"));
        if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
        for (const char* e : kEsquemas)
            b->executar(QStringLiteral("attach database '%1' as %2").arg(b->pasta_.filePath(QString(e) + ".db"), e));
    } else {
        const QString url = qEnvironmentVariable("TESOURARIA_PG_URL");
        if (url.isEmpty()) return nullptr;
        const QUrl u(url);
        b->url_ = url;
        b->banco_ = "tes_impressao_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
        {
            QSqlDatabase adm = abrirPg(u, u.path().mid(1), b->conexao_ + "_adm");
            QSqlQuery q(adm);
            if (!q.exec("create database " + b->banco_)) throw std::runtime_error(q.lastError().text().toStdString());
            adm.close();
        }
        QSqlDatabase::removeDatabase(b->conexao_ + "_adm");
        abrirPg(u, b->banco_, b->conexao_);
        for (const char* e : kEsquemas) b->executar(QStringLiteral("create schema %1").arg(e));
    }
    b->executarArquivo(fixture("esquema.sql"));
    b->dataBase_ = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
    b->dataBase_->adoptHandle(platform::db::Handle{b->conexao_});
    return b;
}

Base::~Base()
{
    dataBase_.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(conexao_, false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(conexao_);
    if (motor_ == Motor::PostgreSQL && !banco_.isEmpty()) {
        const QUrl u(url_);
        {
            QSqlDatabase adm = abrirPg(u, u.path().mid(1), conexao_ + "_adm");
            QSqlQuery q(adm);
            q.exec("drop database if exists " + banco_);
            adm.close();
        }
        QSqlDatabase::removeDatabase(conexao_ + "_adm");
    }
}

QSqlDatabase Base::conexao() const { return QSqlDatabase::database(conexao_, false); }

void Base::executar(const QString& sql) const
{
    QString atual;
    const QStringList linhas = sql.split('\n');
    for (const QString& l : linhas) {
        if (l.trimmed().startsWith("--")) continue;
        atual += l + '\n';
        if (l.trimmed().endsWith(';')) {
            QString s = atual.trimmed();
            s.chop(1);
            QSqlQuery q(conexao());
            if (!q.exec(s)) throw std::runtime_error((q.lastError().text() + " em: " + s).toStdString());
            atual.clear();
        }
    }
    if (!atual.trimmed().isEmpty()) {
        QSqlQuery q(conexao());
        if (!q.exec(atual.trimmed())) throw std::runtime_error((q.lastError().text() + " em: " + atual).toStdString());
    }
}

void Base::executarArquivo(const QString& caminho) const { executar(QString::fromUtf8(lerArquivo(caminho))); }

QVariant Base::valor(const QString& sql) const
{
    QSqlQuery q(conexao());
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " em: " + sql).toStdString());
    return q.next() ? q.value(0) : QVariant();
}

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
