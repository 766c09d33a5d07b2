// Banco Rural: weights 0, 1, 9, 7, 3 from the left.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

namespace slip::banks {

// Computes bank 453's title digit from agency, contract and title number, then places it in the
// free field and on the slip. The contract fields feed the digit and the barcode, while the slip
// shows the account type and number instead.
class TblBanco453 final : public ProfiledRule {
public:
    TblBanco453() : ProfiledRule({"453", "BANCO RURAL", FileMethods::RaiseNotAvailable}) {}

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        const auto& a = conta(t);
        FieldText base;
        base.num(a.CodigoAgencia, 4).num(a.TipoContrato, 2).num(a.NumeroContrato, 7).num(a.DigitoContrato, 1);
        base.num(t.NossoNumero, 7);
        // The weighted sum helper returns text, so its first character is turned back into a
        // number. The digit is its complement to ten: 3 becomes 7, while 0 stays 0 because 10
        // would not fit one place.
        int v = DigitoPesos1973(base.view())[0] - '0';
        return digitText(v == 0 ? 0 : 10 - v);
    }

    // The agency enters with three digits here, with four in the check digit.
    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        const auto& a = conta(t);
        out.ch('0').num(a.CodigoAgencia, 3).num(a.TipoContrato, 2).num(a.NumeroContrato, 7).num(a.DigitoContrato, 1);
        nossoNumero(out, t, 7);
        // The digit and three zeros close the 25 places: 1 + 3 + 2 + 7 + 1 + 7 + 1 + 3.
        out.num(CalcularDigitoNossoNumero(t), 1).lit("000");
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        texts.AAgenciaCodigoCedente =
            N(a.CodigoAgencia, 4) + " " + N(a.TipoConta, 2) + "." + N(a.NumeroConta, 7) + "-" + a.DigitoConta;
        texts.ANossoNumero = N(t.NossoNumero, 7) + "-" + CalcularDigitoNossoNumero(t);
        texts.ACarteira = "CV";
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = N(a.UsoBanco, 10);
    }
};

void registerTblBanco453(RuleRegistry& r) { r.registerClass("TblBanco453", &ruleInstance<TblBanco453>); }

} // namespace slip::banks
