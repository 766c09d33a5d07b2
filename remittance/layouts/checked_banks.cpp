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
    static const BankProfile bradesco = [] {
        BankProfile p = checked(237, "Bradesco CNAB 240", false);
        p.check = FileCheckRules::cnab240(p.records, CheckMessage::Trailer, CheckMessage::Count1);
        return p;
    }();
    static const BankProfile real = [] {
        BankProfile p = checked(356, "Banco Real CNAB 240", true);
        p.check = FileCheckRules::cnab240(p.records, CheckMessage::Trailer, CheckMessage::Count1);
        return p;
    }();
    static const BankProfile hsbc = [] {
        BankProfile p = checked(399, "HSBC CNAB 240", true);
        p.check = FileCheckRules::cnab240(p.records, CheckMessage::Final, CheckMessage::Count1);
        p.quirks.dueDateDayFirst = true;
        p.quirks.favouredFallsBackToSupplier = true;
        return p;
    }();
    static const BankProfile santander = [] {
        BankProfile p = checked(33, "Santander CNAB 240", true);
        p.quirks.accountTypeAsIs = true;
        return p;
    }();
    static const BankProfile sicoob = checked(756, "Sicoob CNAB 240", true);
    static const std::vector<const BankProfile*> all{&bradesco, &real, &hsbc, &santander, &sicoob};
    return all;
}

}  // namespace remittance::layouts
