// Banco Finaxis: beneficiary code first, a ten-digit title number.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/p_rule_family.h"

namespace slip::banks {

// Fixes the layout and the printed texts, and takes the agency text and the bank-use text from the
// PRuleBank helpers.
class TblBanco094 final : public PRuleBank {
public:
    TblBanco094() : PRuleBank({"094", "Banco FINAXIS", FileMethods::AnswerFalse}) {}

    // The check character covers the wallet as well as the number: 2 + 10 = 12 characters go to
    // pRule. The same number in another wallet can therefore get another check character.
    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText base;
        base.num(t.Carteira, 2).num(t.NossoNumero, 10);
        return std::string(1, pRule(base.view()));
    }

    // Beneficiary 12, title number 10, wallet 2 and the closing "3" make the 25 characters.
    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        out.num(cedente(t).CodigoCedente, 12);
        nossoNumero(out, t, 10);
        out.num(t.Carteira, 2).ch('3');
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        texts.AAgenciaCodigoCedente = agenciaCodigoCedente(t);
        texts.ANossoNumero = firstN(t.NossoNumero, 10, 10) + "-" + CalcularDigitoNossoNumero(t);
        texts.ACarteira = N(t.Carteira, 2);
        texts.AEspecieDocumento = "DM";
        usoBanco7(t, texts);
    }
};

void registerTblBanco094(RuleRegistry& r) { r.registerClass("TblBanco094", &ruleInstance<TblBanco094>); }

} // namespace slip::banks
