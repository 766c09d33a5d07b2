#pragma once
// The codes a remittance and its return carry, by name: the modality of a
// payment (FEBRABAN's "forma de lançamento", positions 12-13 of a CNAB 240
// lot header), the purpose of a lot ("tipo de serviço", 10-11) and the
// occurrences a bank returns (231-240 of a CNAB 240 line, two characters
// each).

#include <QStringList>
#include <QStringView>
#include <initializer_list>

namespace remittance::layouts {

// True when the code is one of the list.
inline bool isOneOf(QStringView code, std::initializer_list<QStringView> list)
{
    for (QStringView c : list)
        if (code == c) return true;
    return false;
}

// The codes as a list (for the validation catalogue's rules).
inline QStringList listOf(std::initializer_list<QStringView> codes)
{
    QStringList l;
    for (QStringView c : codes) l << c.toString();
    return l;
}

namespace modality {
inline constexpr QStringView kCreditoContaCorrente = u"01";
inline constexpr QStringView kChequePagamento = u"02";
inline constexpr QStringView kDocTed = u"03";
inline constexpr QStringView kCartaoSalario = u"04";
inline constexpr QStringView kCreditoPoupanca = u"05";
inline constexpr QStringView kOrdemPagamento = u"10";
// Bills and tributes with a bar code.
inline constexpr QStringView kContasComCodigoBarras = u"11";
inline constexpr QStringView kDarf = u"16";
inline constexpr QStringView kGps = u"17";
inline constexpr QStringView kDarfSimples = u"18";
inline constexpr QStringView kDarj = u"21";
inline constexpr QStringView kGareIcms = u"22";
inline constexpr QStringView kGareDr = u"23";
inline constexpr QStringView kGareItcmd = u"24";
inline constexpr QStringView kIpva = u"25";
inline constexpr QStringView kDpvat = u"27";
inline constexpr QStringView kTituloProprioBanco = u"30";
inline constexpr QStringView kTituloOutrosBancos = u"31";
inline constexpr QStringView kTedOutraTitularidade = u"41";
inline constexpr QStringView kTedMesmaTitularidade = u"43";
inline constexpr QStringView kTedContaInvestimento = u"44";
inline constexpr QStringView kPixTransferencia = u"45";
inline constexpr QStringView kPixQrCode = u"47";

// A title paid by its bar code (30 or 31).
inline bool isTitle(QStringView m) { return isOneOf(m, {kTituloProprioBanco, kTituloOutrosBancos}); }
}  // namespace modality

namespace purpose {
inline constexpr QStringView kPagamentoFornecedor = u"20";
inline constexpr QStringView kPagamentoSalarios = u"30";
inline constexpr QStringView kPagamentosDiversos = u"98";
}  // namespace purpose

namespace occurrence {
inline constexpr QStringView kEfetivado = u"00";            // credit or debit made
inline constexpr QStringView kInsuficienciaFundos = u"01";
inline constexpr QStringView kInclusaoEfetuada = u"BD";     // scheduled
}  // namespace occurrence

}  // namespace remittance::layouts
