#pragma once
// A forward-only read of one prepared statement for many rows, values
// converted only when a column is asked for. The rows of a remittance run
// to a hundred thousand with a hundred columns, most of them null: on the
// embedded engine the statement runs on the connection's own handle and a
// column is turned into a QVariant only when read, instead of every column
// of every row going through the driver's UTF-16 copy first. Values come
// with the types the Qt driver gives (whole numbers as qint64, fractions as
// double, texts as QString, null as an invalid QVariant), on both engines.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>

namespace platform::db {

class Cursor {
public:
    // Throws DatabaseError when the statement cannot be prepared.
    Cursor(QSqlDatabase connection, const QString& sql);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // A :name parameter of the statement (name without the colon).
    void bind(const QString& name, const QVariant& value);
    void exec();
    bool next();
    // Lets go of the rows read (the statement stays prepared for the next
    // exec()): a statement left stepped keeps the engine's read open.
    void finish();

    int columnCount() const;
    // The result column's name as the statement gives it.
    QString columnName(int column) const;
    bool isNull(int column) const;
    QVariant value(int column) const;

    // A column's value as the engine holds it, for readers that keep many
    // rows: a text as its UTF-8 bytes (valid until the next row), read
    // without a QString. Other: an engine that gives only value().
    struct Cell {
        enum Kind { Null, Integer, Real, Text, Other } kind = Null;
        qint64 integer = 0;
        double real = 0;
        QByteArrayView utf8;
    };
    Cell cell(int column) const;
    // cell() of each of n columns, into out: one call for a row's many.
    void cells(const int* columns, int n, Cell* out) const;

private:
    struct Engine;
    struct Sqlite;
    struct Generic;
    std::unique_ptr<Engine> engine_;
};

}  // namespace platform::db
