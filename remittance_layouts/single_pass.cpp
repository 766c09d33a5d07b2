/*
 * Supplies what single-pass writers share: a silent stop for a run without items, conversion of
 * record and value errors into item faults, and date and title-number formatting.
 */
#include "remittance_layouts/single_pass.h"

#include "platform/ui/guard.h"
#include "remittance/engine/record.h"

namespace remittance::layouts {

void SinglePassWriter::validateRun(RunContext& run, Validation&)
{
    if (run.items().empty()) platform::ui::abortSilently();
}

void SinglePassWriter::tryLine(Validation& v, const Row& item, const std::function<void()>& form)
{
    try {
        form();
    } catch (const RecordError& e) {
        v.fault(item, e.message());
    } catch (const ConversionError& e) {
        v.fault(item, QStringLiteral("Valor inválido no item: ") + QString::fromUtf8(e.what()));
    }
}

QString ddmmyy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyy")) : QStringLiteral("000000"); }
QString yymmdd(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyMMdd")) : QStringLiteral("000000"); }

// The cut to ten characters comes before the removals, and only the first '-' and first '/' go:
// "12-345/6789" becomes "12-345/678", then "12345678".
QString cleanedTitleNumber(const QString& numeroTitulo)
{
    QString n = numeroTitulo.left(10);
    if (const qsizetype at = n.indexOf(u'-'); at >= 0) n.remove(at, 1);
    if (const qsizetype at = n.indexOf(u'/'); at >= 0) n.remove(at, 1);
    return n;
}

}  // namespace remittance::layouts
