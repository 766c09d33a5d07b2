/*
 * Gives Portuguese month names by number, 1 for Janeiro to 12 for Dezembro.
 */
#include "printing/cheque/core/meses.h"

#include <array>

namespace printing::cheque {

namespace {
const std::array<const char16_t*, 12> kMeses = {u"Janeiro", u"Fevereiro", u"Março",    u"Abril",
                                                u"Maio",    u"Junho",     u"Julho",    u"Agosto",
                                                u"Setembro", u"Outubro",  u"Novembro", u"Dezembro"};
}

QString NomeMesCheque(int mes)
{
    // Any other number gives an empty string, including the 0 that localEData() passes for an
    // invalid date.
    if (mes < 1 || mes > 12) return {};
    return QString::fromUtf16(kMeses[size_t(mes - 1)]);
}

QString NomeMesMaiusculo(int mes) { return NomeMesCheque(mes).toUpper(); }

}  // namespace printing::cheque
