/*
 * Each function tries the text as an alphanumeric CNPJ first, so its letters survive; when that
 * gives nothing, the text goes to the function's own stripping helper, and the three differ just
 * there.
 */
#include "remittance/core/inscricao.h"

#include "platform/text/texto.h"
#include "platform/checks/cpf_cnpj.h"

namespace remittance {

QString inscricao(const QString& documento)
{
    if (auto cnpj = platform::checks::cnpjAlfanumerico(documento)) return *cnpj;
    return SoNumeros(documento);
}

QString inscricao14(const QString& documento)
{
    if (auto cnpj = platform::checks::cnpjAlfanumerico(documento)) return *cnpj;
    return SoNumeros14(documento);
}

QString inscricaoAlfanumerica(const QString& documento)
{
    if (auto cnpj = platform::checks::cnpjAlfanumerico(documento)) return *cnpj;
    return SoAlfaNumericos(documento);
}

}  // namespace remittance
