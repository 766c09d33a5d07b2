// Banco Real.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/real_family.h"

namespace slip::banks {

// Builds the free field and slip texts for bank 275 on top of the check digit inherited from
// RealBank. The title number takes 13 places in the free field but 15 on the slip, so the two
// widths must be changed separately.
class TblBanco275 final : public RealBank {
public:
    TblBanco275() : RealBank({"275", "Banco Real S.A.", FileMethods::RaiseNotAvailable}) {}

    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        // Agency(4), account(7), account digit(1) and title number(13) add up to the 25 places of
        // the free field.
        out.num(conta(t).CodigoAgencia, 4).num(conta(t).NumeroConta, 7).num(conta(t).DigitoConta, 1);
        nossoNumero(out, t, 13);
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        texts.AAgenciaCodigoCedente = N(a.CodigoAgencia, 4) + "/" + N(a.NumeroConta, 7) + "-" + a.DigitoConta;
        texts.ANossoNumero = N(t.NossoNumero, 15) + "-" + CalcularDigitoNossoNumero(t);
        texts.ACarteira = N(t.Carteira, 1);
        // Cleared explicitly so that no earlier value stays in the caller's texts.
        texts.AEspecieDocumento.clear();
        texts.AUsoBanco = Trim(a.UsoBanco);
    }
};

void registerTblBanco275(RuleRegistry& r) { r.registerClass("TblBanco275", &ruleInstance<TblBanco275>); }

} // namespace slip::banks
