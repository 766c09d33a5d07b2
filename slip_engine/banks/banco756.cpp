// Sicoob.
#include "platform/text/texto.h"
#include "slip_engine/banks/banco756.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

namespace slip::banks {

namespace {
// Joins the three fields, padded to 4, 10 and 7 digits, into one 21-digit text and sums digit
// times weight over it. With agency 1, code 1 and number 1 the ones stand at indexes 3, 13 and 20
// and weigh 7, 1 and 3: the sum is 11, the remainder 0, d is 11 and the digit 0.
int digitoSicoob(std::string_view agencia, std::string_view codigo, std::string_view numero)
{
    // The cycle runs over the joined text and does not restart at a field, so changing one width
    // shifts the weights of everything after it.
    static constexpr int weights[4] = {3, 1, 9, 7};
    FieldText s;
    s.num(agencia, 4).num(codigo, 10).num(numero, 7);
    const std::string_view v = s.view();
    int sum = 0;
    for (std::size_t k = 0; k < v.size(); ++k) {
        if (v[k] < '0' || v[k] > '9')
            raiseNotInteger(v, k);
        sum += (v[k] - '0') * weights[k % 4];
    }
    // d lies between 1 and 11; folding 10 and 11 to 0 keeps the result to the one character
    // digitText can write.
    int d = 11 - sum % 11;
    return d >= 10 ? 0 : d;
}
} // namespace

std::string CalcularDigitoSicoob(std::string_view agencia, std::string_view codigo, std::string_view numero)
{
    return digitText(digitoSicoob(agencia, codigo, numero));
}

class TblBanco756 final : public ProfiledRule {
public:
    TblBanco756() : ProfiledRule({"756", "SICOOB", FileMethods::AnswerFalse}) {}

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText codigo;
        // Nine digits of code plus its check digit make the ten that digitoSicoob expects.
        codigo.num(cedente(t).CodigoCedente, 9).num(cedente(t).DigitoCodigoCedente, 1);
        FieldText agencia, numero;
        agencia.num(conta(t).CodigoAgencia, 4);
        numero.num(t.NossoNumero, 7);
        return digitText(digitoSicoob(agencia.view(), codigo.view(), numero.view()));
    }

    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        const auto& c = cedente(t);
        // The widths add up to the 25 digits montarCodigoBarra demands: 1 + 4 + 2 + 6 + 1 + 7 + 1
        // + 3.
        out.num(t.Carteira, 1).num(conta(t).CodigoAgencia, 4).num(t.Carteira, 2);
        out.num(RemoverZerosEsquerda(c.CodigoCedente), 6).num(c.DigitoCodigoCedente, 1);
        // Runs before the digit is appended, so a title number too long for 7 digits is refused
        // here.
        nossoNumero(out, t, 7);
        out.num(CalcularDigitoNossoNumero(t), 1);
        // The instalment is filled on the right, as the bank's layout reads it.
        out.fmt(t.Parcela, 3, true, '0');
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& a = conta(t);
        const auto& c = cedente(t);
        texts.AAgenciaCodigoCedente =
            N(a.CodigoAgencia, 4) + "/" + N(RemoverZerosEsquerda(c.CodigoCedente), 6) + c.DigitoCodigoCedente;
        std::string n = N(t.NossoNumero, 7);
        texts.ANossoNumero = a.ImprimirDigitoBoleto == 1 ? n + "-" + CalcularDigitoNossoNumero(t) : n;
        texts.ACarteira = N(t.Carteira, 1);
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = Trim(a.UsoBanco);
    }
};

void registerTblBanco756(RuleRegistry& r) { r.registerClass("TblBanco756", &ruleInstance<TblBanco756>); }

} // namespace slip::banks
