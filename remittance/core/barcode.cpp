/*
 * Turns a due date into a bar code's due factor, and computes or inserts the code's check digit.
 * Whatever stands at position 5 beforehand does not affect the digit, because barcodeCheckDigit
 * passes over it.
 */
#include "remittance/core/barcode.h"

namespace remittance {

QDate dueFactorBase() { return QDate(1997, 10, 7); }

std::optional<int> dueFactor(const QDate& due)
{
    if (!due.isValid()) return std::nullopt;
    qint64 days = dueFactorBase().daysTo(due);
    if (days < 0) return std::nullopt;
    if (days <= 9999) return int(days);
    // Day 10000 gives 1000, day 18999 gives 9999 and day 19000 gives 1000 again.
    return int((days - 10000) % 9000 + 1000);
}

int barcodeCheckDigit(const QString& code44)
{
    QString s = code44.left(44);
    if (s.size() < 44) s += QString(44 - s.size(), u'0');
    int sum = 0, weight = 2;
    for (int pos = 44; pos >= 1; --pos) {
        // Skipped before the weight advances, so positions 4 and 6 get consecutive weights.
        if (pos == 5) continue;
        char16_t c = s[pos - 1].unicode();
        int d = (c >= u'0' && c <= u'9') ? c - u'0' : 0;
        sum += d * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    int r = sum % 11;
    int dv = 11 - r;
    return (dv == 0 || dv == 1 || dv >= 10) ? 1 : dv;
}

QString withCheckDigit(const QString& code44)
{
    QString s = code44;
    if (s.size() < 5) return s;
    s[4] = QChar(char16_t(u'0' + barcodeCheckDigit(s)));
    return s;
}

}  // namespace remittance
