#pragma once
// A fresh SQLite database for the readers: the library's "Data_Base" over a
// temporary data folder, with the payment tables the readers look up and the
// items of tests/fixtures/returns.

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/db/database.h"

namespace teste {

class BancoTeste {
public:
    // The tables and the bank register; with `itens`, the fixture items too.
    explicit BancoTeste(bool itens = true);
    ~BancoTeste();

    QSqlDatabase conexao();
    void exec(const QString& sql);
    // Statements separated by ";" at a line end.
    void script(const QString& arquivo);
    // Changes made by this connection since it opened.
    int mudancas();
    QString pasta() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<platform::db::Database> db_;
};

}  // namespace teste
