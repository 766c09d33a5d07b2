/*
 * Supplies the behaviour the bank rules inherit or call: file methods that answer according to the
 * bank's profile, the guard on the title number, and small helpers that pad fields and compute
 * digits. A rule's free field goes through nossoNumero, which checks the number before appending
 * it, while the text helpers pad without that check.
 */
#include "slip_engine/banks/common.h"

#include "platform/text/texto.h"
#include "slip_engine/core/clock.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/core/text.h"

namespace slip::banks {

// Reports the two file methods as unpublished when the profile says Separate; every other method
// and profile answers true.
bool ProfiledRule::publishes(RuleMethod m) const
{
    if (profile_.arquivos == FileMethods::Separate && (m == RuleMethod::GerarRemessa || m == RuleMethod::LerRetorno))
        return false;
    return true;
}

bool ProfiledRule::GerarRemessa(TblCobranca&, std::vector<std::string>&) const
{
    if (profile_.arquivos == FileMethods::RaiseNotAvailable)
        throw EngineError(formatMessage("Geração de arquivo remessa não está disponível para o banco %s - %s",
                                        {profile_.codigo, profile_.nome}));
    return false;
}

bool ProfiledRule::LerRetorno(TblCobranca&, const std::vector<std::string>&) const
{
    if (profile_.arquivos == FileMethods::RaiseNotAvailable)
        throw EngineError(formatMessage("Processamento de arquivo retorno não está disponível para o banco %s - %s",
                                        {profile_.codigo, profile_.nome}));
    return false;
}

// Measures the trimmed number in characters and accepts excess length if it is all leading zeros.
// For width 8, "0012345678" has two characters too many, both "0", and passes; "1012345678" throws
// at the first.
void ProfiledRule::checkNossoNumero(std::string_view nossoNumero, int width) const
{
    std::string_view t = Trim(nossoNumero);
    if (t.size() <= static_cast<std::size_t>(width))
        return; // fits (a shorter text of multi-byte characters fits as well)
    std::size_t chars = text::length(t);
    if (chars <= static_cast<std::size_t>(width))
        return;
    // Only leading zeros may be dropped.
    std::size_t drop = chars - static_cast<std::size_t>(width);
    // A byte index serves here because each character passed over has just been found to be the
    // one-byte "0".
    std::size_t i = 0;
    for (std::size_t k = 0; k < drop; ++k) {
        if (t[i] != '0')
            throw FieldError("NossoNumero", "Nosso número (NossoNumero) \"" + std::string(t) + "\" tem mais de " +
                                                std::to_string(width) + " dígitos, o máximo do banco " +
                                                profile_.codigo + "; cortá-lo daria o número de outro título");
        ++i;
    }
}

void ProfiledRule::nossoNumero(FieldText& out, const TblTitulo& t, int width) const
{
    checkNossoNumero(t.NossoNumero, width);
    out.num(t.NossoNumero, width);
}

std::string N(std::string_view value, int width)
{
    return FormatarCampo(value, width, false, '0');
}

std::string firstN(std::string_view value, int k, int width)
{
    return FormatarCampo(text::copy(value, 1, k), width, false, '0');
}

std::string padRight(std::string_view value, int width)
{
    return FormatarCampo(value, width, true, ' ');
}

std::string padLeftBlank(std::string_view value, int width)
{
    return FormatarCampo(value, width, false, ' ');
}

int codeWidth(std::string_view codigoCedente)
{
    int len = static_cast<int>(text::length(codigoCedente));
    return len > 7 ? len : 7;
}

std::string currentYY()
{
    return formatDateTime("yy", currentClock().now());
}

char pRule(std::string_view base)
{
    int r = modulo11Remainder(base, 7);
    if (r == 1)
        return 'P';
    if (r == 0)
        return '0';
    // r is 2 to 10 here, so 11 - r is 9 to 1 and stays one digit.
    return static_cast<char>('0' + 11 - r);
}

} // namespace slip::banks
