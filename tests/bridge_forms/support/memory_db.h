#pragma once
// An in-memory SQLite connection adopted by the library's database component
// ("Data_Base"), with the ZELVO_FIS schema attached, for the forms' tests.

#include <QSqlDatabase>
#include <QString>
#include <memory>

#include "platform/db/database.h"

class MemoryDb {
public:
    MemoryDb();
    ~MemoryDb();
    void exec(const QString& sql);   // fails the test on error
    QSqlDatabase connection() const;
private:
    QString conn_;
    std::unique_ptr<platform::db::Database> db_;
};
