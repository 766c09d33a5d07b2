#pragma once
// What the layouts written in one pass over the items share: a payment
// without items ends the run silently (no file, no message, nothing
// recorded), and an item whose line cannot be formed (a value longer than
// its field, a control character, a negative amount, a number that is not
// one) is an inconsistency of the validation pass, so no file is written
// that the bank would read wrongly.

#include <QString>
#include <functional>

#include "remittance/core/run.h"

namespace remittance::fixed_width {

class SinglePassWriter : public Writer {
public:
    const WriterOptions& options() const override { return options_; }
    void validateRun(RunContext& run, Validation& v) override;

protected:
    // Runs `form`; a record or conversion error becomes a fault of the item.
    static void tryLine(Validation& v, const Row& item, const std::function<void()>& form);
    // A file of numbered lines: the header (line 1), one detail line per
    // item (from 2), the trailer after the last, with the counters of the
    // total paid and the items written.
    static void writeNumbered(RunContext& run, RemittanceFile& file, const QString& header,
                              const std::function<QString(const Row& item, int line)>& detail,
                              const std::function<QString(int line)>& trailer);
    WriterOptions options_;
};

// DDMMYY and YYMMDD of a date; zeros for no date.
QString ddmmyy(const QDate& d);
QString yymmdd(const QDate& d);
// The first 10 characters of the title number without its first "-" and
// then its first "/".
QString cleanedTitleNumber(const QString& numeroTitulo);

}  // namespace remittance::fixed_width
