/*
 * Recognises which kind of PIX key a text is, purely from its form and check digits, without any
 * lookup or shared state. The QStringView overload trims, narrows the text to printable ASCII and
 * hands it to the std::string_view overload, which decides. That one tries the narrow forms first,
 * by first character or exact length, and leaves e-mail for last. Whatever fits no form gives
 * tchNenhuma, not an error.
 */
#include "platform/pix_toolkit/pix_key.h"

#include "platform/checks/cpf_cnpj.h"
#include "platform/text/texto.h"

namespace platform::pix_toolkit {
namespace {

// Plain range tests, unlike the C library's isdigit family, do not depend on the locale and accept
// negative char values.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isAlnum(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "+55", a two-digit area code (both digits 1-9), then eight digits or a
// nine-digit mobile number beginning with 9.
bool isPhone(std::string_view s)
{
    // 13 is "+55" plus ten digits, 14 is "+55" plus eleven. This test also makes the indexing of
    // rest below valid.
    if (s.size() != 13 && s.size() != 14)
        return false;
    if (s.substr(0, 3) != "+55")
        return false;
    const std::string_view rest = s.substr(3);
    if (!SaoDigitos(rest, Vazio::Aceito))
        return false;
    if (rest[0] == '0' || rest[1] == '0')
        return false;
    // In "+5511987654321" rest is "11987654321" and rest[2] is the 9 required here. With ten
    // digits the number's first digit is not restricted.
    if (rest.size() == 11 && rest[2] != '9')
        return false;
    return true;
}

// 8-4-4-4-12 hexadecimal digits.
bool isEvp(std::string_view s)
{
    if (s.size() != 36)
        return false;
    for (std::size_t i = 0; i < 36; ++i) {
        // The hyphens sit at 8, 13, 18 and 23, after groups of 8, 4, 4 and 4; the other 32 places
        // must be hexadecimal, in either case.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !isHex(s[i]))
            return false;
    }
    return true;
}

// Accepts a dot anywhere; isEmail itself refuses it at either end of the local part or doubled.
bool isLocalChar(char c)
{
    if (isAlnum(c))
        return true;
    switch (c) {
    case '.': case '!': case '#': case '$': case '%': case '&': case '\'': case '*':
    case '+': case '/': case '=': case '?': case '^': case '_': case '`': case '{':
    case '|': case '}': case '~': case '-':
        return true;
    default:
        return false;
    }
}

// local@domain: the local part of the directory's character set, the domain
// of at least two dot-separated labels of letters, digits and inner hyphens
// (1 to 63 characters each).
bool isEmail(std::string_view s)
{
    if (s.size() < 3 || s.size() > static_cast<std::size_t>(kTamanhoMaximoChave))
        return false;
    const std::size_t at = s.find('@');
    // Exactly one "@", and not in first place, so local is never empty and front() and back()
    // below are valid.
    if (at == std::string_view::npos || at == 0 || s.find('@', at + 1) != std::string_view::npos)
        return false;
    const std::string_view local = s.substr(0, at);
    const std::string_view domain = s.substr(at + 1);
    for (char c : local)
        if (!isLocalChar(c))
            return false;
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos)
        return false;
    int labels = 0;
    std::size_t start = 0;
    // The test is <= so that an empty domain or a final dot still yields one last, empty label,
    // which is refused. "b.c" gives "b" and "c", then start is 4 and the loop ends with two
    // labels; "b." gives "b" and then an empty label at 2.
    while (start <= domain.size()) {
        std::size_t end = domain.find('.', start);
        if (end == std::string_view::npos)
            end = domain.size();
        const std::string_view label = domain.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (char c : label)
            if (!isAlnum(c) && c != '-')
                return false;
        ++labels;
        start = end + 1;
    }
    // A single label, as in "user@localhost", is not enough.
    return labels >= 2;
}

} // namespace

TPxPIXTipoChave DetectarTipoChave(std::string_view s)
{
    if (s.empty() || s.size() > static_cast<std::size_t>(kTamanhoMaximoChave))
        return TPxPIXTipoChave::tchNenhuma;
    // A leading "+" settles the matter: such a text is a phone or nothing, even though "+" is
    // allowed in an e-mail's local part.
    if (s.front() == '+')
        return isPhone(s) ? TPxPIXTipoChave::tchCelular : TPxPIXTipoChave::tchNenhuma;
    if (s.size() == 11 && checks::cpfValido(s))
        return TPxPIXTipoChave::tchCPF;
    if (s.size() == 14 && checks::cnpjValido(s))
        return TPxPIXTipoChave::tchCNPJ;
    if (s.size() == 36 && isEvp(s))
        return TPxPIXTipoChave::tchAleatoria;
    if (isEmail(s))
        return TPxPIXTipoChave::tchEmail;
    return TPxPIXTipoChave::tchNenhuma;
}

TPxPIXTipoChave DetectarTipoChave(QStringView chave)
{
    const QStringView t = chave.trimmed();
    // This limit also keeps the loop below inside buf, which has exactly kTamanhoMaximoChave
    // places.
    if (t.isEmpty() || t.size() > kTamanhoMaximoChave)
        return TPxPIXTipoChave::tchNenhuma;
    // Every valid key is ASCII; anything else is no key at all.
    char buf[kTamanhoMaximoChave];
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        // Refuses inner blanks and control characters too, and makes the cast to char lossless.
        if (c < 0x21 || c > 0x7E)
            return TPxPIXTipoChave::tchNenhuma;
        buf[i] = static_cast<char>(c);
    }
    // buf has no terminating zero, so the length must travel with it.
    return DetectarTipoChave(std::string_view(buf, static_cast<std::size_t>(t.size())));
}

QString NomeTipoChave(TPxPIXTipoChave tipo)
{
    // There is no default case: a value without its own case comes out as "nenhuma".
    switch (tipo) {
    case TPxPIXTipoChave::tchEmail: return QStringLiteral("e-mail");
    case TPxPIXTipoChave::tchCPF: return QStringLiteral("CPF");
    case TPxPIXTipoChave::tchCNPJ: return QStringLiteral("CNPJ");
    case TPxPIXTipoChave::tchCelular: return QStringLiteral("celular");
    case TPxPIXTipoChave::tchAleatoria: return QStringLiteral("aleatória");
    case TPxPIXTipoChave::tchNenhuma: break;
    }
    return QStringLiteral("nenhuma");
}

} // namespace platform::pix_toolkit
