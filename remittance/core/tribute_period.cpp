/*
 * Turns a tribute's stored exercise into the digits of a record field. The text is cut into runs
 * of digits, and the number and length of the runs decide which is day, month and year; the parts
 * are range-checked and then printed in the requested form. A text without usable parts ends in a
 * RecordError that carries the field's name and positions, while an empty one returns before any
 * parsing. The overload taking a Record looks up those names and positions and hands over to the
 * other.
 */
#include "remittance/core/tribute_period.h"

#include <QDate>
#include <QStringList>
#include <optional>

#include "platform/text/texto.h"
#include "remittance/core/record.h"
#include "remittance/core/row.h"

namespace remittance {

namespace {

// A zero month means, like a zero day, that the text gave none. Where partsOf() returns a value,
// the year lies in 1900..2999.
struct Parts {
    int day = 0;   // 0: none
    int month = 0;
    int year = 0;
};

// The parts of a stored period; nothing when they cannot be told apart.
std::optional<Parts> partsOf(const QString& text)
{
    // A character outside ASCII 0-9 ends a run whatever it is, so "11/2026" and "11-2026" both
    // give the pieces 11 and 2026.
    QStringList pieces;
    QString current;
    for (QChar c : text) {
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            current += c;
        } else if (!current.isEmpty()) {
            pieces << current;
            current.clear();
        }
    }
    // The last run has no separator after it; without this line "11/2026" would lose its year.
    if (!current.isEmpty()) pieces << current;
    Parts p;
    if (pieces.size() == 1) {
        // The digits alone: in the field's order (MMYYYY, DDMMYYYY), else
        // the year first (YYYYMM, YYYYMMDD) when only that order is a date.
        const QString& d = pieces[0];
        if (d.size() == 4) {
            p.year = d.toInt();
        } else if (d.size() == 6) {
            // "112026" gives month 11, year 2026. "202611" gives month 20 first, so its last two
            // digits become the month. Accepted years begin with 19 to 29, so a year-first text
            // cannot pass as month-first.
            p.month = d.left(2).toInt(), p.year = d.mid(2).toInt();
            if ((p.month < 1 || p.month > 12) && d.mid(4).toInt() >= 1 && d.mid(4).toInt() <= 12)
                p.year = d.left(4).toInt(), p.month = d.mid(4).toInt();
        } else if (d.size() == 8) {
            p.day = d.left(2).toInt(), p.month = d.mid(2, 2).toInt(), p.year = d.mid(4).toInt();
            if (!QDate(p.year, p.month, p.day).isValid() &&
                QDate(d.left(4).toInt(), d.mid(4, 2).toInt(), d.mid(6).toInt()).isValid())
                p.year = d.left(4).toInt(), p.month = d.mid(4, 2).toInt(), p.day = d.mid(6).toInt();
        } else {
            return std::nullopt;
        }
    } else if (pieces.size() == 2) {
        // MM/YYYY or YYYY-MM
        const QString& a = pieces[0];
        const QString& b = pieces[1];
        if (a.size() <= 2 && b.size() == 4) p.month = a.toInt(), p.year = b.toInt();
        else if (a.size() == 4 && b.size() <= 2) p.year = a.toInt(), p.month = b.toInt();
        else return std::nullopt;
    } else if (pieces.size() == 3) {
        // DD/MM/YYYY or YYYY-MM-DD
        if (pieces[0].size() <= 2 && pieces[1].size() <= 2 && pieces[2].size() == 4)
            p.day = pieces[0].toInt(), p.month = pieces[1].toInt(), p.year = pieces[2].toInt();
        else if (pieces[0].size() == 4 && pieces[1].size() <= 2 && pieces[2].size() <= 2)
            p.year = pieces[0].toInt(), p.month = pieces[1].toInt(), p.day = pieces[2].toInt();
        else return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Month 0 passes here, as for a year alone; tributePeriod() refuses it for the forms that need
    // a month.
    if (p.month != 0 && (p.month < 1 || p.month > 12)) return std::nullopt;
    // A day without a month makes an invalid date too, so it is refused like 31/02.
    if (p.day != 0 && !QDate(p.year, p.month, p.day).isValid()) return std::nullopt;
    if (p.year < 1900 || p.year > 2999) return std::nullopt;
    return p;
}

// Pads to two digits, so "5/2026" becomes 052026 and not the five digits 52026.
QString two(int n) { return QString::number(n).rightJustified(2, u'0'); }

// The form as the user's message names it, in the notation the users write.
const char* formName(PeriodForm f)
{
    switch (f) {
    case PeriodForm::MMYYYY: return "MMAAAA";
    case PeriodForm::DDMMYYYY: return "DDMMAAAA";
    case PeriodForm::YYYY: return "AAAA";
    }
    return "";
}

}  // namespace

QString tributePeriod(const QString& exercise, PeriodForm form, const QString& record, const QString& field,
                      int start, int end)
{
    const QString text = TiraEspacos(exercise);
    if (text.isEmpty()) return {};
    const std::optional<Parts> p = partsOf(text);
    bool ok = p.has_value();
    // A missing day is no error even for DDMMYYYY, since the month's last day fills it.
    if (ok && form != PeriodForm::YYYY) ok = p->month != 0;
    if (!ok)
        throw RecordError(QStringLiteral("O período do tributo \"%1\" não pode ser lido no formato %2 (registro %3, campo "
                                         "\"%4\", posições %5 a %6): corrija o exercício do título!")
                              .arg(valorCitado(text, 20), QString::fromLatin1(formName(form)), record, field)
                              .arg(start)
                              .arg(end),
                          record, field, start, end);
    const QString year = QString::number(p->year);
    switch (form) {
    case PeriodForm::YYYY: return year;
    case PeriodForm::MMYYYY: return two(p->month) + year;
    case PeriodForm::DDMMYYYY: {
        // A monthly period ("11/2026") is assessed on the month's last day.
        const int day = p->day != 0 ? p->day : QDate(p->year, p->month, 1).daysInMonth();
        // "02/2028" takes day 29 here and gives 29022028.
        return two(day) + two(p->month) + year;
    }
    }
    return {};
}

QString tributePeriod(const Record& r, std::string_view id, const QString& exercise, PeriodForm form)
{
    const platform::text::FieldSpec& f = r.layout()->field(id);
    // A field described without a name is reported by its id.
    const std::string_view name = f.name.empty() ? f.id : f.name;
    return tributePeriod(exercise, form, r.name(), QString::fromUtf8(name.data(), qsizetype(name.size())), f.start,
                         f.end);
}

}  // namespace remittance
