// Banco Safra.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

namespace slip::banks {

// Builds the digit, free field and slip texts for bank 422 from an eight-place title number. The
// same width is used in all three, so the printed digit belongs to the number in the barcode. The
// barcode identifies the beneficiary by NumeroConta, the slip by CodigoCedente, and both add
// DigitoCodigoCedente.
class TblBanco422 final : public ProfiledRule {
public:
    TblBanco422() : ProfiledRule({"422", "Banco Safra", FileMethods::RaiseNotAvailable}) {}

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText n;
        n.num(t.NossoNumero, 8);
        return DigitoModulo11Safra(n.view(), 9, false);
    }

    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        // The fixed 7, agency(5), account(8), beneficiary digit(1), title number(8), its digit(1)
        // and the fixed 2 make 25 places.
        out.ch('7').num(conta(t).CodigoAgencia, 5).num(conta(t).NumeroConta, 8).num(cedente(t).DigitoCodigoCedente, 1);
        nossoNumero(out, t, 8);
        out.num(CalcularDigitoNossoNumero(t), 1).ch('2');
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& c = cedente(t);
        texts.AAgenciaCodigoCedente =
            N(conta(t).CodigoAgencia, 5) + "/" + N(c.CodigoCedente, 8) + "-" + N(c.DigitoCodigoCedente, 1);
        texts.ANossoNumero = N(t.NossoNumero, 8) + "-" + CalcularDigitoNossoNumero(t);
        texts.ACarteira = N(t.Carteira, 2);
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = Trim(conta(t).UsoBanco);
    }
};

void registerTblBanco422(RuleRegistry& r) { r.registerClass("TblBanco422", &ruleInstance<TblBanco422>); }

} // namespace slip::banks
