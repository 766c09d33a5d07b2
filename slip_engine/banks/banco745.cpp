// Citibank.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

namespace slip::banks {

// Builds the digit, free field and slip texts for bank 745. The beneficiary is identified by
// CodigoConvenio in both the barcode and the slip, so CodigoCedente plays no part in either.
class TblBanco745 final : public ProfiledRule {
public:
    TblBanco745() : ProfiledRule({"745", "CITIBANK", FileMethods::RaiseNotAvailable}) {}

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText n;
        n.num(t.NossoNumero, 11);
        return DigitoModulo11Base9(n.view());
    }

    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        // The fixed 3, wallet(3), agreement(9), title number(11) and its digit(1) make 25 places.
        out.ch('3').num(t.Carteira, 3).num(cedente(t).CodigoConvenio, 9);
        nossoNumero(out, t, 11);
        out.lit(CalcularDigitoNossoNumero(t));
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        texts.AAgenciaCodigoCedente = N(conta(t).CodigoAgencia, 4) + "/" + N(cedente(t).CodigoConvenio, 9);
        texts.ANossoNumero = N(t.NossoNumero, 10) + "-" + CalcularDigitoNossoNumero(t);
        // Only these two species set the text; for others AEspecieDocumento keeps the value it had
        // on entry. ACarteira is not written at all.
        if (t.EspecieDocumento == edDuplicataMercantil)
            texts.AEspecieDocumento = "DM";
        else if (t.EspecieDocumento == edDuplicataMercantialIndicacao)
            texts.AEspecieDocumento = "DMI";
        texts.AUsoBanco = Trim(conta(t).UsoBanco);
    }
};

void registerTblBanco745(RuleRegistry& r) { r.registerClass("TblBanco745", &ruleInstance<TblBanco745>); }

} // namespace slip::banks
