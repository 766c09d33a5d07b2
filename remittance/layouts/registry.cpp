#include "remittance/layouts/registry.h"

#include <vector>

#include "remittance/layouts/banco41.h"
#include "remittance/layouts/banco748.h"
#include "remittance/layouts/banco_do_brasil.h"

namespace remittance::layouts {

namespace {

const BankProfile& generic240()
{
    static const BankProfile p = genericCnab240Profile();
    return p;
}

// Every bank with a profile of its own.
const std::vector<const BankProfile*>& banks()
{
    static const std::vector<const BankProfile*> all{&bancoDoBrasil(), &banco748(), &banco41()};
    return all;
}

}  // namespace

const BankProfile& cnab240Profile(int bank)
{
    for (const BankProfile* p : banks())
        if (p->bank == bank && p->layout == "CNAB 240" && p->genericWriter) return *p;
    return generic240();
}

const BankProfile* findProfile(int bank, const QString& layout)
{
    for (const BankProfile* p : banks())
        if (p->bank == bank && layout == QLatin1String(p->layout.data(), qsizetype(p->layout.size()))) return p;
    if (layout == QLatin1String("CNAB 240")) return &generic240();
    return nullptr;
}

}  // namespace remittance::layouts
