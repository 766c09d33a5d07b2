#pragma once
// The additions and discounts of one item as the bank-specific layouts form
// them for a payable title: two additions (the expenses, or the fine and the interest of a late
// title) and two discounts (a rebate, then the discount of the discount date
// or the daily discount up to the original due date), and the face value
// they leave. Transfers have none.

#include <QDate>

#include "remittance/core/row.h"

namespace remittance::fixed_width {

struct Adjustments {
    double acrescimo_1 = 0;
    double acrescimo_2 = 0;
    double desconto_1 = 0;
    double desconto_2 = 0;
    double valor_face = 0;   // VALOR_BRUTO - additions + discounts

    double acrescimos() const { return acrescimo_1 + acrescimo_2; }
    double descontos() const { return desconto_1 + desconto_2; }
};

// A null date is never on or after the payment date. DIAS_ATRASO is read as
// a whole number (a text that is not one throws ConversionError).
Adjustments adjustmentsOf(const Row& item, const QDate& paymentDate, const QDate& today);

}  // namespace remittance::fixed_width
