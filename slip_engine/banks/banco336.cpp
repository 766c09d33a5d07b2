// C6 Bank: beneficiary code first; the last digit tells how the slip is issued.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/p_rule_family.h"

namespace slip::banks {

class TblBanco336 final : public PRuleBank {
public:
    TblBanco336() : PRuleBank({"336", "C6 BANK", FileMethods::AnswerFalse}) {}

    // 11 - r, with 10 as "P" and 11 as "0": the "P" rule's characters.
    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText base;
        base.num(t.Carteira, 3).num(t.NossoNumero, 10);
        return std::string(1, pRule(base.view()));
    }

    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        out.num(cedente(t).CodigoCedente, 12);
        nossoNumero(out, t, 10);
        out.num(t.Carteira, 2).ch(t.TipoImpressaoBoleto == 0 ? '3' : '4');
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        texts.AAgenciaCodigoCedente = agenciaCodigoCedente(t);
        texts.ANossoNumero = N(t.Carteira, 3) + N(t.NossoNumero, 10) + CalcularDigitoNossoNumero(t);
        texts.ACarteira = N(t.Carteira, 3);
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = conta(t).UsoBanco;
    }
};

void registerTblBanco336(RuleRegistry& r) { r.registerClass("TblBanco336", &ruleInstance<TblBanco336>); }

} // namespace slip::banks
