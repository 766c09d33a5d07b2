// Banco Industrial do Brasil.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/mod10_family.h"

namespace slip::banks {

// Prints bank 604's slip texts, with digit and free field inherited from the modulo 10 base class.
// Agency and agency digit open both the beneficiary text and the title number.
class TblBanco604 final : public Mod10AgencyWalletBank {
public:
    TblBanco604() : Mod10AgencyWalletBank({"604", "BANCO INDUSTRIAL DO BRASIL", FileMethods::RaiseNotAvailable}) {}

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        const auto& c = cedente(t);
        // Neither digit has a dash before it: agency 12 with digit 3 and beneficiary 456 with
        // digit 7 print as 00123/000004567.
        texts.AAgenciaCodigoCedente =
            N(a.CodigoAgencia, 4) + N(a.DigitoAgencia, 1) + "/" + N(c.CodigoCedente, 8) + N(c.DigitoCodigoCedente, 1);
        texts.ANossoNumero = N(a.CodigoAgencia, 4) + N(a.DigitoAgencia, 1) + "/" + N(t.Carteira, 3) + "/" +
                             N(t.NossoNumero, 10) + "-" + CalcularDigitoNossoNumero(t);
        textosComuns(t, texts);
        // Set last so that the account's own text replaces anything textosComuns() left there.
        texts.AUsoBanco = Trim(a.UsoBanco);
    }
};

void registerTblBanco604(RuleRegistry& r) { r.registerClass("TblBanco604", &ruleInstance<TblBanco604>); }

} // namespace slip::banks
