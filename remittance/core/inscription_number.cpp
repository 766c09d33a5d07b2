/*
 * The alphanumeric CNPJ is tried ahead of the helpers because a digits-only helper would drop its
 * letters; the three functions differ only in the helper used when the text is not such a number.
 */
#include "remittance/core/inscription_number.h"

#include "platform/text/texto.h"
#include "platform/checks/cpf_cnpj.h"

namespace remittance {

QString inscriptionNumber(const QString& document)
{
    if (auto cnpj = platform::checks::cnpjAlfanumerico(document)) return *cnpj;
    return SoNumeros(document);
}

QString inscriptionNumber14(const QString& document)
{
    if (auto cnpj = platform::checks::cnpjAlfanumerico(document)) return *cnpj;
    return SoNumeros14(document);
}

QString inscriptionAlphanumeric(const QString& document)
{
    if (auto cnpj = platform::checks::cnpjAlfanumerico(document)) return *cnpj;
    return SoAlfaNumericos(document);
}

}  // namespace remittance
