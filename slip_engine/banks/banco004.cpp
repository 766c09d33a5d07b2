// Banco do Nordeste: the title digit inside the free field.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

namespace slip::banks {

// The title number is seven wide wherever it appears here: under the check digit, in the free
// field and on the slip. Changing one width means changing all three.
class TblBanco004 final : public ProfiledRule {
public:
    TblBanco004() : ProfiledRule({"004", "BANCO DO NORDESTE", FileMethods::RaiseNotAvailable}) {}

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText n;
        n.num(t.NossoNumero, 7);
        return digitText(modulo11Digit(n.view(), 9));
    }

    // The pieces add up to 25: agency 4, account 7, account digit 1, title number 7, its check
    // digit 1, wallet 2 and three zeros.
    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        out.num(conta(t).CodigoAgencia, 4).num(conta(t).NumeroConta, 7).num(conta(t).DigitoConta, 1);
        nossoNumero(out, t, 7);
        // The digit follows the number it was computed from, as it does in the printed text.
        out.num(CalcularDigitoNossoNumero(t), 1).num(t.Carteira, 2).lit("000");
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        const auto& c = cedente(t);
        // The slip shows the beneficiary code, while the free field identifies the account by
        // NumeroConta and its digit.
        texts.AAgenciaCodigoCedente =
            N(a.CodigoAgencia, 4) + "-" + a.DigitoAgencia + "/" + N(c.CodigoCedente, 7) + "-" + c.DigitoCodigoCedente;
        texts.ANossoNumero = N(t.NossoNumero, 7) + "-" + CalcularDigitoNossoNumero(t);
        texts.ACarteira = N(t.Carteira, 2);
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = Trim(a.UsoBanco);
    }
};

void registerTblBanco004(RuleRegistry& r) { r.registerClass("TblBanco004", &ruleInstance<TblBanco004>); }

} // namespace slip::banks
