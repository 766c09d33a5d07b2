/*
 * Gives report bands one way to read rows, from memory or from a live query, with unknown fields
 * reported as ReportError in both.
 */
#include "platform/report/data_source.h"

#include "platform/db/query.h"
#include "platform/report/report.h"

namespace platform::report {

TableSource::TableSource(QStringList fields, std::vector<std::vector<QVariant>> rows)
    : fields_(std::move(fields)), rows_(std::move(rows)) {}

QVariant TableSource::value(const QString& field) {
    int i = -1;
    for (int k = 0; k < fields_.size() && i < 0; ++k)
        if (fields_[k].compare(field, Qt::CaseInsensitive) == 0) i = k;
    // The name is checked before the row, so a wrong field throws even when no row is current. A
    // row shorter than the field list reads as null.
    if (i < 0) throw ReportError(QStringLiteral("Field '%1' not found").arg(field));
    if (cur_ < 0 || cur_ >= int(rows_.size())) return {};
    const auto& r = rows_[size_t(cur_)];
    return size_t(i) < r.size() ? r[size_t(i)] : QVariant();
}

int QuerySource::rowCount() { return q_.active() ? q_.recordCount() : 0; }

void QuerySource::moveTo(int row) {
    // Record numbers start at 1: row 0 is record 1.
    if (q_.active()) q_.setRecNo(row + 1);
}

QVariant QuerySource::value(const QString& field) {
    // Checked first so that an unknown name raises the report's own error.
    if (q_.fieldIndex(field) < 0) throw ReportError(QStringLiteral("Field '%1' not found").arg(field));
    auto f = q_.fieldByName(field);
    if (f.isNull()) return {};
    return f.value();
}

}  // namespace platform::report
