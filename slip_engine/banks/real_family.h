#pragma once
// The two Banco Real codes: the title number's digit is modulo 10 over
// NossoNumero(15) + CodigoAgencia(4) + NumeroConta(7).

#include "slip_engine/banks/common.h"

namespace slip::banks {

class RealBank : public ProfiledRule {
public:
    using ProfiledRule::ProfiledRule;

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText base;
        base.num(t.NossoNumero, 15).num(conta(t).CodigoAgencia, 4).num(conta(t).NumeroConta, 7);
        return digitText(modulo10(base.view()));
    }

protected:
    // M10(NossoNumero(n) + CodigoAgencia(4) + NumeroConta(7)).
    static char digitoAgenciaConta(const TblTitulo& t, int nossoNumeroWidth)
    {
        FieldText base;
        base.num(t.NossoNumero, nossoNumeroWidth).num(conta(t).CodigoAgencia, 4).num(conta(t).NumeroConta, 7);
        return static_cast<char>('0' + modulo10(base.view()));
    }
};

} // namespace slip::banks
