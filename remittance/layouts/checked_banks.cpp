/*
 * Builds once the list of banks that are checked with a copy of the generic CNAB 240 profile under
 * their own number and name; the list points at static profiles, which outlive its callers' use.
 */
#include "remittance/layouts/checked_banks.h"

namespace remittance::layouts {

namespace {

BankProfile checked(int bank, std::string_view name, bool anyLayout)
{
    BankProfile p = genericCnab240Profile();
    p.bank = bank;
    p.name = name;
    p.anyLayout = anyLayout;
    p.genericWriter = false;
    return p;
}

}  // namespace

const std::vector<const BankProfile*>& checkedBanks()
{
    static const BankProfile sicoob = checked(756, "Sicoob CNAB 240", true);
    static const std::vector<const BankProfile*> all{&sicoob};
    return all;
}

}  // namespace remittance::layouts
