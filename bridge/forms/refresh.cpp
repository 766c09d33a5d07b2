/*
 * Closes and reopens an idle query, then returns by row number, so row 9 becomes row 6 if only 6
 * come back.
 */
#include "bridge/forms/refresh.h"

#include <algorithm>

#include "platform/db/query.h"

namespace bridge::forms {

void refreshDataSet(platform::db::Query& q) {
    if (!q.active() || q.state() != platform::db::Query::State::Browse || q.updatesPending()) return;
    const int rec = q.recNo();
    q.close();
    q.open();
    if (rec > 0 && q.recordCount() > 0) q.setRecNo(std::min(rec, q.recordCount()));
}

}  // namespace bridge::forms
