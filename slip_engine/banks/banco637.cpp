// Banco Sofisa.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/mod10_family.h"

namespace slip::banks {

// Prints bank 637's slip texts around the check digit inherited from the modulo 10 base class.
class TblBanco637 final : public Mod10AgencyWalletBank {
public:
    TblBanco637() : Mod10AgencyWalletBank({"637", "Banco Sofisa S.A.", FileMethods::RaiseNotAvailable}) {}

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        const auto& c = cedente(t);
        // The beneficiary digit follows its code without a dash, and codeWidth() decides how many
        // places the code takes.
        texts.AAgenciaCodigoCedente =
            N(a.CodigoAgencia, 4) + "/" + N(c.CodigoCedente, codeWidth(c.CodigoCedente)) + c.DigitoCodigoCedente;
        // firstN() keeps the front of the title number: 12345678901 is printed as 1234567890.
        texts.ANossoNumero = N(a.CodigoAgencia, 4) + "/" + N(t.Carteira, 3) + "/" + firstN(t.NossoNumero, 10, 10) +
                             "-" + CalcularDigitoNossoNumero(t);
        textosComuns(t, texts);
        usoBanco7(t, texts);
    }
};

void registerTblBanco637(RuleRegistry& r) { r.registerClass("TblBanco637", &ruleInstance<TblBanco637>); }

} // namespace slip::banks
