// Banco Fibra.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/mod10_family.h"

namespace slip::banks {

// Inherits the check digit and free field, and differs in how the slip is printed.
class TblBanco224 final : public Mod10AgencyWalletBank {
public:
    TblBanco224() : Mod10AgencyWalletBank({"224", "BANCO FIBRA", FileMethods::AnswerFalse}) {}

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        const auto& c = cedente(t);
        // The beneficiary's digit follows its nine-wide code directly, with no dash between them.
        texts.AAgenciaCodigoCedente = N(a.CodigoAgencia, 4) + "/" + N(c.CodigoCedente, 9) + c.DigitoCodigoCedente;
        // The agency appears without its digit, so four characters precede the first slash.
        texts.ANossoNumero = N(a.CodigoAgencia, 4) + "/" + N(t.Carteira, 3) + "/" + N(t.NossoNumero, 10) + "-" +
                             CalcularDigitoNossoNumero(t);
        textosComuns(t, texts);
        // Copied as stored, with no Trim, so surrounding spaces reach the slip.
        texts.AUsoBanco = a.UsoBanco;
    }
};

void registerTblBanco224(RuleRegistry& r) { r.registerClass("TblBanco224", &ruleInstance<TblBanco224>); }

} // namespace slip::banks
