#pragma once
// A fresh database for one test, on SQLite (a temporary folder with one file
// per schema) or PostgreSQL (a new database on the server of
// TESOURARIA_PG_URL), with the prints' tables, and the library's "Data_Base"
// component working on it.

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/database.h"
#include "qt_print.h"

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
    // First column of the first row.
    QVariant valor(const QString& sql) const;
    std::vector<std::vector<QVariant>> linhas(const QString& sql) const;

private:
    Base() = default;
    Motor motor_ = Motor::SQLite;
    QTemporaryDir pasta_;
    QString conexao_;
    QString url_;         // PostgreSQL: the server's database
    QString banco_;       // PostgreSQL: the fresh database
    std::unique_ptr<platform::db::Database> dataBase_;
};

QString fixture(const QString& nome);
QByteArray lerArquivo(const QString& caminho);

}  // namespace teste
