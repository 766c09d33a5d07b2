/*
 * Turns the batch, parameter and item column lists into name arrays and shared Columns objects.
 * The nameOf functions index those arrays by enum value, so each enum must keep the order of its
 * list.
 */
#include "remittance/core/columns.h"

namespace remittance {

namespace {

#define TES_COLUMN_NAME(name) #name,
const char* const kBatch[] = {TES_BATCH_COLUMNS(TES_COLUMN_NAME)};
const char* const kParameters[] = {TES_PARAMETER_COLUMNS(TES_COLUMN_NAME)};
const char* const kItems[] = {TES_ITEM_COLUMNS(TES_COLUMN_NAME)};
#undef TES_COLUMN_NAME

template <size_t N>
std::shared_ptr<const Columns> columnsFrom(const char* const (&names)[N])
{
    QStringList list;
    list.reserve(qsizetype(N));
    for (const char* n : names) list << QString::fromLatin1(n);
    return Columns::of(list);
}

}  // namespace

std::shared_ptr<const Columns> batchColumns()
{
    // Built on the first call and shared afterwards; a function-local static makes that first
    // build thread-safe.
    static const auto c = columnsFrom(kBatch);
    return c;
}

std::shared_ptr<const Columns> parameterColumns()
{
    static const auto c = columnsFrom(kParameters);
    return c;
}

std::shared_ptr<const Columns> itemColumns()
{
    static const auto c = columnsFrom(kItems);
    return c;
}

// The index is not range-checked.
const char* nameOf(BatchCol c) { return kBatch[int(c)]; }
const char* nameOf(ParamCol c) { return kParameters[int(c)]; }
const char* nameOf(ItemCol c) { return kItems[int(c)]; }

}  // namespace remittance
