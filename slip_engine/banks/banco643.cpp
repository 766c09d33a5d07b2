// Banco Pine: no "-" before the title number's digit.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/mod10_family.h"

namespace slip::banks {

// Prints bank 643's slip texts, with the check digit and free field left to the modulo 10 base
// class.
class TblBanco643 final : public Mod10AgencyWalletBank {
public:
    TblBanco643() : Mod10AgencyWalletBank({"643", "Banco Pine S/A", FileMethods::RaiseNotAvailable}) {}

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        // Neither the agency digit nor the beneficiary digit is printed here.
        texts.AAgenciaCodigoCedente = N(a.CodigoAgencia, 4) + "/" + N(cedente(t).CodigoCedente, 7);
        texts.ANossoNumero = N(a.CodigoAgencia, 4) + "/" + N(t.Carteira, 3) + "/" + N(t.NossoNumero, 10) +
                             CalcularDigitoNossoNumero(t);
        textosComuns(t, texts);
        // Copied as stored, blanks included, and after textosComuns() so that this value is the
        // one kept.
        texts.AUsoBanco = a.UsoBanco;
    }
};

void registerTblBanco643(RuleRegistry& r) { r.registerClass("TblBanco643", &ruleInstance<TblBanco643>); }

} // namespace slip::banks
