#pragma once
// Citibank's own payment layout (bank 745): one PAY line of 600 characters
// per item and a closing TRL line of 100, no header. The PAY line carries the
// item's face value (its amount after additions and discounts); the TRL line
// the sum of the items' gross values.

#include <QString>

#include "remittance/core/run.h"
#include "remittance/fixed_width/adjustments.h"
#include "remittance/fixed_width/single_pass.h"

namespace remittance::fixed_width {

class CitiBankWriter : public SinglePassWriter {
public:
    CitiBankWriter();

    void validate(RunContext& run, const Row& item, Validation& v) override;
    void write(RunContext& run, RemittanceFile& file) override;

    QString Registro_PAY(RunContext& run, const Row& item, int numero_registro);
    // `last` is the item the loop ended on (its QTD_PAGAMENTOS).
    QString Registro_TRL(RunContext& run, const Row& last);
};

}  // namespace remittance::fixed_width
