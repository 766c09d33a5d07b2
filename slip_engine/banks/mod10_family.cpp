/*
 * Computes the modulo 10 check digit and builds the free field and common slip texts for the banks
 * that share this layout.
 */
#include "slip_engine/banks/mod10_family.h"

#include "platform/text/texto.h"

namespace slip::banks {

std::string Mod10AgencyWalletBank::CalcularDigitoNossoNumero(const TblTitulo& t) const
{
    FieldText base;
    base.num(conta(t).CodigoAgencia, 4).num(t.Carteira, 3).num(t.NossoNumero, 10);
    return digitText(modulo10(base.view()));
}

void Mod10AgencyWalletBank::campoLivreInto(const TblTitulo& t, FieldText& out) const
{
    // The widths 4 + 3 + 7 + 10 and the digit give 25. The guarded nossoNumero comes before the
    // digit, so an overlong number throws first.
    out.num(conta(t).CodigoAgencia, 4).num(t.Carteira, 3).num(cedente(t).CodigoConvenio, 7);
    nossoNumero(out, t, 10);
    out.lit(CalcularDigitoNossoNumero(t));
}

void Mod10AgencyWalletBank::textosComuns(const TblTitulo& t, SlipTexts& texts)
{
    texts.ACarteira = N(t.Carteira, 3);
    texts.AEspecieDocumento = "DM";
}

void Mod10AgencyWalletBank::usoBanco7(const TblTitulo& t, SlipTexts& texts)
{
    if (!Trim(conta(t).UsoBanco).empty())
        texts.AUsoBanco = N(conta(t).UsoBanco, 7);
}

} // namespace slip::banks
