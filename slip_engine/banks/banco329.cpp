// QI SCD: Bradesco's digit and free field, its own slip texts.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/p_rule_family.h"

namespace slip::banks {

// Replaces only the slip texts of the "P" rule base class; the title digit printed here is the
// inherited one, so it agrees with other users of that method.
class TblBanco329 final : public PRuleBank {
public:
    TblBanco329() : PRuleBank({"329", "QI SCD", FileMethods::AnswerFalse}) {}

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& c = cedente(t);
        // codeWidth() picks the width from the code itself, so the beneficiary part has no fixed
        // length.
        texts.AAgenciaCodigoCedente = N(conta(t).CodigoAgencia, 4) + "/" +
                                      N(c.CodigoCedente, codeWidth(c.CodigoCedente)) + "-" + c.DigitoCodigoCedente;
        // Takes the title number from its front, to 11 places, without the wallet, which is
        // printed only in ACarteira.
        texts.ANossoNumero = firstN(t.NossoNumero, 11, 11) + "-" + CalcularDigitoNossoNumero(t);
        texts.ACarteira = N(t.Carteira, 3);
        texts.AEspecieDocumento = "DM";
        usoBanco7(t, texts);
    }
};

void registerTblBanco329(RuleRegistry& r) { r.registerClass("TblBanco329", &ruleInstance<TblBanco329>); }

} // namespace slip::banks
