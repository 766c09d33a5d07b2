// Unibanco: the due date and two digits of the title number in the free field.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"

namespace slip::banks {

// Builds bank 409's free field and slip texts around two chained modulo 11 digits. The first
// covers the ten-place title number; the second covers a leading "1", that number and the first
// digit, so the first must be known beforehand. Free field and slip both follow this chain and
// show the same pair.
class TblBanco409 final : public ProfiledRule {
public:
    TblBanco409() : ProfiledRule({"409", "UNIBANCO", FileMethods::RaiseNotAvailable}) {}

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText n;
        n.num(t.NossoNumero, 10);
        return digitText(modulo11Digit(n.view(), 9));
    }

    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        FieldText n;
        nossoNumero(n, t, 10);
        const char d1 = static_cast<char>('0' + modulo11Digit(n.view(), 9));
        out.lit("04");
        writeYYMMDD(out, t.DataVencimento);
        // The field is "04", date(6), agency(4), agency digit(1), title number(10) and the two
        // digits: 25 places.
        out.num(conta(t).CodigoAgencia, 4).num(conta(t).DigitoAgencia, 1).lit(n.view()).ch(d1);
        out.ch(segundoDigito(n.view(), d1));
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& c = cedente(t);
        std::string n = N(t.NossoNumero, 10);
        std::string dv = CalcularDigitoNossoNumero(t);
        texts.AAgenciaCodigoCedente = padLeftBlank(conta(t).CodigoAgencia, 4) + "-" + N(conta(t).DigitoAgencia, 1) +
                                      "/" + N(c.CodigoCedente, 6) + "-" + N(c.DigitoCodigoCedente, 1);
        // The printed "1/" is the same leading 1 that segundoDigito() puts before the number.
        texts.ANossoNumero = "1/" + n + dv + "/" + segundoDigito(n, dv[0]);
        texts.ACarteira = padRight(t.Carteira, 3);
        texts.AEspecieDocumento = "DM";
        texts.AUsoBanco = Trim(conta(t).UsoBanco);
    }

private:
    // M11("1" + n + d1).
    static char segundoDigito(std::string_view n, char d1)
    {
        FieldText s;
        s.ch('1').lit(n).ch(d1);
        return static_cast<char>('0' + modulo11Digit(s.view(), 9));
    }

    static void writeYYMMDD(FieldText& out, DateTime d)
    {
        const QDate q = d.date();
        // Each part stays below 100, so two characters are enough: 05/03/2025 is written 250305.
        // An invalid QDate reports 0 for year, month and day and comes out as 000000.
        const int parts[3] = {q.year() % 100, q.month(), q.day()};
        for (int v : parts)
            out.ch(static_cast<char>('0' + v / 10)).ch(static_cast<char>('0' + v % 10));
    }
};

void registerTblBanco409(RuleRegistry& r) { r.registerClass("TblBanco409", &ruleInstance<TblBanco409>); }

} // namespace slip::banks
