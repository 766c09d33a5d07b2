// Sicredi: the modulo 11 digit of the free field closes it.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

#include "slip_engine/core/text.h"

namespace slip::banks {

// Builds bank 748's free field and slip texts from agency, agency post, beneficiary code and title
// number. Title digit and free field both take the beneficiary part from appendCodigo(), so they
// switch to the account number together. The free field ends with a second digit computed over
// everything written before it.
class TblBanco748 final : public ProfiledRule {
public:
    TblBanco748() : ProfiledRule({"748", "SICREDI", FileMethods::AnswerFalse}) {}

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText base;
        base.num(conta(t).CodigoAgencia, 4).num(conta(t).PostoAgencia, 2);
        appendCodigo(base, t);
        base.num(t.NossoNumero, 8);
        return digitText(modulo11Digit(base.view(), 9));
    }

    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        checkNossoNumero(t.NossoNumero, 8);
        // Remembers where this field begins, since the closing digit must cover only these 24
        // characters and not text already in the buffer.
        const std::size_t start = out.size();
        // Number and digit are joined before padding to nine, which keeps the digit last: 123 with
        // digit 4 becomes 000001234.
        std::string nnDv = t.NossoNumero + CalcularDigitoNossoNumero(t);
        out.ch(t.CobrancaRegistrada == 1 ? '1' : '3').num(t.Carteira, 1).num(nnDv, 9);
        out.num(conta(t).CodigoAgencia, 4).num(conta(t).PostoAgencia, 2);
        appendCodigo(out, t);
        out.lit("10");
        out.ch(static_cast<char>('0' + modulo11Digit(out.view().substr(start), 9)));
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        texts.AAgenciaCodigoCedente =
            N(a.CodigoAgencia, 4) + "." + a.PostoAgencia + "." + N(cedente(t).CodigoCedente, 5);
        // The first two characters stand apart from the next six: 24200001 prints as 24/200001
        // plus the digit.
        texts.ANossoNumero = firstN(t.NossoNumero, 2, 2) + "/" + N(text::copy(t.NossoNumero, 3, 6), 6) + "-" +
                             CalcularDigitoNossoNumero(t);
        texts.ACarteira = N(t.Carteira, 3);
        texts.AEspecieDocumento = "DM";
        // A blank UsoBanco leaves the caller's text alone.
        if (!Trim(a.UsoBanco).empty())
            texts.AUsoBanco = N(a.UsoBanco, 7);
    }

private:
    // CodigoCedente(5), or NumeroConta(5) when the code is all zeros.
    static void appendCodigo(FieldText& out, const TblTitulo& t)
    {
        // Holds exactly five characters with no terminator, so each view needs its explicit
        // length. Comparing after formatting lets a code stored as a single 0 count as all zeros.
        char c[5];
        formatarCampoInto(cedente(t).CodigoCedente, 5, false, '0', c);
        if (std::string_view(c, 5) == "00000")
            out.num(conta(t).NumeroConta, 5);
        else
            out.lit(std::string_view(c, 5));
    }
};

void registerTblBanco748(RuleRegistry& r) { r.registerClass("TblBanco748", &ruleInstance<TblBanco748>); }

} // namespace slip::banks
