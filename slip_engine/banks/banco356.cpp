// Banco Real ABN AMRO: a computed digit where 275 has the account digit.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/real_family.h"

namespace slip::banks {

// Builds the free field and slip texts for bank 356, with the title digit left to RealBank. The
// agency and account digit is computed twice with different title number widths, so the one on the
// slip may differ from the one in the barcode.
class TblBanco356 final : public RealBank {
public:
    TblBanco356() : RealBank({"356", "Banco Real ABN AMRO", FileMethods::RaiseNotAvailable}) {}

    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        // The 13 passed to digitoAgenciaConta() matches the 13 places written next; change both
        // together.
        out.num(conta(t).CodigoAgencia, 4).num(conta(t).NumeroConta, 7).ch(digitoAgenciaConta(t, 13));
        nossoNumero(out, t, 13);
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        texts.AAgenciaCodigoCedente =
            N(a.CodigoAgencia, 4) + "/" + N(a.NumeroConta, 7) + "-" + digitoAgenciaConta(t, 7);
        texts.ANossoNumero = N(t.NossoNumero, 7);
        texts.ACarteira = N(t.Carteira, 2);
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = Trim(a.UsoBanco);
    }
};

void registerTblBanco356(RuleRegistry& r) { r.registerClass("TblBanco356", &ruleInstance<TblBanco356>); }

} // namespace slip::banks
