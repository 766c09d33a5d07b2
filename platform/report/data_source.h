#pragma once
// What a report's detail bands repeat over: the rows of a query, or a plain
// table of values.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace platform::db {
class Query;
}

namespace platform::report {

class DataSource {
public:
    virtual ~DataSource() = default;
    virtual int rowCount() = 0;
    // Makes row (0-based) the current one; band hooks read it.
    virtual void moveTo(int row) = 0;
    // A field of the current row (name compared case-insensitively); a null
    // QVariant when the field is null. Throws ReportError for an unknown field.
    virtual QVariant value(const QString& field) = 0;
};

// A plain table of rows.
class TableSource final : public DataSource {
public:
    TableSource(QStringList fields, std::vector<std::vector<QVariant>> rows);
    int rowCount() override { return int(rows_.size()); }
    void moveTo(int row) override { cur_ = row; }
    QVariant value(const QString& field) override;
    int current() const { return cur_; }
private:
    QStringList fields_;
    std::vector<std::vector<QVariant>> rows_;
    int cur_ = -1;
};

// The rows of an open query: moving to a row moves the query's current record,
// so a band hook may read the query itself (fieldByName) as well. The query is
// not owned; when it is closed the report has no rows.
class QuerySource final : public DataSource {
public:
    explicit QuerySource(platform::db::Query& q) : q_(q) {}
    int rowCount() override;
    void moveTo(int row) override;
    QVariant value(const QString& field) override;
private:
    platform::db::Query& q_;
};

}  // namespace platform::report
