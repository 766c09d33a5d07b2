/*
 * Computes and verifies the modulo 11 check digits of CPF and CNPJ numbers, and cleans, classifies
 * and formats such numbers. One set of templates serves UTF-16 and 8-bit text through at(), and
 * the same digit routines both produce and verify, so the two cannot disagree. The problema
 * functions repeat the tests of cpfOk and cnpjOk in the same order to name the first that fails,
 * so a rule changed in one place must change in the other.
 */
#include "platform/checks/cpf_cnpj.h"

namespace platform::checks {
namespace {

// Works on any sequence of UTF-16 or 8-bit characters.
template <typename Seq>
char16_t at(const Seq& s, qsizetype i)
{
    // Going through unsigned char stops a negative char from being sign-extended: byte 0xC3
    // becomes 0x00C3, which no digit or letter test accepts.
    return static_cast<char16_t>(static_cast<unsigned char>(s[i]));
}
template <>
char16_t at<QStringView>(const QStringView& s, qsizetype i)
{
    return s[i].unicode();
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isBaseCnpjChar(char16_t c) { return isDigit(c) || (c >= u'A' && c <= u'Z'); }

// Modulo 11 digit: weights from `firstWeight` down to 2 (CPF), remainder below
// 2 gives 0.
template <typename Seq>
int cpfDigit(const Seq& s, qsizetype count, int firstWeight)
{
    // The caller has already checked that the characters are digits. For 111444777 with weights 10
    // to 2 the sum is 162, the remainder 8 and the digit 3; with that 3 appended and weights 11 to
    // 2 the sum is 204, the remainder 6 and the digit 5.
    int sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += (at(s, i) - u'0') * (firstWeight - static_cast<int>(i));
    const int r = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit.
    return r < 2 ? 0 : 11 - r;
}

// Modulo 11 digit with weights 2 to 9 repeating from the right (CNPJ); each
// position is worth its character code minus 48.
template <typename Seq>
int cnpjDigit(const Seq& s, qsizetype count)
{
    // Walking from the right makes one routine fit both lengths. For 112223330001 the sum is 102,
    // the remainder 3 and the digit 8; over the thirteen characters with that 8 the sum is 120,
    // the remainder 10 and the digit 1. A letter weighs in the same way: 'A' is 65 - 48 = 17.
    int sum = 0;
    int weight = 2;
    for (qsizetype i = count - 1; i >= 0; --i) {
        sum += (at(s, i) - 48) * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

// The caller guarantees that s holds at least n characters.
template <typename Seq>
bool allSame(const Seq& s, qsizetype n)
{
    for (qsizetype i = 1; i < n; ++i)
        if (at(s, i) != at(s, 0))
            return false;
    return true;
}

template <typename Seq>
bool cpfOk(const Seq& s, qsizetype n)
{
    // The length test comes first because the reads below are not bounds-checked.
    if (n != 11)
        return false;
    for (qsizetype i = 0; i < 11; ++i)
        if (!isDigit(at(s, i)))
            return false;
    if (allSame(s, 11))
        return false;
    // The second digit also covers the first, hence ten positions and a starting weight of 11.
    return cpfDigit(s, 9, 10) == at(s, 9) - u'0' && cpfDigit(s, 10, 11) == at(s, 10) - u'0';
}

template <typename Seq>
bool cnpjOk(const Seq& s, qsizetype n)
{
    if (n != 14)
        return false;
    for (qsizetype i = 0; i < 12; ++i)
        if (!isBaseCnpjChar(at(s, i)))
            return false;
    if (!isDigit(at(s, 12)) || !isDigit(at(s, 13)))
        return false;
    // The last two positions are digits by now, so only a repeated digit can be caught here.
    // Fourteen zeros, for one, sum to 0 and would pass the arithmetic.
    if (allSame(s, 14))
        return false;
    return cnpjDigit(s, 12) == at(s, 12) - u'0' && cnpjDigit(s, 13) == at(s, 13) - u'0';
}

} // namespace

std::optional<QString> digitosCPF(QStringView base9)
{
    if (base9.size() != 9)
        return std::nullopt;
    for (QChar c : base9)
        if (!isDigit(c.unicode()))
            return std::nullopt;
    QString all = base9.toString();
    const int d1 = cpfDigit(QStringView(all), 9, 10);
    // The first digit must be appended before the second is computed, since it is part of that
    // sum.
    all += QChar(u'0' + d1);
    const int d2 = cpfDigit(QStringView(all), 10, 11);
    return QString(QChar(u'0' + d1)) + QChar(u'0' + d2);
}

std::optional<QString> digitosCNPJ(QStringView base12)
{
    if (base12.size() != 12)
        return std::nullopt;
    for (QChar c : base12)
        if (!isBaseCnpjChar(c.unicode()))
            return std::nullopt;
    QString all = base12.toString();
    const int d1 = cnpjDigit(QStringView(all), 12);
    all += QChar(u'0' + d1);
    const int d2 = cnpjDigit(QStringView(all), 13);
    return QString(QChar(u'0' + d1)) + QChar(u'0' + d2);
}

bool cpfValido(QStringView numero) { return cpfOk(numero, numero.size()); }
bool cpfValido(std::string_view numero) { return cpfOk(numero, static_cast<qsizetype>(numero.size())); }
bool cnpjValido(QStringView numero) { return cnpjOk(numero, numero.size()); }
bool cnpjValido(std::string_view numero) { return cnpjOk(numero, static_cast<qsizetype>(numero.size())); }

TipoDocumento tipoDocumento(QStringView numero)
{
    if (cpfValido(numero))
        return TipoDocumento::CPF;
    if (cnpjValido(numero))
        return TipoDocumento::CNPJ;
    return TipoDocumento::Nenhum;
}

QString semPontuacao(QStringView texto)
{
    QString out;
    out.reserve(texto.size());
    // isSpace() also drops tabs and no-break spaces, not just plain blanks.
    for (QChar c : texto)
        if (c != u'.' && c != u'-' && c != u'/' && !c.isSpace())
            out += c;
    return out;
}

std::optional<QString> cnpjAlfanumerico(QStringView texto)
{
    QString n = semPontuacao(texto);
    // The upper limit also keeps the count of padding zeros below from going negative.
    if (n.isEmpty() || n.size() > 14) return std::nullopt;
    bool letter = false;
    for (QChar& c : n) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z') c = QChar(char16_t(u - 32));
        if (c.unicode() >= u'A' && c.unicode() <= u'Z') letter = true;
        else if (c.unicode() < u'0' || c.unicode() > u'9') return std::nullopt;
    }
    if (!letter) return std::nullopt;
    // Noted before the padding, after which the size is 14 in either case. A text of full length
    // is returned without its check digits being verified, so a caller that needs a valid number
    // must still call cnpjValido().
    const bool whole = n.size() == 14;
    if (!whole) n = QString(14 - n.size(), u'0') + n;
    // The two check digits are digits, whatever the base holds.
    for (int i = 12; i < 14; ++i)
        if (n[i].unicode() < u'0' || n[i].unicode() > u'9') return std::nullopt;
    // Written short of its zeros on the left, it must be a valid CNPJ, so a
    // text such as "ISENTO 12" is not taken for one.
    if (!whole && !cnpjValido(QStringView(n))) return std::nullopt;
    return n;
}

QString formatarCPF(QStringView numero)
{
    // Only the length after cleaning is tested, not the characters or the check digits.
    const QString n = semPontuacao(numero);
    if (n.size() != 11)
        return numero.toString();
    return n.left(3) + u'.' + n.mid(3, 3) + u'.' + n.mid(6, 3) + u'-' + n.mid(9, 2);
}

QString formatarCNPJ(QStringView numero)
{
    const QString n = semPontuacao(numero);
    if (n.size() != 14)
        return numero.toString();
    // "11222333000181" becomes "11.222.333/0001-81".
    return n.left(2) + u'.' + n.mid(2, 3) + u'.' + n.mid(5, 3) + u'/' + n.mid(8, 4) + u'-' + n.mid(12, 2);
}

QString problemaCPF(QStringView numero)
{
    const QString shown = numero.toString();
    if (numero.size() != 11)
        return QStringLiteral("CPF inválido: %1 (deve ter 11 dígitos)").arg(shown);
    for (QChar c : numero)
        if (!isDigit(c.unicode()))
            return QStringLiteral("CPF inválido: %1 (só dígitos são aceitos)").arg(shown);
    if (allSame(numero, 11))
        return QStringLiteral("CPF inválido: %1 (dígitos todos iguais)").arg(shown);
    // Length, digits and repetition have passed by now, so cpfOk() can fail only on a check digit,
    // which is what makes this message true.
    if (!cpfOk(numero, 11))
        return QStringLiteral("CPF inválido: %1 (dígito verificador não confere)").arg(shown);
    return {};
}

QString problemaCNPJ(QStringView numero)
{
    const QString shown = numero.toString();
    if (numero.size() != 14)
        return QStringLiteral("CNPJ inválido: %1 (deve ter 14 posições)").arg(shown);
    for (qsizetype i = 0; i < 12; ++i)
        if (!isBaseCnpjChar(numero[i].unicode()))
            return QStringLiteral("CNPJ inválido: %1 (só dígitos e letras maiúsculas na raiz e na ordem)").arg(shown);
    if (!isDigit(numero[12].unicode()) || !isDigit(numero[13].unicode()))
        return QStringLiteral("CNPJ inválido: %1 (dígitos verificadores devem ser numéricos)").arg(shown);
    if (allSame(numero, 14))
        return QStringLiteral("CNPJ inválido: %1 (posições todas iguais)").arg(shown);
    // As with the CPF, the tests above leave the check digits as the sole reason to fail here.
    if (!cnpjOk(numero, 14))
        return QStringLiteral("CNPJ inválido: %1 (dígito verificador não confere)").arg(shown);
    return {};
}

} // namespace platform::checks
