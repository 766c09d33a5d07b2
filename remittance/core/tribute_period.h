#pragma once
// The period of a tribute (the title's exercise as the user stored it:
// "11/2026", "30/11/2026", "112026") in the form of the field that carries
// it.

#include <QString>
#include <string_view>

namespace remittance {

enum class PeriodForm {
    MMYYYY,     // competence, reference period
    DDMMYYYY,   // assessment period
    YYYY,       // year
};

// The digits of the stored period in the field's form: a text already in
// that form comes out as it was; digits alone in the other order (YYYYMM,
// YYYYMMDD) are taken so when only that order is a date; a text with
// separators (day, month and a four-digit year, in that order or the year
// first) is read part by part; a longer form gives the shorter one (a date
// gives its month and year), a month and year in DDMMYYYY form the month's
// last day (the day a monthly period is assessed on). An empty text stays
// empty (the field's zeros). A text that cannot be read in the form (a year
// alone for MMYYYY, a two-digit year, month 13, 31/02) throws RecordError
// naming the record and field, so the item is an inconsistency instead of a
// slash or a cut year in a numeric field.
QString tributePeriod(const QString& exercise, PeriodForm form, const QString& record, const QString& field,
                      int start, int end);

class Record;
// The same for a field of a record filled from its description.
QString tributePeriod(const Record& r, std::string_view field, const QString& exercise, PeriodForm form);

}  // namespace remittance
