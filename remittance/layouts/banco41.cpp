/*
 * Starts from a copy of the generic CNAB 240 profile, changes three settings and keeps the result
 * for later calls.
 */
#include "remittance/layouts/banco41.h"

namespace remittance::layouts {

const BankProfile& banco41()
{
    static const BankProfile p = [] {
        BankProfile p = genericCnab240Profile();
        p.bank = 41;
        p.name = "Banco 41 CNAB 240";
        p.writing.batchVersion = Cnab240Writing::BatchVersion::FileVersionTransfers;
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts
