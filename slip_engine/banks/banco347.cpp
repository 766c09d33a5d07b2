// Sudameris: a modulo 11 title digit, a modulo 10 digit in the free field.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

namespace slip::banks {

// Handles bank 347 with two separate check digits. The title digit covers wallet and title number,
// but neither the free field nor the slip shows it; both carry digitoCampo() instead, which ties
// title number, agency and beneficiary together. Because both call the same helper, the barcode
// and the printed agency text show the same digit.
class TblBanco347 final : public ProfiledRule {
public:
    TblBanco347() : ProfiledRule({"347", "SUDAMERIS", FileMethods::RaiseNotAvailable}) {}

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText base;
        base.num(t.Carteira, 2).num(t.NossoNumero, 6);
        return digitText(modulo11Digit(base.view(), 9));
    }

    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        // Agency(4), beneficiary(7), digit(1) and title number(13) fill the 25 places.
        out.num(conta(t).CodigoAgencia, 4).num(cedente(t).CodigoCedente, 7).ch(digitoCampo(t));
        nossoNumero(out, t, 13);
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        texts.ANossoNumero = N(t.NossoNumero, 13);
        texts.AAgenciaCodigoCedente =
            N(a.CodigoAgencia, 4) + "." + N(cedente(t).CodigoCedente, 7) + "." + digitoCampo(t);
        texts.ACarteira = padRight(t.Carteira, 2);
        texts.AUsoBanco = Trim(a.UsoBanco);
        // The slip carries a numeric species code here. A trade bill and its "indicação" form
        // share one code, as do the two service forms.
        switch (t.EspecieDocumento) {
        case edDuplicataMercantil:
        case edDuplicataMercantialIndicacao:
            texts.AEspecieDocumento = "01";
            break;
        case edDuplicataServico:
        case edDuplicataServicoIndicacao:
            texts.AEspecieDocumento = "08";
            break;
        case edNotaSeguro:
            texts.AEspecieDocumento = "03";
            break;
        case edRecibo:
            texts.AEspecieDocumento = "05";
            break;
        default:
            // Any other species leaves the field blank rather than keeping what the caller's texts
            // held before.
            texts.AEspecieDocumento.clear();
            break;
        }
    }

private:
    // M10(NossoNumero(13) + CodigoAgencia(4) + CodigoCedente(7)).
    static char digitoCampo(const TblTitulo& t)
    {
        // The title number comes first here but last in the free field, so this base cannot be cut
        // out of the finished field.
        FieldText base;
        base.num(t.NossoNumero, 13).num(conta(t).CodigoAgencia, 4).num(cedente(t).CodigoCedente, 7);
        return static_cast<char>('0' + modulo10(base.view()));
    }
};

void registerTblBanco347(RuleRegistry& r) { r.registerClass("TblBanco347", &ruleInstance<TblBanco347>); }

} // namespace slip::banks
