// Bradesco.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/p_rule_family.h"

namespace slip::banks {

// Fills the slip texts for bank 237, choosing between three layouts by the account's correspondent
// bank and title number rule. The agency and beneficiary text is set before the choice, and the
// title's check digit comes from the base class. Bank file methods are not overridden here, so the
// base class answers them.
class TblBanco237 final : public CorrespondentPRuleBank {
public:
    TblBanco237() : CorrespondentPRuleBank({"237", "BRADESCO S.A.", FileMethods::AnswerFalse}) {}

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& c = conta(t);
        texts.AAgenciaCodigoCedente = agenciaCodigoCedente(t);
        // Both conditions must hold: an account with no correspondent but another rule number
        // falls through to textosPadrao(). Wallet 9 with title number 12345678901 prints as
        // 009/1234/5678901 plus its digit.
        if (c.BancoCorrespondente.empty() && c.NossoNumeroRegraPadrao == 1) {
            // Bradesco's standard title number: wallet / first four / last seven.
            texts.ANossoNumero = N(t.Carteira, 3) + "/" + firstN(t.NossoNumero, 4, 4) + "/" + N(t.NossoNumero, 7) +
                                 "-" + CalcularDigitoNossoNumero(t);
            texts.ACarteira = N(t.Carteira, 3);
            texts.AEspecieDocumento = "DM";
            usoBanco7(t, texts);
        } else if (c.BancoCorrespondente == "422") {
            // Two digits follow the number: safraDigit() sees only the title number, while the one
            // after the dash is this bank's own. currentYY() takes nothing from the title, so the
            // year does not follow the title's dates.
            texts.ANossoNumero = N(t.Carteira, 2) + "/" + currentYY() + N(t.NossoNumero, 8) +
                                 safraDigit(t.NossoNumero) + "-" + CalcularDigitoNossoNumero(t);
            texts.ACarteira = N(t.Carteira, 2);
            texts.AEspecieDocumento = "DM";
            std::string uso(Trim(c.UsoBanco));
            // A blank UsoBanco falls back to a fixed text, so this layout does not leave the field
            // empty.
            texts.AUsoBanco = uso.empty() ? "CIP130" : uso;
        } else {
            textosPadrao(t, texts);
        }
    }
};

void registerTblBanco237(RuleRegistry& r) { r.registerClass("TblBanco237", &ruleInstance<TblBanco237>); }

} // namespace slip::banks
