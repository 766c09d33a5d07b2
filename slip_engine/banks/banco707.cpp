// Daycoval.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/mod10_family.h"

namespace slip::banks {

// Prints bank 707's slip texts, taking the title digit from the modulo 10 base class.
class TblBanco707 final : public Mod10AgencyWalletBank {
public:
    TblBanco707() : Mod10AgencyWalletBank({"707", "DAYCOVAL", FileMethods::AnswerFalse}) {}

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        const auto& c = cedente(t);
        // Both digits are added as stored, without padding. Agency 12 with digit 3 and beneficiary
        // 456 with digit 7 print as 0012-3/0000456-7.
        texts.AAgenciaCodigoCedente =
            N(a.CodigoAgencia, 4) + "-" + a.DigitoAgencia + "/" + N(c.CodigoCedente, 7) + "-" + c.DigitoCodigoCedente;
        texts.ANossoNumero = N(a.CodigoAgencia, 4) + a.DigitoAgencia + "/" + N(t.Carteira, 3) + "/" +
                             N(t.NossoNumero, 10) + "-" + CalcularDigitoNossoNumero(t);
        textosComuns(t, texts);
        // Assigned after textosComuns() and without trimming, so blanks in the account's text
        // reach the slip.
        texts.AUsoBanco = a.UsoBanco;
    }
};

void registerTblBanco707(RuleRegistry& r) { r.registerClass("TblBanco707", &ruleInstance<TblBanco707>); }

} // namespace slip::banks
