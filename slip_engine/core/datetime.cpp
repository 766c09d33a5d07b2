/*
 * Converts between calendar dates, Qt values, text and a serial day count. Building from parts
 * validates and raises ConversionError, while an invalid Qt value becomes the unset date. Reading
 * back splits the serial in two: dayNumber() gives the day and time() the fraction, and the
 * formatter works from both. Serials before day zero carry their time away from zero, and both the
 * builders and the readers depend on that.
 */
#include "slip_engine/core/datetime.h"

#include "slip_engine/core/errors.h"

#include <cmath>
#include <cstdio>

namespace slip {

namespace {

constexpr std::int64_t kJulianOfZero = 2415019; // QDate(1899, 12, 30).toJulianDay()
constexpr double kMsPerDay = 86400000.0;

// Pads to at least two digits; a larger value is kept whole, so error messages show the number
// that was given.
std::string twoDigits(int v)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

} // namespace

DateTime DateTime::fromDate(int year, int month, int day)
{
    QDate d(year, month, day);
    if (!d.isValid() || year < 1 || year > 9999)
        throw ConversionError("'" + twoDigits(day) + "/" + twoDigits(month) + "/" + std::to_string(year) +
                              "' não é uma data válida");
    return fromQDate(d);
}

DateTime DateTime::fromDateTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    DateTime d = fromDate(year, month, day);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
        msec > 999)
        throw ConversionError("'" + twoDigits(hour) + ":" + twoDigits(minute) + ":" + twoDigits(second) +
                              "' não é uma hora válida");
    double t = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / kMsPerDay;
    // The time moves the serial away from zero: 18:00 on 29/12/1899 is -1.75, not -0.25.
    // Truncation then still finds day -1, and the size of the fraction is still the time.
    return DateTime(d.v_ < 0 ? d.v_ - t : d.v_ + t);
}

DateTime DateTime::parseDate(std::string_view text)
{
    auto bad = [&]() { return ConversionError("'" + std::string(text) + "' não é uma data válida"); };
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int p = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Four digits per part is the cap, which also keeps the sum well inside an int.
            if (digits[p] == 4)
                throw bad();
            parts[p] = parts[p] * 10 + (c - '0');
            ++digits[p];
        } else if (c == '/' && p < 2) {
            ++p;
        } else {
            throw bad();
        }
    }
    // Both slashes and all three parts must be present. The year is taken literally, so "1/2/24"
    // means year 24, with no century added.
    if (p != 2 || !digits[0] || !digits[1] || !digits[2] || digits[0] > 2 || digits[1] > 2)
        throw bad();
    return fromDate(parts[2], parts[1], parts[0]);
}

DateTime DateTime::fromQDate(const QDate& d)
{
    if (!d.isValid())
        return DateTime();
    return DateTime(static_cast<double>(d.toJulianDay() - kJulianOfZero));
}

DateTime DateTime::fromQDateTime(const QDateTime& dt)
{
    if (!dt.isValid())
        return DateTime();
    DateTime d = fromQDate(dt.date());
    double t = dt.time().msecsSinceStartOfDay() / kMsPerDay;
    return DateTime(d.v_ < 0 ? d.v_ - t : d.v_ + t);
}

// Drops the fraction towards zero, so -1.75 gives day -1. Serials of a thousand million days or
// more are held at that bound, and NaN gives 0.
std::int64_t DateTime::dayNumber() const
{
    // Far beyond any calendar (or not a number): kept finite so it converts.
    if (!(std::fabs(v_) < 1e9))
        return std::isnan(v_) ? 0 : (v_ < 0 ? -1000000000 : 1000000000);
    return static_cast<std::int64_t>(std::trunc(v_));
}

QDate DateTime::date() const
{
    return QDate::fromJulianDay(dayNumber() + kJulianOfZero);
}

