/*
 * Formats a number by a picture such as "#,##0.00;(0.00)", writing a decimal comma and dots
 * between thousands whatever the locale. formatFloat picks the section by the value's sign, and
 * formatSection rounds, lays out the digits and adds the literal text around them.
 */
#include "platform/report/format.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform::report {

namespace {

// A ";" inside quotes does not split. The quotes are kept, because formatSection needs them to
// tell literal text from placeholders. The result has at least one section, even for an empty
// picture.
QStringList splitSections(const QString& picture) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : picture) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            cur += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            cur += c;
        } else if (c == ';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

QString formatSection(const QString& pic, double value, bool withSign) {
    // Find the span of the digit placeholders.
    int first = -1, last = -1;
    {
        QChar quote;
        for (int i = 0; i < pic.size(); ++i) {
            const QChar c = pic[i];
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
                continue;
            }
            if (c == '\'' || c == '"') {
                quote = c;
                continue;
            }
            if (c == '0' || c == '#' || c == ',' || c == '.') {
                if (first < 0) first = i;
                last = i;
            }
        }
    }
    auto literal = [](const QString& s) {
        QString r;
        QChar quote;
        for (QChar c : s) {
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
                else r += c;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else {
                r += c;
            }
        }
        return r;
    };
    // Without placeholders the section is plain text: neither the value nor a minus sign appears.
    if (first < 0) return literal(pic);
    const QString prefix = literal(pic.left(first));
    const QString suffix = literal(pic.mid(last + 1));
    const QString body = pic.mid(first, last - first + 1);

    const int dot = body.indexOf('.');
    const QString intPart = dot >= 0 ? body.left(dot) : body;
    const QString decPart = dot >= 0 ? body.mid(dot + 1) : QString();
    const bool thousands = intPart.contains(',');
    int minInt = 0;
    {
        // Zeros count from the first '0' on (a '#' before it is optional).
        const int z = intPart.indexOf('0');
        // "#,##0" asks for at least one integer digit, "0,000" for four, and "#" for none.
        if (z >= 0)
            for (int i = z; i < intPart.size(); ++i)
                if (intPart[i] == '0' || intPart[i] == '#') ++minInt;
    }
    // The last '0' sets the minimum and every placeholder raises the maximum: "0.0#" keeps one to
    // two decimals, so 2.5 gives "2,5".
    int minDec = 0, maxDec = 0;
    for (QChar c : decPart) {
        if (c == '0') {
            ++maxDec;
            minDec = maxDec;
        } else if (c == '#') {
            ++maxDec;
        }
    }

    const bool negative = value < 0;
    double a = std::fabs(value);
    // Round half away from zero at the last decimal place asked for, on the
    // value's 15 significant digits: 1.005 is 1,01 as typed, and no tolerance
    // grows with the amount (a fixed fraction of the value would move large
    // amounts by whole cents).
    const double scale = std::pow(10.0, maxDec);
    char buf[64];
    // For 1.005 and two decimals the product is 100.49999999999999; 15 digits print it as 100.5,
    // and adding 0.5 before the floor gives 101.
    std::snprintf(buf, sizeof buf, "%.15g", a * scale);
    double scaled = std::floor(std::strtod(buf, nullptr) + 0.5);
    // Padded so that a digit is left before the decimals: 0.05 under "0.00" is "5", then "005",
    // split into "0" and "05".
    QString digits = QString::number(scaled, 'f', 0);
    while (digits.size() <= maxDec) digits.prepend('0');
    QString ip = digits.left(digits.size() - maxDec);
    QString dp = digits.right(maxDec);
    while (dp.size() > minDec && dp.endsWith('0')) dp.chop(1);
    // Integer digits: at least minInt, and no lone zero when the picture has none.
    ip.remove(QRegularExpression(QStringLiteral("^0+")));
    while (ip.size() < minInt) ip.prepend('0');
    // The comma's position does not matter; its presence groups by three from the right, 1234567
    // becoming "1.234.567".
    if (thousands) {
        QString g;
        int n = 0;
        for (int i = ip.size() - 1; i >= 0; --i) {
            g.prepend(ip[i]);
            if (++n % 3 == 0 && i > 0) g.prepend('.');
        }
        ip = g;
    }
    QString number = ip;
    if (!dp.isEmpty()) number += ',' + dp;
    // Tested after rounding, so -0.004 under "0.00" gives "0,00" without a minus. The sign goes
    // before the prefix: "-R$ 5,00".
    const bool isZero = scaled == 0;
    if (withSign && negative && !isZero) return '-' + prefix + number + suffix;
    return prefix + number + suffix;
}

}  // namespace

QString formatFloat(const QString& picture, double value) {
    if (picture.isEmpty()) return QString::number(value, 'g', 15).replace('.', ',');
    const QStringList sec = splitSections(picture);
    // A negative section supplies its own sign: -5 under "0.00;(0.00)" is "(5,00)". An empty one
    // falls back to the first section with a minus.
    if (value < 0 && sec.size() >= 2 && !sec[1].isEmpty()) return formatSection(sec[1], value, false);
    // Only an exact zero takes the third section; 0.001 uses the first even if it rounds to zero.
    if (value == 0 && sec.size() >= 3 && !sec[2].isEmpty()) return formatSection(sec[2], value, false);
    return formatSection(sec[0], value, true);
}

}  // namespace platform::report
