#pragma once
// Number, currency and date texts of the prints, in Brazilian form whatever
// the workstation's locale: "1.234,56", "R$ 1,23", "15/01/2026".

#include <QDate>
#include <QString>

namespace platform::db { class Field; }

namespace printing {

// The float pictures of the prints: "0" a digit always written, "#" a digit
// written when significant, "," anywhere before the point groups thousands
// with ".", "." the decimal point (written ","). Rounded half away from zero on
// the amount's 15 significant digits: "###,##0.00" of 1234.565 is "1.234,57",
// "000000" of 123 is "000123".
QString formatFloat(const QString& picture, double valor);

// Two decimals with thousands: 1.234,56.
QString numero(double valor);
// Whole number with thousands: 1.000.
QString numeroInteiro(double valor);
// "R$ 1.234,56" with a plain blank (a no-break space would reach a raw printer
// as a byte of its own); "-R$ 1,23" when negative.
QString moeda(double valor);
// The shortest text of a number with "," as decimal point: 12,5; 100; 0,3.
QString floatToStr(double valor);

// A date as "dd/mm/yyyy"; a date and time that has a time of day also shows it
// ("dd/mm/yyyy hh:nn:ss"); a null field gives "".
QString dataTexto(const platform::db::Field& campo);
QString dataTexto(const QDate& data);

}  // namespace printing