QTime DateTime::time() const
{
    if (!std::isfinite(v_))
        return QTime(0, 0);
    double frac = std::fabs(v_ - std::trunc(v_));
    auto ms = static_cast<int>(std::llround(frac * kMsPerDay));
    // Rounding can reach a full day, which is no valid time. Holding it at 23:59:59.999 keeps it
    // on the day that dayNumber() reports.
    if (ms >= 86400000)
        ms = 86399999;
    return QTime::fromMSecsSinceStartOfDay(ms);
}

QDateTime DateTime::toQDateTime() const
{
    return QDateTime(date(), time());
}

DateTime DateTime::datePart() const
{
    return DateTime(static_cast<double>(dayNumber()));
}

// Times count: from serial 10.75 to 12.25 is 1.5 days, giving 1, though the calendar days differ
// by 2. Pass both through datePart() to count calendar days.
std::int64_t wholeDaysBetween(DateTime from, DateTime to)
{
    double d = to.serial() - from.serial();
    // The negated comparison also catches NaN, which would fail a plain "too large" test and reach
    // the cast.
    if (!(std::fabs(d) < 1e15))
        return std::isnan(d) ? 0 : (d < 0 ? -1000000000000000LL : 1000000000000000LL);
    return static_cast<std::int64_t>(std::trunc(d));
}

std::string formatDateTime(std::string_view pattern, DateTime value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    std::string out;
    // Tells minutes from months for "m". Separators and quoted text leave it set, so "hh:mm"
    // writes minutes; any other pattern letter clears it, so the last part of "hh:mm dd/mm" is the
    // month.
    bool lastWasHour = false;
    std::size_t i = 0;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    while (i < pattern.size()) {
        char c = lower(pattern[i]);
        // Quoted text is copied without its quotes and its letters are not read as pattern. An
        // unclosed quote runs to the end.
        if (pattern[i] == '"' || pattern[i] == '\'') {
            char q = pattern[i++];
            while (i < pattern.size() && pattern[i] != q)
                out += pattern[i++];
            ++i;
            continue;
        }
        // A run is one letter repeated in either case, so "Dd" counts as "dd"; its length picks
        // the padded or the short form.
        std::size_t run = 1;
        while (i + run < pattern.size() && lower(pattern[i + run]) == c)
            ++run;
        switch (c) {
        case 'd':
            out += run >= 2 ? twoDigits(d.day()) : std::to_string(d.day());
            lastWasHour = false;
            break;
        case 'm':
            if (lastWasHour)
                out += run >= 2 ? twoDigits(t.minute()) : std::to_string(t.minute());
            else
                out += run >= 2 ? twoDigits(d.month()) : std::to_string(d.month());
            lastWasHour = false;
            break;
        case 'y':
            if (run <= 2) {
                // Keeps the last two digits: 2024 gives "24" and 2005 gives "05".
                out += twoDigits(d.year() % 100);
            } else {
                char b[16];
                std::snprintf(b, sizeof b, "%04d", d.year());
                out += b;
            }
            lastWasHour = false;
            break;
        case 'h':
            out += run >= 2 ? twoDigits(t.hour()) : std::to_string(t.hour());
            lastWasHour = true;
            break;
        case 'n':
            out += run >= 2 ? twoDigits(t.minute()) : std::to_string(t.minute());
            lastWasHour = false;
            break;
        case 's':
            out += run >= 2 ? twoDigits(t.second()) : std::to_string(t.second());
            lastWasHour = false;
            break;
        case 'z': {
            char b[16];
            std::snprintf(b, sizeof b, run >= 3 ? "%03d" : "%d", t.msec());
            out += b;
            lastWasHour = false;
            break;
        }
        default:
            // Copied from the pattern itself, not the lowered letter, so its case survives.
            out.append(pattern.substr(i, run));
            break;
        }
        i += run;
    }
    return out;
}

// An unset value is not left blank: serial 0 prints as "30/12/1899", so test isUnset() first where
// that matters.
std::string formatShortDate(DateTime value)
{
    return formatDateTime("dd/mm/yyyy", value);
}

} // namespace slip
