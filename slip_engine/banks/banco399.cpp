// HSBC: one rule for registered collection, another for unregistered (CNR).
#include "platform/text/texto.h"
#include "slip_engine/banks/banco399.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

#include "slip_engine/core/text.h"

namespace slip::banks {

// Supplies the Julian date helper and the rule for bank 399, which splits on CobrancaRegistrada.
// Unregistered titles carry the date stored in the title and get almost no slip texts; registered
// ones carry agency and account. The date is day of year times ten plus the year's last digit:
// 31/12/2024 is day 366, giving 3664. An invalid QDate gives 0.
int DataJuliano(DateTime dt)
{
    const QDate d = dt.date();
    return d.dayOfYear() * 10 + d.year() % 10;
}

class TblBanco399 final : public ProfiledRule {
public:
    TblBanco399() : ProfiledRule({"399", "HSBC", FileMethods::RaiseNotAvailable}) {}

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        // Unregistered numbers enter the digit at their own length; registered ones are first
        // brought to ten places and use 7 instead of 9 as the second argument.
        if (t.CobrancaRegistrada == 0)
            return digitText(modulo11Digit(t.NossoNumero, 9));
        FieldText n;
        n.num(t.NossoNumero, 10);
        return digitText(modulo11Digit(n.view(), 7));
    }

    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        const auto& a = conta(t);
        if (t.CobrancaRegistrada == 0) {
            // Beneficiary code, the title number without its last three
            // characters, the Julian date as the title carries it, "2".
            out.num(cedente(t).CodigoCedente, 7);
            // The cast keeps the subtraction signed, so a number shorter than three characters
            // gives a negative count instead of a huge one. A 16-character number leaves 13.
            std::string head = text::copy(t.NossoNumero, 1, static_cast<long>(text::length(t.NossoNumero)) - 3);
            checkNossoNumero(head, 13);
            out.num(head, 13).num(t.DataJuliana, 4).ch('2');
            return;
        }
        FieldText n;
        nossoNumero(n, t, 10);
        out.lit(n.view()).ch(static_cast<char>('0' + modulo11Digit(n.view(), 7))).num(a.CodigoAgencia, 4);
        // Account and digit must fill seven places together, as 6 + 1 or 5 + 2. DigitoConta is
        // written unpadded, so its own length decides whether the field reaches 25.
        out.num(a.NumeroConta, sixDigitAccount(t) ? 6 : 5).lit(a.DigitoConta).lit("001");
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        texts.AEspecieDocumento.clear();
        // Without registered collection the other texts keep what the caller put in them.
        if (t.CobrancaRegistrada != 1)
            return;
        const auto& a = conta(t);
        if (sixDigitAccount(t))
            texts.AAgenciaCodigoCedente = N(a.CodigoAgencia, 4) + "/" + N(a.NumeroConta, 6) + "-" + a.DigitoConta;
        else
            texts.AAgenciaCodigoCedente = N(a.CodigoAgencia, 4) + "/" + N(a.NumeroConta, 5) + "-" + N(a.DigitoConta, 2);
        texts.ANossoNumero = N(t.NossoNumero, 10) + "-" + CalcularDigitoNossoNumero(t);
        texts.AUsoBanco = Trim(a.UsoBanco);
    }

private:
    // Accounts collected through Sofisa carry six digits and a one-digit check.
    static bool sixDigitAccount(const TblTitulo& t)
    {
        return conta(t).BancoCorrespondente == "637" && text::length(conta(t).DigitoConta) == 1;
    }
};

void registerTblBanco399(RuleRegistry& r) { r.registerClass("TblBanco399", &ruleInstance<TblBanco399>); }

} // namespace slip::banks
