/*
 * Splits the additions and discounts of one item into two slots each, and derives the face value
 * from them. The slots are filled in a fixed priority, and what is already in the first decides
 * what may enter the second.
 */
#include "remittance/fixed_width/adjustments.h"
#include "remittance/core/columns.h"

namespace remittance::fixed_width {

#define C(name) QStringLiteral(name)

namespace {
bool onOrAfter(const QDate& d, const QDate& paymentDate) { return d.isValid() && paymentDate.isValid() && d >= paymentDate; }
}  // namespace

Adjustments adjustmentsOf(const Row& item, const QDate& paymentDate, const QDate& today)
{
    Adjustments a;
    const double bruto = item.number(ItemCol::VALOR_BRUTO);
    a.valor_face = bruto;
    // Items other than 'D' leave with all slots at zero and the gross value as face value.
    if (item.text(ItemCol::TIPO) != u'D') return a;

    // Additions: the expenses first; a late title adds its fine (and its
    // interest when there were no expenses).
    if (item.number(ItemCol::DESPESAS) != 0) a.acrescimo_1 = item.number(ItemCol::DESPESAS);
    if (item.integer(ItemCol::DIAS_ATRASO) > 0) {
        // Expenses of 10 and a fine of 2 give 10 and 2, and the interest is left out; without
        // expenses the slots hold fine and interest.
        if (a.acrescimo_1 == 0) {
            a.acrescimo_1 = item.number(ItemCol::MULTA);
            a.acrescimo_2 = item.number(ItemCol::VALOR_MORA);
        } else if (item.number(ItemCol::MULTA) > 0) {
            a.acrescimo_2 = item.number(ItemCol::MULTA);
        } else if (item.number(ItemCol::MORA_DIARIA) > 0) {
            a.acrescimo_2 = item.number(ItemCol::VALOR_MORA);
        }
    }

    // Discounts: the rebate, then the discount of the discount date or the
    // daily discount up to the original due date.
    const double desconto = item.number(ItemCol::DESCONTO);
    // With type 'P', 5 on a gross value of 200 gives 10; otherwise 5 is the amount itself.
    const double dateDiscount = item.text(ItemCol::TIPO_DESCONTO) == u'P' ? bruto * desconto / 100 : desconto;
    const bool discountDateOk = onOrAfter(item.date(ItemCol::DATA_DESCONTO1), paymentDate);
    const QDate originalDue = item.date(ItemCol::DATA_VENCIMENTO_ORIGINAL);
    const double diario = item.number(ItemCol::DESCONTO_DIARIO);
    const bool dailyOk = onOrAfter(originalDue, paymentDate) && diario > 0;
    // The days run from today, although eligibility is tested against the payment date.
    const double daily = dailyOk ? diario * double(today.daysTo(originalDue)) : 0;

    if (item.number(ItemCol::ABATIMENTO) > 0) a.desconto_1 = item.number(ItemCol::ABATIMENTO);
    // Without a rebate both discounts can apply; with one, a single slot remains and the dated
    // discount goes first.
    if (a.desconto_1 == 0) {
        if (discountDateOk) a.desconto_1 = dateDiscount;
        if (dailyOk) a.desconto_2 = daily;
    } else if (discountDateOk && desconto > 0) {
        a.desconto_2 = dateDiscount;
    } else if (dailyOk) {
        a.desconto_2 = daily;
    }

    a.valor_face = bruto - a.acrescimos() + a.descontos();
    return a;
}

}  // namespace remittance::fixed_width
