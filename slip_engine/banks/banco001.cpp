// Banco do Brasil: a seven-digit agreement takes a 17-digit title number.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

#include "slip_engine/core/text.h"

namespace slip::banks {

// The length of the agreement code picks one of two layouts. The check digit, the free field and
// the printed number all take their width from nossoNumeroWidth(), so they stay in step.
class TblBanco001 final : public ProfiledRule {
public:
    TblBanco001() : ProfiledRule({"001", "Banco do Brasil SA", FileMethods::RaiseNotAvailable}) {}

    // The number is brought to its full 17 or 11 places before the modulo 11 digit is taken over
    // it.
    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText x;
        x.num(t.NossoNumero, nossoNumeroWidth(t));
        return digitText(modulo11Digit(x.view(), 9));
    }

    // Both branches have to fill 25 characters: 6 + 17 + 2 with a seven-character agreement, 11 +
    // 4 + 8 + 2 otherwise. The long number leaves no room for agency and beneficiary.
    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        if (nossoNumeroWidth(t) == 17) {
            out.lit("000000");
            nossoNumero(out, t, 17);
            out.num(t.Carteira, 2);
        } else {
            nossoNumero(out, t, 11);
            out.num(conta(t).CodigoAgencia, 4).num(cedente(t).CodigoCedente, 8).num(t.Carteira, 2);
        }
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        const auto& c = cedente(t);
        texts.AAgenciaCodigoCedente =
            N(a.CodigoAgencia, 4) + "-" + a.DigitoAgencia + "/" + N(c.CodigoCedente, 8) + "-" + c.DigitoCodigoCedente;
        std::string x = N(t.NossoNumero, nossoNumeroWidth(t));
        // The check digit is printed only when the account's ImprimirDigitoBoleto is 1; any other
        // value leaves the bare number.
        texts.ANossoNumero = a.ImprimirDigitoBoleto == 1 ? x + "-" + CalcularDigitoNossoNumero(t) : x;
        texts.ACarteira = N(t.Carteira, 2);
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = Trim(a.UsoBanco);
    }

private:
    // A CodigoConvenio of exactly seven characters gives 17; shorter, longer or empty ones give
    // 11.
    static int nossoNumeroWidth(const TblTitulo& t)
    {
        return text::length(cedente(t).CodigoConvenio) == 7 ? 17 : 11;
    }
};

void registerTblBanco001(RuleRegistry& r) { r.registerClass("TblBanco001", &ruleInstance<TblBanco001>); }

} // namespace slip::banks
