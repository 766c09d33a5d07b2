/*
 * Tests a remittance file's line lengths, header, trailer, counts and total against the rules in
 * the bank's layout profile. Lines reach Checker::line one at a time and in file order, from a
 * list or from disk, and finish then runs the tests and returns the faults. A header fault ends
 * the tests at once, while the other faults accumulate. A numeric field that cannot be read raises
 * ConversionError instead of becoming a fault.
 */
#include "remittance/core/file_check.h"

#include <QFile>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/text/cp1252.h"
#include "remittance/core/amounts.h"
#include "remittance/core/output.h"
#include "remittance/layouts/registry.h"

namespace remittance {

using platform::text::RecordLayout;

namespace {

const QString CR = QStringLiteral("\r");

QString lengthText(int line)
{
    return QStringLiteral("Arquivo com erro na linha ") + QString::number(line) + QStringLiteral(" (Tamanho inválido).") + CR +
           QStringLiteral("Tente gerá-lo novamente!");
}

// Only Length and Trailer put lastLine in their text: Length is given the first line of the wrong
// length, Trailer the number of lines in the file.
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
    return {k, {}};
}

// Translates the message a profile chooses for its header, trailer or count fault. Length and
// Total have no counterpart here because finish raises them directly.
CheckFault::Key keyOf(layouts::CheckMessage m)
{
    using K = CheckFault::Key;
    using M = layouts::CheckMessage;
    switch (m) {
    case M::HeaderFile: return K::HeaderFile;
    case M::HeaderLot: return K::HeaderLot;
    case M::Header1: return K::Header1;
    case M::Final: return K::Final;
    case M::Trailer: return K::Trailer;
    case M::Lines: return K::Lines;
    case M::Count1: return K::Count1;
    case M::Count2: return K::Count2;
    }
    return K::Final;
}

// A field of a line as its record describes it.
QString fieldOf(const QString& line, const RecordLayout& record, std::string_view id)
{
    return RecordLayout::read(line, record.field(id)).toString();
}

// The literal a record's field holds, as the check reads a number.
QString literalOf(const RecordLayout& record, std::string_view id)
{
    const auto& f = record.field(id);
    return QString::fromUtf8(f.value.data(), qsizetype(f.value.size()));
}

const layouts::FileCheckRules& rulesOf(int bank, const QString& layout)
{
    // Static because a reference to it is returned and kept by Checker. A bank and layout without
    // a profile are checked by these default rules.
    static const layouts::FileCheckRules none;
    const layouts::BankProfile* p = layouts::findProfile(bank, layout);
    return p ? p->check : none;
}

}  // namespace

// Accepts leading blanks, one optional sign and then digits to the end of the field: "  12" gives
// 12, while "12 ", a blank field or a lone sign throws ConversionError.
int wholeNumber(const QString& field)
{
    qsizetype i = 0;
    const qsizetype n = field.size();
    while (i < n && field[i] == u' ') ++i;
    bool neg = false;
    if (i < n && (field[i] == u'+' || field[i] == u'-')) neg = field[i++] == u'-';
    if (i == n) throw ConversionError(("'" + field + "' is not a valid integer value").toStdString());
    long long v = 0;
    for (; i < n; ++i) {
        char16_t c = field[i].unicode();
        // The bound on v is tested before multiplying, so v stays near 10^12 at most and cannot
        // overflow 64 bits however long the field is. Leading zeros do not count towards it.
        if (c < u'0' || c > u'9' || v > 100000000000LL)
            throw ConversionError(("'" + field + "' is not a valid integer value").toStdString());
        v = v * 10 + (c - u'0');
    }
    // The magnitude is tested before the sign is applied, so -2147483648 is refused as well.
    if (v > 2147483647LL) throw ConversionError(("'" + field + "' is not a valid integer value").toStdString());
    return int(neg ? -v : v);
}

LineLengths expectedLengths(int bank, const QString& layout)
{
    const layouts::FileCheckRules& r = rulesOf(bank, layout);
    // The first slot of lengthByKind tells whether lengths depend on the record kind, so a profile
    // that uses the list must fill it from slot 0.
    return {r.lineLength, r.lengthByKind[0] != nullptr};
}

namespace {

// The check as one pass over the lines, in order: the file is never held
// whole. What the steps below need of the lines is kept as they go by: the
// first line of the wrong length, the first two lines, the last one, and
// the trailer test's reading of every line after the header (the first
// reading that fails is kept, and thrown where the test reaches it).
class Checker {
public:
    // With BankAndType the lot header on the second line is tested too, so the trailer readings
    // start at the third line. headerLines_ is computed from r_, which must therefore stay
    // declared before it.
    Checker(int bank, const QString& layout, const CheckCounters& c)
        : bank_(bank), c_(c), r_(rulesOf(bank, layout)),
          headerLines_(r_.header == layouts::FileCheckRules::Header::BankAndType ? 2 : 1)
    {
    }

