/*
 * Tests a written remittance file against the record layout its bank expects and against counters
 * handed in by the caller. The file entry point reads and splits the bytes, then passes the lines
 * to the test pass, which looks up the line lengths and a set of rules for the bank and runs the
 * length, header, trailer, count and total tests in that order. Failed tests are collected as
 * faults with a message for the user, and an empty result means that none failed. A numeric field
 * that holds no number is not a fault but an exception, which ends the whole check.
 */
#include "remittance/engine/file_check.h"

#include <QFile>

#include "platform/text/cp1252.h"
#include "remittance/engine/amounts.h"
#include "remittance/engine/output.h"

namespace remittance {

namespace {

const QString CR = QStringLiteral("\r");

// The line number is 1-based, as a user would count it in an editor.
QString lengthText(int line)
{
    return QStringLiteral("Arquivo com erro na linha ") + QString::number(line) + QStringLiteral(" (Tamanho inválido).") + CR +
           QStringLiteral("Tente gerá-lo novamente!");
}

// lastLine matters only to the Length and Trailer messages, the two that quote a line number; the
// other keys ignore it.
CheckFault fault(CheckFault::Key k, int lastLine = 0)
{
    using K = CheckFault::Key;
    switch (k) {
    case K::Length: return {k, lengthText(lastLine)};
    case K::HeaderFile: return {k, QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!")};
    case K::HeaderLot: return {k, QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!")};
    case K::Header1: return {k, QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!")};
    case K::Final:
        return {k, QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!")};
    case K::Trailer:
        return {k, QStringLiteral("Problemas com o registro Trailler(linha ") + QString::number(lastLine) +
                       QStringLiteral(")! Tente gerá-lo novamente!")};
    case K::Lines: return {k, QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!")};
    case K::Count1:
        return {k, QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,") + CR +
                       QStringLiteral("não confere com a quantidade gerada!")};
    case K::Count2:
        return {k, QStringLiteral("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,") + CR +
                       QStringLiteral("não confere com a quantidade gerada!")};
    case K::Total:
        return {k, QStringLiteral("O Valor Total a Pagar não confere com a soma ") + CR +
                       QStringLiteral("dos valores de pagamento de cada título!")};
    }
    // A key without a case above still comes back as a fault, with an empty text.
    return {k, {}};
}

// The tests a bank's own row of the layout table gives.
struct Rules {
    // Pair expects two header lines, with 0 and then 1 at position 8. The Fixed tests expect one
    // header line that starts with 0 and carries the number 1 in its last six positions.
    enum class HeaderTest { None, Pair, Fixed500, Fixed320 } header = HeaderTest::None;
    // Trailer: record type at position 8 (CNAB 240), or at position 1 with a
    // line count at the end (500 and 320), or Citibank's TRL line.
    enum class TrailerTest { None, Pos8, Pos1Count, Trl } trailer = TrailerTest::None;
    CheckFault::Key trailerFault = CheckFault::Key::Final;   // message when the record type is wrong
    int countStart = 0, countEnd = 0;                        // line count field of Pos1Count
    // How the counters must relate to qtde_titulos; FileLinesMinusTwo takes the number of lines
    // really in the file instead of qtde_linhas.
    enum class CountTest { None, LinesMinusHeaders, FileLinesMinusTwo, LinesPlusHeaders } count = CountTest::None;
    CheckFault::Key countFault = CheckFault::Key::Count1;
};

// A bank without a case, or bank 237 with a layout other than the two named, keeps the defaults of
// Rules: no header, trailer or count test. The length and total tests run for it all the same.
Rules rulesOf(int bank, const QString& layout)
{
    using H = Rules::HeaderTest;
    using T = Rules::TrailerTest;
    using C = Rules::CountTest;
    Rules r;
    // The banks with 240-character records share one set of tests and differ only in which message
    // a trailer or count fault gives.
    auto cnab240 = [&](CheckFault::Key trailerFault, CheckFault::Key countFault) {
        r.header = H::Pair;
        r.trailer = T::Pos8;
        r.trailerFault = trailerFault;
        r.count = C::LinesMinusHeaders;
        r.countFault = countFault;
    };
    switch (bank) {
    case 1: cnab240(CheckFault::Key::Final, CheckFault::Key::Count2); break;
    case 237:
        if (layout == QLatin1String("CNAB 500")) {
            r.header = H::Fixed500;
            r.trailer = T::Pos1Count;
            r.trailerFault = CheckFault::Key::Final;
            r.countStart = 495;
            r.countEnd = 500;
            r.count = C::FileLinesMinusTwo;
        } else if (layout == QLatin1String("CNAB 240")) {
            cnab240(CheckFault::Key::Trailer, CheckFault::Key::Count1);
        }
        break;
    case 341:
    case 356: cnab240(CheckFault::Key::Trailer, CheckFault::Key::Count1); break;
    case 399: cnab240(CheckFault::Key::Final, CheckFault::Key::Count1); break;
    case 409:
        r.header = H::Fixed320;
        r.trailer = T::Pos1Count;
        r.trailerFault = CheckFault::Key::Trailer;
        r.countStart = 315;
        r.countEnd = 320;
        r.count = C::LinesPlusHeaders;
        break;
    case 745: r.trailer = T::Trl; break;
    default: break;
    }
    return r;
}

// Both ends are included: 495 to 500 asks for 6 characters, 8 to 8 for one.
QString pos(const QString& line, int start, int end) { return platform::text::field(line, start, end - start + 1); }

}  // namespace

// Strict conversion: leading blanks and one sign are accepted, but an empty or blank field, a lone
// sign or anything else after the digits, even a blank, throws ConversionError. So "  12" gives 12
// and "12 " throws.
int wholeNumber(const QString& field)
{
    qsizetype i = 0;
    const qsizetype n = field.size();
    while (i < n && field[i] == u' ') ++i;
    bool neg = false;
    if (i < n && (field[i] == u'+' || field[i] == u'-')) neg = field[i++] == u'-';
    if (i == n) throw ConversionError(("'" + field + "' is not a valid integer value").toStdString());
    // Wider than the result, so that too large a number is noticed rather than wrapped. The limit
    // inside the loop stops long digit strings before the multiplication could overflow, and the
    // test after it narrows the range to that of int.
    long long v = 0;
    for (; i < n; ++i) {
        char16_t c = field[i].unicode();
        if (c < u'0' || c > u'9' || v > 100000000000LL)
            throw ConversionError(("'" + field + "' is not a valid integer value").toStdString());
        v = v * 10 + (c - u'0');
    }
    if (v > 2147483647LL) throw ConversionError(("'" + field + "' is not a valid integer value").toStdString());
    return int(neg ? -v : v);
}

// The bank decides first and the layout name only where the bank leaves it open: bank 1 gives 240
// whatever the layout, while bank 237 with "CNAB 400" falls through to the names below and gives
// 400. When neither is known the length is 0, which only empty lines meet.
LineLengths expectedLengths(int bank, const QString& layout)
{
    // The first row of the layout table that matches the bank and layout.
    switch (bank) {
    case 1: return {240, false};
    case 237:
        if (layout == QLatin1String("CNAB 500")) return {500, false};
        if (layout == QLatin1String("CNAB 240")) return {240, false};
        break;
    case 341:
    case 356:
    case 399:
    case 33:
    case 756: return {240, false};
    case 409: return {320, false};
    // Citibank's own PAY and TRL records, whatever layout its register names.
    case 745: return {0, true};
    default: break;
    }
    if (layout == QLatin1String("CNAB 240")) return {240, false};
    if (layout == QLatin1String("CNAB 320")) return {320, false};
    if (layout == QLatin1String("CNAB 400")) return {400, false};
    if (layout == QLatin1String("CNAB 500")) return {500, false};
    if (layout == QLatin1String("CNAB 600")) return {600, false};
    return {0, false};
}

std::vector<CheckFault> checkRemittance(const QStringList& lines, int bank, const QString& layout,
                                        const CheckCounters& c)
{
    using K = CheckFault::Key;
    using H = Rules::HeaderTest;
    using T = Rules::TrailerTest;
    using C = Rules::CountTest;
    std::vector<CheckFault> out;
    const int nLines = int(lines.size());

    // 1. Length pass: the first line of the wrong length is reported.
    const LineLengths len = expectedLengths(bank, layout);
    for (int i = 0; i < nLines; ++i) {
        const QString& l = lines[i];
        bool ok;
        if (len.payTrl) {
            // Only PAY and TRL lines have a fixed length here; a line with another beginning
            // passes at any length.
            const QString head = l.left(3);
            ok = head == QLatin1String("PAY") ? l.size() == 600 : head == QLatin1String("TRL") ? l.size() == 100 : true;
        } else {
            ok = l.size() == len.line;
        }
        if (!ok) {
            // One report is enough, and the later tests still run after it.
            out.push_back(fault(K::Length, i + 1));
            break;
        }
    }

    const Rules r = rulesOf(bank, layout);

    // 2. Header test: a fault ends the check.
    const QString first = nLines > 0 ? lines[0] : QString();
    // The number of lines the trailer test skips. It stays 1 even for a bank without a header
    // test.
    int headerLines = 1;
    switch (r.header) {
    case H::None: break;
    case H::Pair: {
        headerLines = 2;
        // The codes are compared as numbers, so "001" matches bank 1.
        if (wholeNumber(pos(first, 1, 3)) != bank || wholeNumber(pos(first, 8, 8)) != 0) {
            out.push_back(fault(K::HeaderFile));
            return out;
        }
        // An empty line takes the place of a missing second one, so the list is never read past
        // its end.
        const QString second = nLines > 1 ? lines[1] : QString();
        if (wholeNumber(pos(second, 1, 3)) != bank || wholeNumber(pos(second, 8, 8)) != 1) {
            out.push_back(fault(K::HeaderLot));
            return out;
        }
        break;
    }
    case H::Fixed500:
        if (wholeNumber(pos(first, 1, 1)) != 0 || wholeNumber(pos(first, 495, 500)) != 1) {
            out.push_back(fault(K::HeaderFile));
            return out;
        }
        break;
    case H::Fixed320:
        if (wholeNumber(pos(first, 1, 1)) != 0 || wholeNumber(pos(first, 315, 320)) != 1) {
            out.push_back(fault(K::Header1));
            return out;
        }
        break;
    }

    // 3. Trailer test over the lines after the header.
    switch (r.trailer) {
    case T::None: break;
    case T::Pos8: {
        // Stays 0 when nothing follows the headers, which then counts as a missing trailer.
        int type = 0;
        // Only the last line's type is left after the loop, but each line's position 8 is
        // converted on the way, so a non-numeric character there throws in whichever line it
        // stands.
        for (int i = headerLines; i < nLines; ++i) type = wholeNumber(pos(lines[i], 8, 8));
        if (type != 9) out.push_back(fault(r.trailerFault, nLines));
        break;
    }
    case T::Pos1Count: {
        int type = 0, count = 0;
        for (int i = headerLines; i < nLines; ++i) {
            type = wholeNumber(pos(lines[i], 1, 1));
            count = wholeNumber(pos(lines[i], r.countStart, r.countEnd));
        }
        // The count is looked at only when the record type is right. It includes header and
        // trailer: a file of 12 lines must end with a count of 12.
        if (type != 9) out.push_back(fault(r.trailerFault, nLines));
        else if (count != nLines) out.push_back(fault(K::Lines));
        break;
    }
    case T::Trl: {
        QString head;
        QString countField;
        if (nLines > headerLines) {
            head = lines.last().left(3);
            countField = pos(lines.last(), 4, 18);
        }
        // This count leaves out the trailer line itself: with 11 lines in the file the field must
        // hold 10.
        if (head != QLatin1String("TRL")) out.push_back(fault(K::Trailer, nLines));
        else if (wholeNumber(countField) + 1 != nLines) out.push_back(fault(K::Lines));
        break;
    }
    }

    // 4. Count test.
    bool countOk = true;
    // For 10 titles, LinesMinusHeaders holds with 14 lines counted and a header_trailler of 4, and
    // FileLinesMinusTwo with 12 lines in the file.
    switch (r.count) {
    case C::None: break;
    case C::LinesMinusHeaders: countOk = c.qtde_linhas - c.header_trailler == c.qtde_titulos; break;
    case C::FileLinesMinusTwo: countOk = double(nLines) - 2 == c.qtde_titulos; break;
    case C::LinesPlusHeaders: countOk = c.qtde_linhas + c.header_trailler == c.qtde_titulos; break;
    }
    if (!countOk) out.push_back(fault(r.countFault));

    // 5. Total test, for every bank.
    if (twoDecimals(c.valor_pagar) != twoDecimals(c.total_pagamento)) out.push_back(fault(K::Total));
    // The faults stand in the order of the tests, so a length fault comes first.
    return out;
}

// Reads the file from disk, so a RemittanceFile has to be closed before: lines still in its buffer
// would be missing here. Throws FileError when the file cannot be opened, and lets a
// ConversionError from the tests pass through.
std::vector<CheckFault> checkRemittanceFile(const QString& path, int bank, const QString& layout,
                                            const CheckCounters& counters)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(("Não foi possível ler o arquivo " + path + ": " + f.errorString()).toStdString());
    const QByteArray bytes = f.readAll();
    return checkRemittance(platform::text::splitLinesCp1252(bytes), bank, layout, counters);
}

}  // namespace remittance
