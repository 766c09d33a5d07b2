#pragma once
// A fresh database with the cheque fixture for one test, on SQLite or on the
// PostgreSQL server of TESOURARIA_PG_URL, with the library's "Data_Base"
// component on its connection (the session's company set to 1).

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/database.h"
#include "server/testing.h"

namespace cheque_teste {

enum class Motor { SQLite, PostgreSQL };
const char* nomeMotor(Motor m);

class BaseCheque {
public:
    // PostgreSQL: null when TESOURARIA_PG_URL is unset.
    static std::unique_ptr<BaseCheque> criar(Motor motor);
    ~BaseCheque();

    QSqlDatabase conexao() const { return db_; }
    // A second session on the same database (another workstation).
    QSqlDatabase outraSessao(const QString& nome);
    void executar(const QString& sql) const;   // one statement
    QVariant valor(const QString& sql) const;
    std::vector<std::vector<QVariant>> linhas(const QString& sql) const;

private:
    BaseCheque() = default;
    std::unique_ptr<server::testing::FreshDatabase> fresh_;
    QSqlDatabase db_;
    std::unique_ptr<platform::db::Database> dataBase_;
};

}  // namespace cheque_teste
