// ABC do Brasil.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/mod10_family.h"

namespace slip::banks {

// Prints the slip texts for bank 246 and leaves the check digit and free field to the modulo 10
// base class. The agency appears twice with different widths: five places beside the beneficiary
// code, four plus its own digit in the title number.
class TblBanco246 final : public Mod10AgencyWalletBank {
public:
    TblBanco246() : Mod10AgencyWalletBank({"246", "ABC do Brasil", FileMethods::RaiseNotAvailable}) {}

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        const auto& c = cedente(t);
        texts.AAgenciaCodigoCedente = N(a.CodigoAgencia, 5) + "/" + N(c.CodigoCedente, 8) + c.DigitoCodigoCedente;
        // Agency 1 with digit 9, wallet 110 and title number 42 give 00019/110/0000000042 plus the
        // check digit.
        texts.ANossoNumero = N(a.CodigoAgencia, 4) + N(a.DigitoAgencia, 1) + "/" + N(t.Carteira, 3) + "/" +
                             N(t.NossoNumero, 10) + "-" + CalcularDigitoNossoNumero(t);
        textosComuns(t, texts);
        // Assigned after textosComuns(), so the account's text stands whatever that helper wrote.
        texts.AUsoBanco = Trim(a.UsoBanco);
    }
};

void registerTblBanco246(RuleRegistry& r) { r.registerClass("TblBanco246", &ruleInstance<TblBanco246>); }

} // namespace slip::banks