    void line(const QString& l)
    {
        using R = layouts::FileCheckRules;
        const int i = n_++;
        // Once a fault is recorded later lines are not measured, which keeps the first one.
        if (!lengthFault_) {
            bool ok = l.size() == r_.lineLength;
            if (r_.lengthByKind[0]) {
                // With lengths by kind, a line is measured only against a kind whose tipo_registro
                // literal it carries. A line matching no kind passes, and if several match, the
                // last one in the list decides.
                ok = true;
                for (const RecordLayout* kind : r_.lengthByKind)
                    if (kind && fieldOf(l, *kind, "tipo_registro") == literalOf(*kind, "tipo_registro"))
                        ok = l.size() == kind->length();
            }
            if (!ok) lengthFault_ = i + 1;
        }
        if (i == 0) first_ = l;
        else if (i == 1) second_ = l;
        // The last line in a buffer of its own, reused line after line.
        last_.resize(l.size());
        // Characters are copied because assigning the QString would share its buffer, and
        // checkRemittanceFile, which reuses one text for all lines, would then have to allocate
        // again for the next line.
        std::copy(l.begin(), l.end(), last_.begin());
        if (i < headerLines_ || error_) return;
        try {
            // Each reading overwrites the one before, so after the last line type_ and count_ hold
            // the trailer's values. TypeAndCount needs no reading here, as finish takes its fields
            // from last_.
            if (r_.trailer == R::Trailer::Type) {
                type_ = wholeNumber(fieldOf(l, *r_.fileTrailer, "tipo_registro"));
            } else if (r_.trailer == R::Trailer::TypeAndSequence) {
                type_ = wholeNumber(fieldOf(l, *r_.fileTrailer, "tipo_registro"));
                count_ = wholeNumber(fieldOf(l, *r_.fileTrailer, "sequencial"));
            }
        } catch (const ConversionError& e) {
            // Held back so that the length and header tests still come first; if the header is at
            // fault, finish returns and this error is never thrown.
            error_ = e;
        }
    }

    // Call once all lines have gone through line(). The order of the tests is the order of the
    // faults returned.
    std::vector<CheckFault> finish() const
    {
        using K = CheckFault::Key;
        using R = layouts::FileCheckRules;
        std::vector<CheckFault> out;
        const int nLines = n_;
        const R& r = r_;
        const int bank = bank_;

        // 1. Length: the first line of the wrong length is reported.
        if (lengthFault_) out.push_back(fault(K::Length, lengthFault_));

        // 2. Header test: a fault ends the check.
        const QString first = nLines > 0 ? first_ : QString();
        switch (r.header) {
        case R::Header::None: break;
        case R::Header::BankAndType: {
            const RecordLayout& fh = *r.fileHeader;
            const RecordLayout& lh = *r.lotHeader;
            // The type is read only when the bank matches, so a wrong bank gives the header fault
            // even if the type is not numeric.
            if (wholeNumber(fieldOf(first, fh, "banco")) != bank ||
                wholeNumber(fieldOf(first, fh, "tipo_registro")) != wholeNumber(literalOf(fh, "tipo_registro"))) {
                out.push_back(fault(keyOf(r.headerFault)));
                return out;
            }
            const QString second = nLines > 1 ? second_ : QString();
            if (wholeNumber(fieldOf(second, lh, "banco")) != bank ||
                wholeNumber(fieldOf(second, lh, "tipo_registro")) != wholeNumber(literalOf(lh, "tipo_registro"))) {
                out.push_back(fault(K::HeaderLot));
                return out;
            }
            break;
        }
        case R::Header::TypeAndSequence: {
            const RecordLayout& fh = *r.fileHeader;
            if (wholeNumber(fieldOf(first, fh, "tipo_registro")) != wholeNumber(literalOf(fh, "tipo_registro")) ||
                wholeNumber(fieldOf(first, fh, "sequencial")) != wholeNumber(literalOf(fh, "sequencial"))) {
                out.push_back(fault(keyOf(r.headerFault)));
                return out;
            }
            break;
        }
        }

        // 3. Trailer test over the lines after the header.
        switch (r.trailer) {
        case R::Trailer::None: break;
        case R::Trailer::Type: {
            // Thrown before comparing, since type_ and count_ stopped being updated at the failed
            // reading and may belong to an earlier line.
            if (error_) throw ConversionError(*error_);
            if (type_ != wholeNumber(literalOf(*r.fileTrailer, "tipo_registro")))
                out.push_back(fault(keyOf(r.trailerFault), nLines));
            break;
        }
        case R::Trailer::TypeAndSequence: {
            if (error_) throw ConversionError(*error_);
            if (type_ != wholeNumber(literalOf(*r.fileTrailer, "tipo_registro")))
                out.push_back(fault(keyOf(r.trailerFault), nLines));
            else if (count_ != nLines) out.push_back(fault(K::Lines));
            break;
        }
        case R::Trailer::TypeAndCount: {
            const RecordLayout& ft = *r.fileTrailer;
            QString head;
            QString countField;
            // In a file with nothing after its headers, last_ would be a header; leaving both
            // texts empty keeps it from being read as the trailer.
            if (nLines > headerLines_) {
                head = fieldOf(last_, ft, "tipo_registro");
                countField = fieldOf(last_, ft, "quantidade");
            }
            // The type is compared as text, without conversion, so a last line of another kind
            // gives a fault and not a ConversionError. The quantity leaves out one line: a file of
            // 12 lines must state 11.
            if (head != literalOf(ft, "tipo_registro")) out.push_back(fault(keyOf(r.trailerFault), nLines));
            else if (wholeNumber(countField) + 1 != nLines) out.push_back(fault(K::Lines));
            break;
        }
        }

        // 4. Count test.
        const CheckCounters& c = c_;
        bool countOk = true;
        // Only FileLinesMinusTwo uses the lines actually read: 12 lines need 10 titles. The other
        // two compare the caller's counters with each other, as in 12 lines less 2 headers and
        // trailers for 10 titles.
        switch (r.count) {
        case R::Count::None: break;
        case R::Count::LinesMinusHeaders: countOk = c.qtde_linhas - c.header_trailler == c.qtde_titulos; break;
        case R::Count::FileLinesMinusTwo: countOk = double(nLines) - 2 == c.qtde_titulos; break;
        case R::Count::LinesPlusHeaders: countOk = c.qtde_linhas + c.header_trailler == c.qtde_titulos; break;
        }
        if (!countOk) out.push_back(fault(keyOf(r.countFault)));

        // 5. Total test, for every bank.
        if (twoDecimals(c.valor_pagar) != twoDecimals(c.total_pagamento)) out.push_back(fault(K::Total));
        return out;
    }

private:
    int bank_;
    CheckCounters c_;
    // A reference into the profile, or to the static defaults, which must outlive the checker.
    const layouts::FileCheckRules& r_;
    int headerLines_;
    int n_ = 0;
    int lengthFault_ = 0;
    QString first_, second_, last_;
    int type_ = 0, count_ = 0;
    std::optional<ConversionError> error_;
};

}  // namespace

