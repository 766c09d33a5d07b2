#pragma once
// Re-reading a data set from the database ("Refresh"), keeping the current row.

namespace platform::db {
class Query;
}

namespace bridge::forms {

// Reads the query's rows again and keeps the current position (clamped to the
// rows read). A query holding changes not yet written (cached updates, or rows
// changed only in memory) is left as it is, so nothing typed is lost.
void refreshDataSet(platform::db::Query& q);

}  // namespace bridge::forms
