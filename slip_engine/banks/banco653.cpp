// Indusval: collects through Itaú's layout; its files are Itaú's module.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"
#include "slip_engine/collection/itau400.h"

namespace slip::banks {

// Gives bank 653 its own digit, free field and slip texts, and passes its remittance and return
// files to the shared Itaú module under this bank's identity. The title digit depends on the title
// number alone and appears in neither the free field nor the printed number.
class TblBanco653 final : public ProfiledRule {
public:
    TblBanco653() : ProfiledRule({"653", "Banco Indusval S. A. - Voiter", FileMethods::Own}) {}

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText base;
        base.num(t.NossoNumero, 8);
        return digitText(modulo10(base.view()));
    }

    // "30000" + NossoNumero(8) + CodigoEmpresaBanco(8) + "0000": no check digit.
    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        out.lit("30000");
        nossoNumero(out, t, 8);
        // The field identifies the beneficiary by CodigoEmpresaBanco, while the slip shows
        // CodigoCedente. The parts add up to 25 places: 5 + 8 + 8 + 4.
        out.num(cedente(t).CodigoEmpresaBanco, 8).lit("0000");
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& c = cedente(t);
        texts.AAgenciaCodigoCedente =
            N(conta(t).CodigoAgencia, 4) + "/" + N(c.CodigoCedente, 9) + "-" + c.DigitoCodigoCedente;
        texts.ANossoNumero = N(t.NossoNumero, 8);
        texts.ACarteira = N(t.Carteira, 3);
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = Trim(conta(t).UsoBanco);
    }

    bool GerarRemessa(TblCobranca& c, std::vector<std::string>& remessa) const override
    {
        // The module's result is returned unchanged, so callers see its success or failure
        // directly.
        return collection::writeItau400Remittance(kFiles, c, remessa);
    }

    bool LerRetorno(TblCobranca& c, const std::vector<std::string>& retorno) const override
    {
        return collection::readItau400Return(kFiles, c, retorno);
    }

private:
    // Tells the shared module that it works for 653 and not 341. Code and name repeat the
    // constructor's values and must change with them.
    static constexpr collection::BankIdentity kFiles{"653", "Banco Indusval S. A. - Voiter"};
};

void registerTblBanco653(RuleRegistry& r) { r.registerClass("TblBanco653", &ruleInstance<TblBanco653>); }

} // namespace slip::banks