std::vector<CheckFault> checkRemittance(const QStringList& lines, int bank, const QString& layout,
                                        const CheckCounters& c)
{
    Checker check(bank, layout, c);
    for (const QString& l : lines) check.line(l);
    return check.finish();
}

// Throws FileError when the file cannot be opened or read; finish may still throw ConversionError.
std::vector<CheckFault> checkRemittanceFile(const QString& path, int bank, const QString& layout,
                                            const CheckCounters& counters)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(("Não foi possível ler o arquivo " + path + ": " + f.errorString()).toStdString());
    // Read in blocks and split as splitLinesCp1252 splits: at CR LF, LF or
    // CR; a last line without its end counts when it is not empty.
    Checker check(bank, layout, counters);
    // Bytes of the current line, carried over when a line continues in the next block.
    QByteArray pending;
    QString text;   // each line's, in one buffer
    bool afterCr = false;
    std::vector<char> block(size_t(1) << 16);
    for (;;) {
        const qint64 n = f.read(block.data(), qint64(block.size()));
        if (n < 0) throw FileError(("Não foi possível ler o arquivo " + path + ": " + f.errorString()).toStdString());
        if (n == 0) break;
        const char* p = block.data();
        qint64 i = 0;
        // The previous block ended in CR, so an LF here completes that line end; without the skip
        // it would count as an extra empty line.
        if (afterCr && p[0] == '\n') i = 1;
        afterCr = false;
        while (i < n) {
            qint64 j = i;
            while (j < n && p[j] != '\r' && p[j] != '\n') ++j;
            pending.append(p + i, j - i);
            // No line end in the rest of the block: the partial line waits in pending.
            if (j == n) break;
            platform::text::fromCp1252(pending.constData(), pending.size(), text);
            check.line(text);
            // resize(0) keeps the allocated memory for the next line.
            pending.resize(0);
            if (p[j] == '\r') {
                // CR LF is consumed as one line end and a lone CR as a line end of its own. Two
                // ends in a row give an empty line, which is checked and counted like the others.
                if (j + 1 < n) j += p[j + 1] == '\n' ? 2 : 1;
                else {
                    afterCr = true;
                    j += 1;
                }
            } else {
                j += 1;
            }
            i = j;
        }
    }
    // A file that closes with a line end leaves pending empty, so no extra line is added to the
    // count the trailer is tested against.
    if (!pending.isEmpty()) {
        platform::text::fromCp1252(pending.constData(), pending.size(), text);
        check.line(text);
    }
    return check.finish();
}

}  // namespace remittance
