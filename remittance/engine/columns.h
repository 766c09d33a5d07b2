#pragma once
// The columns of the data sets every writer reads, as the payment dialog's
// queries give them: the selected batch (Q_Pagamento), the parameters of its
// bank account (Q_Parametro) and its items (Q_Arquivo).

#include <memory>

#include "remittance/engine/row.h"

namespace remittance {

std::shared_ptr<const Columns> batchColumns();
std::shared_ptr<const Columns> parameterColumns();
std::shared_ptr<const Columns> itemColumns();

}  // namespace remittance
