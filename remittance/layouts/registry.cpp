#include "remittance/layouts/registry.h"

#include "remittance/layouts/banco41.h"
#include "remittance/layouts/banco748.h"
#include "remittance/layouts/bradesco240.h"
#include "remittance/layouts/hsbc.h"
#include "remittance/layouts/real.h"
#include "remittance/layouts/santander.h"

namespace remittance::layouts {

namespace {

const BankProfile& generic240()
{
    static const BankProfile p = genericCnab240Profile();
    return p;
}

}  // namespace

const BankProfile& cnab240Profile(int bank)
{
    // The banks with a CNAB 240 profile of their own.
    static const BankProfile* const own[] = {&banco748(), &banco41(), &hsbc::profile(), &real::profile(),
                                             &santander::profile(), &bradesco240::profile()};
    for (const BankProfile* p : own)
        if (p->bank == bank) return *p;
    return generic240();
}

const BankProfile* findProfile(int bank, const QString& layout)
{
    if (layout == QLatin1String("CNAB 240")) return &cnab240Profile(bank);
    return nullptr;
}

}  // namespace remittance::layouts
