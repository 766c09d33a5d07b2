#pragma once
// A fresh database for one test (the server's empty schema, on SQLite or on
// the PostgreSQL server of TESOURARIA_PG_URL), with the host's slip data set
// table, and the library's "Data_Base" component working on it.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/database.h"
#include "qt_print.h"
#include "server/testing.h"

namespace teste {

class Base {
public:
    enum class Motor { SQLite, PostgreSQL };
    // PostgreSQL: null when TESOURARIA_PG_URL is unset.
    static std::unique_ptr<Base> criar(Motor motor);
    ~Base();

    Motor motor() const { return motor_; }
    QSqlDatabase conexao() const;
    // Runs statements separated by ";" at line ends; throws on failure.
    void executar(const QString& sql) const;
    void executarArquivo(const QString& caminho) const;
    std::vector<std::vector<QVariant>> linhas(const QString& sql) const;

private:
    Base() = default;
    Motor motor_ = Motor::SQLite;
    std::unique_ptr<server::testing::FreshDatabase> banco_;
    QString conexao_;
    std::unique_ptr<platform::db::Database> dataBase_;
};

QString fixture(const QString& nome);
QByteArray lerArquivo(const QString& caminho);

}  // namespace teste
