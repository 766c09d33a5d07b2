/*
 * Holds the list of bank profiles and answers lookups by bank code, walking the list from the
 * front and taking the first entry that fits. The order of banks() therefore decides between
 * entries of the same bank. Lookups fall back to a generic profile or to empty quirks.
 */
#include "remittance/layouts/registry.h"

#include "remittance/layouts/banco41.h"
#include "remittance/layouts/banco748.h"
#include "remittance/layouts/banco_do_brasil.h"
#include "remittance/layouts/bradesco240.h"
#include "remittance/layouts/bradesco500.h"
#include "remittance/layouts/checked_banks.h"
#include "remittance/layouts/citibank.h"
#include "remittance/layouts/hsbc.h"
#include "remittance/layouts/itau.h"
#include "remittance/layouts/real.h"
#include "remittance/layouts/safra400.h"
#include "remittance/layouts/santander.h"
#include "remittance/layouts/unibanco320.h"

namespace remittance::layouts {

const std::vector<const BankProfile*>& banks()
{
    // Built on the first call, which also builds the profiles listed. A profile function must not
    // call banks() itself: re-entering the initialization of this static is undefined behaviour.
    static const std::vector<const BankProfile*> all = [] {
        std::vector<const BankProfile*> v{&bancoDoBrasil(),   &itau(),           &banco748(),           &banco41(),
                                          &bradesco500(),     &safra400(),       &citibank(),           &unibanco320(),
                                          &hsbc::profile(),   &real::profile(),  &santander::profile(), &bradesco240::profile()};
        const auto& checked = checkedBanks();
        // Appended last, so the entries above win when a lookup fits both.
        v.insert(v.end(), checked.begin(), checked.end());
        return v;
    }();
    return all;
}

const BankProfile& cnab240Profile(int bank)
{
    for (const BankProfile* p : banks())
        if (p->bank == bank && p->layout == "CNAB 240" && p->genericWriter) return *p;
    // Dereferenced without a test, so genericProfile() has to know "CNAB 240".
    return *genericProfile("CNAB 240");
}

const BankProfile* findProfile(int bank, const QString& layout)
{
    // wanted only views these bytes, so name must live until the last use below.
    const QByteArray name = layout.toUtf8();
    const std::string_view wanted(name.constData(), size_t(name.size()));
    // An exact layout match is sought through the whole list before anyLayout counts; in one loop,
    // an earlier anyLayout entry could hide a later exact one.
    for (const BankProfile* p : banks())
        if (p->bank == bank && p->layout == wanted) return p;
    for (const BankProfile* p : banks())
        if (p->bank == bank && p->anyLayout) return p;
    return genericProfile(wanted);
}

const DataQuirks& dataQuirks(int bank)
{
    static const DataQuirks none;
    // The layout plays no part here: the bank's first entry supplies the quirks.
    for (const BankProfile* p : banks())
        if (p->bank == bank) return p->quirks;
    return none;
}

}  // namespace remittance::layouts
