#pragma once
// Banks with one and the same check digit and free field: the digit is
// modulo 10 over CodigoAgencia(4) + Carteira(3) + NossoNumero(10), the free
// field CodigoAgencia(4) + Carteira(3) + CodigoConvenio(7) + NossoNumero(10)
// + the digit. They differ only in the slip texts and the file methods.

#include "slip_engine/banks/common.h"

namespace slip::banks {

class Mod10AgencyWalletBank : public ProfiledRule {
public:
    using ProfiledRule::ProfiledRule;

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override;
    void campoLivreInto(const TblTitulo& t, FieldText& out) const override;

protected:
    // Every member sets Carteira(3) and "DM"; the rest is the bank's own.
    static void textosComuns(const TblTitulo& t, SlipTexts& texts);
    static void usoBanco7(const TblTitulo& t, SlipTexts& texts);
};

} // namespace slip::banks
