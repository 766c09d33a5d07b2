// Bank Boston.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

namespace slip::banks {

// Builds the title digit, free field and slip texts for bank 479. The digit is computed over eight
// places of the title number, although the barcode and the slip carry it in fourteen.
class TblBanco479 final : public ProfiledRule {
public:
    TblBanco479() : ProfiledRule({"479", "Bank Boston", FileMethods::RaiseNotAvailable}) {}

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText n;
        n.num(t.NossoNumero, 8);
        return digitText(modulo11Digit(n.view(), 9));
    }

    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        // Beneficiary(9), title number(14), its digit(1) and the fixed 8 fill the 25 places.
        out.num(cedente(t).CodigoCedente, 9);
        nossoNumero(out, t, 14);
        out.lit(CalcularDigitoNossoNumero(t)).ch('8');
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        // Agency and beneficiary code are joined as stored, without padding, so this text varies
        // in length.
        texts.AAgenciaCodigoCedente = conta(t).CodigoAgencia + "/" + cedente(t).CodigoCedente;
        // Short numbers are filled with blanks on the slip, not with zeros.
        texts.ANossoNumero = padLeftBlank(t.NossoNumero, 14) + "-" + CalcularDigitoNossoNumero(t);
        texts.ACarteira = padRight(t.Carteira, 3);
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = Trim(conta(t).UsoBanco);
    }
};

void registerTblBanco479(RuleRegistry& r) { r.registerClass("TblBanco479", &ruleInstance<TblBanco479>); }

} // namespace slip::banks
