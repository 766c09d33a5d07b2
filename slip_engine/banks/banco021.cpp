// Banestes: a two-digit title check and the ASBACE key as free field.
#include "platform/text/texto.h"
#include "slip_engine/banks/banco021.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

#include "slip_engine/core/text.h"

namespace slip::banks {

// Weights alternate 2, 1, 2 from the last character leftwards. For "187": 7 x 2 = 14 counts 5, 8 x
// 1 = 8 and 1 x 2 = 2, so the sum is 15, the remainder 5 and the digit 10 - 5 = 5. An empty key
// gives 0.
int DigitoModulo10ASBACE(std::string_view chave)
{
    int sum = 0;
    int weight = 2;
    for (std::size_t k = chave.size(); k-- > 0;) {
        if (chave[k] < '0' || chave[k] > '9')
            raiseNotInteger(chave, k);
        int p = (chave[k] - '0') * weight;
        sum += p > 9 ? p - 9 : p;
        weight = 3 - weight;
    }
    int r = sum % 10;
    return r == 0 ? 0 : 10 - r;
}

// primeiroDigito goes in as a proposal and may come back changed, so callers must use it only
// after this call.
int DigitoModulo11ASBACE(std::string_view chave, int& primeiroDigito)
{
    for (;;) {
        // Built anew on each pass because the last character may have changed.
        FieldText s;
        s.lit(chave).ch(static_cast<char>('0' + primeiroDigito));
        int r = modulo11Remainder(s.view(), 7);
        // A remainder of 1 would make the digit 11 - 1 = 10, which does not fit one place. Past
        // this test, 11 - r lies between 1 and 9.
        if (r == 1) {
            primeiroDigito = (primeiroDigito + 1) % 10;
            continue;
        }
        return r == 0 ? 0 : 11 - r;
    }
}

std::string DuploDigitoASBACE(std::string_view chave)
{
    int d1 = DigitoModulo10ASBACE(chave);
    // Runs before d1 is turned into text, since it may raise d1.
    int d2 = DigitoModulo11ASBACE(chave, d1);
    return digitText(d1) + digitText(d2);
}

class TblBanco021 final : public ProfiledRule {
public:
    TblBanco021() : ProfiledRule({"021", "BANESTES", FileMethods::RaiseNotAvailable}) {}

    // The second digit is taken over the eight-wide number with the first digit already appended,
    // so the two can't be computed in the other order.
    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText n;
        n.num(t.NossoNumero, 8);
        const char d1 = static_cast<char>('0' + modulo11Digit(n.view(), 9));
        n.ch(d1);
        const char d2 = static_cast<char>('0' + modulo11Digit(n.view(), 10));
        return std::string{d1, d2};
    }

    // The key: NossoNumero(8) + account and digit (11) + "4" + "021", then its
    // double digit.
    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        // The output may already hold text; start limits the digits to the key written here.
        const std::size_t start = out.size();
        nossoNumero(out, t, 8);
        // Account and digit are joined, cut to their first 11 characters, then filled to 11:
        // "12345" and "6" give "00000123456". The key is then 8 + 11 + 4 = 23 long, and the double
        // digit completes the 25.
        out.num(text::copy(conta(t).NumeroConta + conta(t).DigitoConta, 1, 11), 11).lit("4021");
        int d1 = DigitoModulo10ASBACE(out.view().substr(start));
        int d2 = DigitoModulo11ASBACE(out.view().substr(start), d1);
        // Appended after both calls, so a first digit raised by the second one is the one written.
        out.ch(static_cast<char>('0' + d1)).ch(static_cast<char>('0' + d2));
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& c = cedente(t);
        texts.AAgenciaCodigoCedente =
            N(conta(t).CodigoAgencia, 4) + "/" + N(c.CodigoCedente, 11) + "-" + c.DigitoCodigoCedente;
        texts.ANossoNumero = N(t.NossoNumero, 8) + "-" + CalcularDigitoNossoNumero(t);
        texts.ACarteira = N(t.Carteira, 2);
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = Trim(conta(t).UsoBanco);
    }
};

void registerTblBanco021(RuleRegistry& r) { r.registerClass("TblBanco021", &ruleInstance<TblBanco021>); }

} // namespace slip::banks
