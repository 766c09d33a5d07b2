// Banco Original S/A.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/mod10_family.h"

namespace slip::banks {

// Only the printed texts are set here; the check digit and the free field come from the base
// class.
class TblBanco212 final : public Mod10AgencyWalletBank {
public:
    TblBanco212() : Mod10AgencyWalletBank({"212", " Banco Original S/A", FileMethods::RaiseNotAvailable}) {}

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        const auto& c = cedente(t);
        texts.AAgenciaCodigoCedente = N(a.CodigoAgencia, 5) + "/" + N(c.CodigoCedente, 8) + c.DigitoCodigoCedente;
        // Agency and its digit form five characters, then wallet 3, title number 10 and the check
        // digit, as in "00012/003/0000000045-6".
        texts.ANossoNumero = N(a.CodigoAgencia, 4) + N(a.DigitoAgencia, 1) + "/" + N(t.Carteira, 3) + "/" +
                             N(t.NossoNumero, 10) + "-" + CalcularDigitoNossoNumero(t);
        textosComuns(t, texts);
        // Assigned after textosComuns(), so this trimmed value is the one that stays.
        texts.AUsoBanco = Trim(a.UsoBanco);
    }
};

void registerTblBanco212(RuleRegistry& r) { r.registerClass("TblBanco212", &ruleInstance<TblBanco212>); }

} // namespace slip::banks
