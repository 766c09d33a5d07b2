/*
 * Builds the check digit, free field and slip texts of the banks that use the "P" rule, and varies
 * the digit and free field by correspondent bank. The texts obtain the digit through the virtual
 * CalcularDigitoNossoNumero, so a correspondent rule changes the printed number without overriding
 * the text methods.
 */
#include "slip_engine/banks/p_rule_family.h"

#include "platform/text/texto.h"

namespace slip::banks {

std::string PRuleBank::CalcularDigitoNossoNumero(const TblTitulo& t) const
{
    FieldText base;
    base.num(t.Carteira, 2).num(t.NossoNumero, 11);
    return std::string(1, pRule(base.view()));
}

void PRuleBank::campoLivreInto(const TblTitulo& t, FieldText& out) const
{
    // 4 + 2 + 11 + 7 + 1 makes the 25 digits of the free field.
    out.num(conta(t).CodigoAgencia, 4).num(t.Carteira, 2);
    nossoNumero(out, t, 11);
    out.num(conta(t).NumeroConta, 7).ch('0');
}

std::string PRuleBank::agenciaCodigoCedente(const TblTitulo& t)
{
    const auto& c = cedente(t);
    // codeWidth pads a short beneficiary code to 7 and lets a longer one keep its full length, so
    // none of it is cut.
    return N(conta(t).CodigoAgencia, 4) + "-" + conta(t).DigitoAgencia + "/" +
           N(c.CodigoCedente, codeWidth(c.CodigoCedente)) + "-" + c.DigitoCodigoCedente;
}

void PRuleBank::textosPadrao(const TblTitulo& t, SlipTexts& texts) const
{
    texts.ANossoNumero = N(t.Carteira, 2) + "/" + N(t.NossoNumero, 11) + "-" + CalcularDigitoNossoNumero(t);
    texts.ACarteira = N(t.Carteira, 2);
    texts.AEspecieDocumento = "DM";
    texts.AUsoBanco = conta(t).UsoBanco;
}

void PRuleBank::usoBanco7(const TblTitulo& t, SlipTexts& texts)
{
    if (!Trim(conta(t).UsoBanco).empty())
        texts.AUsoBanco = N(conta(t).UsoBanco, 7);
}

void PRuleBank::FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const
{
    texts.AAgenciaCodigoCedente = agenciaCodigoCedente(t);
    textosPadrao(t, texts);
}

char CorrespondentPRuleBank::safraDigit(std::string_view nossoNumero)
{
    return DigitoModulo11Safra(nossoNumero, 9, false)[0];
}

// Each branch feeds pRule 13 characters, split differently: 2 + 2 + 9 for 320, 2 + 2 + 8 + 1 for
// 422, and 2 + 11 otherwise.
std::string CorrespondentPRuleBank::CalcularDigitoNossoNumero(const TblTitulo& t) const
{
    const std::string& corr = conta(t).BancoCorrespondente;
    FieldText base;
    if (corr == "320") {
        base.num(t.Carteira, 2).num(conta(t).CodigoAgenciaCorrespondente, 2).num(t.NossoNumero, 9);
    } else if (corr == "422") {
        FieldText nn8;
        nn8.num(t.NossoNumero, 8);
        // The year comes from the engine's clock, not from the title, so the digit of one and the
        // same title changes with the year.
        base.num(t.Carteira, 2).lit(currentYY()).lit(nn8.view()).ch(safraDigit(nn8.view()));
    } else {
        base.num(t.Carteira, 2).num(t.NossoNumero, 11);
    }
    return std::string(1, pRule(base.view()));
}

void CorrespondentPRuleBank::campoLivreInto(const TblTitulo& t, FieldText& out) const
{
    const std::string& corr = conta(t).BancoCorrespondente;
    out.num(conta(t).CodigoAgencia, 4).num(t.Carteira, 2);
    if (corr == "229" || corr == "707") {
        nossoNumero(out, t, 11);
        out.num(cedente(t).CodigoCedente, 7).ch('0');
    } else if (corr == "422") {
        FieldText nn8;
        // The limit is 8 here, not 11, because the year and Safra's digit fill the other three
        // places: 2 + 8 + 1.
        nossoNumero(nn8, t, 8);
        out.lit(currentYY()).lit(nn8.view()).ch(safraDigit(nn8.view()));
        out.num(conta(t).NumeroConta, 7).ch('0');
    } else {
        nossoNumero(out, t, 11);
        out.num(conta(t).NumeroConta, 7).ch('0');
    }
}

} // namespace slip::banks
