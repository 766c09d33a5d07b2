#pragma once
// Small readings of an item that the HSBC, Banco Real, Santander and
// Bradesco CNAB 240 writers share.

#include <QDate>
#include <QString>

#include "remittance/cnab240/generic.h"

namespace remittance::cnab240::items {

// The company's number of a line: the item's key, trimmed (no kind prefix).
QString bareNumber(const Row& item);
// The fine and interest of a late title in two parts, the rebate, the
// discount of the discount date and the daily discount up to the original
// due date while it is still ahead of today (never a negative discount); the
// company's number is the bare key.
ItemAmounts conditionalAmounts(RunContext& run, const Row& item);
// The bar code from its parts (bank, "9", check digit, due factor, the
// document's amount, the free field), each as the item holds it; throws
// RecordError when a part does not fit.
QString barCodeFromParts(const Row& item, const QString& record);
// "Nome do favorecido não preenchido ...": the item's lines name the party
// paid (segment A or J, which take the supplier's name when the modality has
// none) and neither name is filled, so the line would go blank.
void checkFavouredName(GenericWriter& writer, RunContext& run, const Row& item, Validation& v);
// The due date of a bill paid by its bar code (segment O, positions 92-99);
// throws RecordError when it is empty: a bill sent with no date would have a
// return that is never classified.
QDate billDueDate(const Row& item);

}  // namespace remittance::cnab240::items
