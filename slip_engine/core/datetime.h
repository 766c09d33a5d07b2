#pragma once
// Date-time of the slip engine: days since 30/12/1899 as a double, the
// fraction being the time of day. The value 0 means "no date".

#include <QDate>
#include <QDateTime>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace slip {

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(double serial) : v_(serial) {}

    // Raise ConversionError for an impossible date or time.
    static DateTime fromDate(int year, int month, int day);
    static DateTime fromDateTime(int year, int month, int day, int hour, int minute, int second,
                                 int msec = 0);
    // "dd/mm/yyyy" (day and month may have one digit); raises ConversionError.
    static DateTime parseDate(std::string_view ddmmyyyy);

    static DateTime fromQDate(const QDate& d);
    static DateTime fromQDateTime(const QDateTime& dt);

    constexpr double serial() const { return v_; }
    constexpr bool isUnset() const { return v_ == 0; }

    // The calendar day: the integer part of the serial (towards zero).
    std::int64_t dayNumber() const;
    QDate date() const;
    QTime time() const;
    QDateTime toQDateTime() const;
    int year() const { return date().year(); }
    int month() const { return date().month(); }
    int day() const { return date().day(); }

    // The day without its time.
    DateTime datePart() const;

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    double v_ = 0;
};

// Whole days from `from` to `to`, truncated towards zero.
std::int64_t wholeDaysBetween(DateTime from, DateTime to);

// The date patterns the engine writes: d, dd, m, mm (minutes right after an
// hour), mmm is not used, yy, yyyy, h, hh, n, nn, s, ss, z, zzz, with any other
// character copied. Letters may be upper or lower case ("DDMMYY", "HHMMSS").
std::string formatDateTime(std::string_view pattern, DateTime value);

// The short date the library uses everywhere: "dd/mm/yyyy".
std::string formatShortDate(DateTime value);

} // namespace slip
