// Santander: title numbers of 7 or 12 digits.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

#include "slip_engine/core/text.h"

namespace slip::banks {

// A title number of up to seven characters is handled as seven wide, a longer one as twelve.
// Digit, free field and slip share that choice through nossoNumeroWidth().
class TblBanco033 final : public ProfiledRule {
public:
    TblBanco033() : ProfiledRule({"033", "Santander", FileMethods::RaiseNotAvailable}) {}

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText x;
        x.num(t.NossoNumero, nossoNumeroWidth(t));
        return digitText(modulo11Digit(x.view(), 9));
    }

    // Either width ends at 25 characters: the "9", beneficiary 7, number 12, check digit 1, a "0"
    // and wallet 3.
    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        const int w = nossoNumeroWidth(t);
        out.ch('9').num(cedente(t).CodigoCedente, 7);
        // Five zeros in front bring the seven-wide number to the twelve places the layout
        // reserves.
        if (w == 7)
            out.lit("00000");
        nossoNumero(out, t, w);
        out.lit(CalcularDigitoNossoNumero(t)).ch('0').num(t.Carteira, 3);
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& c = cedente(t);
        // Codes of up to seven characters print seven wide, longer ones nine wide.
        texts.AAgenciaCodigoCedente =
            N(conta(t).CodigoAgencia, 4) + "/" + N(c.CodigoCedente, text::length(c.CodigoCedente) <= 7 ? 7 : 9);
        texts.ANossoNumero = N(t.NossoNumero, nossoNumeroWidth(t)) + "-" + CalcularDigitoNossoNumero(t);
        texts.ACarteira = N(t.Carteira, 3);
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = Trim(conta(t).UsoBanco);
    }

private:
    // Goes by the length of the number as given: 7 characters give 7, and 8 give 12.
    static int nossoNumeroWidth(const TblTitulo& t) { return text::length(t.NossoNumero) > 7 ? 12 : 7; }
};

void registerTblBanco033(RuleRegistry& r) { r.registerClass("TblBanco033", &ruleInstance<TblBanco033>); }

} // namespace slip::banks
