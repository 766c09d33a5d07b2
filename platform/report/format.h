#pragma once
// Number pictures as the report and grid formats write them ("##,###,##0.00",
// "Total:,0"): in the picture ',' asks for thousands groups and '.' marks the
// decimal point; the result always uses '.' between thousands and ',' before
// the decimals, whatever the workstation's locale.

#include <QString>

namespace platform::report {

// Sections separated by ';' give the positive, negative and zero forms (a
// negative value formatted by its own section carries no minus sign).
// Characters other than '0', '#', ',' and '.' are copied as they stand;
// text in single or double quotes is copied without the quotes.
QString formatFloat(const QString& picture, double value);

}  // namespace platform::report
