// Itaú. Its CNAB 400 collection files are a module of their own.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"
#include "slip_engine/collection/itau400.h"

namespace slip::banks {

// Computes the title digit, free field and slip texts for bank 341, and hands its remittance and
// return files to the shared Itaú collection module. The title digit is calculated in one place
// and reused in both the free field and the printed number, so barcode and slip agree. The slip
// shows CodigoCedente, while both digits are computed from NumeroConta.
class TblBanco341 final : public ProfiledRule {
public:
    TblBanco341() : ProfiledRule({"341", "Banco Itaú S.A.", FileMethods::Own}) {}

    // M10(CodigoAgencia(4) + NumeroConta(5) + Carteira(3) + NossoNumero(8)).
    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText base;
        // Agency 57, account 1234, wallet 109 and title number 42 make the 20 digits 0057 01234
        // 109 00000042.
        base.num(conta(t).CodigoAgencia, 4).num(conta(t).NumeroConta, 5).num(t.Carteira, 3).num(t.NossoNumero, 8);
        return digitText(modulo10(base.view()));
    }

    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        // Agency and account are gathered apart because they are used twice: as nine digits of the
        // field and as the base of the digit that follows them.
        FieldText agenciaConta;
        agenciaConta.num(conta(t).CodigoAgencia, 4).num(conta(t).NumeroConta, 5);
        out.num(t.Carteira, 3);
        nossoNumero(out, t, 8);
        out.lit(CalcularDigitoNossoNumero(t)).lit(agenciaConta.view());
        // Completes the 25 places: 3 + 8 + 1 + 9 + 1 + 3.
        out.ch(static_cast<char>('0' + modulo10(agenciaConta.view()))).lit("000");
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& c = cedente(t);
        texts.AAgenciaCodigoCedente =
            N(conta(t).CodigoAgencia, 4) + "/" + N(c.CodigoCedente, 5) + "-" + c.DigitoCodigoCedente;
        texts.ANossoNumero = N(t.Carteira, 3) + "/" + N(t.NossoNumero, 8) + "-" + CalcularDigitoNossoNumero(t);
        texts.ACarteira = N(t.Carteira, 3);
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = Trim(conta(t).UsoBanco);
    }

    bool GerarRemessa(TblCobranca& c, std::vector<std::string>& remessa) const override
    {
        return collection::writeItau400Remittance(kFiles, c, remessa);
    }

    bool LerRetorno(TblCobranca& c, const std::vector<std::string>& retorno) const override
    {
        return collection::readItau400Return(kFiles, c, retorno);
    }

private:
    // Repeats the constructor's code and name for the file module; keep the two in step.
    static constexpr collection::BankIdentity kFiles{"341", "Banco Itaú S.A."};
};

void registerTblBanco341(RuleRegistry& r) { r.registerClass("TblBanco341", &ruleInstance<TblBanco341>); }

} // namespace slip::banks
