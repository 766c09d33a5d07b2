// ASA SCD: prints the title number to 11 places, computes with 10.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/mod10_family.h"

namespace slip::banks {

// Prints bank 594's slip texts; the digit beside the title number is inherited from the modulo 10
// base class.
class TblBanco594 final : public Mod10AgencyWalletBank {
public:
    TblBanco594() : Mod10AgencyWalletBank({"594", "ASA SCD.", FileMethods::RaiseNotAvailable}) {}

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& c = cedente(t);
        texts.AAgenciaCodigoCedente = N(conta(t).CodigoAgencia, 4) + "/" +
                                      N(c.CodigoCedente, codeWidth(c.CodigoCedente)) + "-" + c.DigitoCodigoCedente;
        // Agency and wallet are left out of the printed number.
        texts.ANossoNumero = firstN(t.NossoNumero, 11, 11) + "-" + CalcularDigitoNossoNumero(t);
        textosComuns(t, texts);
        // Called after textosComuns(), so whatever usoBanco7() writes is final. Keep this order if
        // the common helper changes.
        usoBanco7(t, texts);
    }
};

void registerTblBanco594(RuleRegistry& r) { r.registerClass("TblBanco594", &ruleInstance<TblBanco594>); }

} // namespace slip::banks
