#pragma once
// Itaú (bank 341) CNAB 240 payments: the generic writer with Itaú's own
// records (remittance/layouts/itau). The file version sits at 15-17, every batch is version "040", the
// favoured account of an Itaú customer is packed the bank's way, PIX
// transfers (45) carry the key in segment B and PIX by QR code (47) writes A,
// B, J and J-52; bar-code titles write J, J-52 and B, bills the typeable line
// in segment O, and tributes Itaú's own N forms, each followed by a B line
// with the taxpayer's address. The batch trailer has three forms (tributes,
// bills, the rest).

#include "remittance/cnab240/generic.h"

namespace remittance::cnab240 {

// The additions and discounts of an Itaú item: the fine and the interest of
// a late title in two parts, the rebate, the discount of the discount date
// and the daily discount up to the original due date.
ItemAmounts itauAmountsOf(const Row& item, const QDate& paymentDate, const QDate& today);

class ItauWriter : public GenericWriter {
public:
    ItauWriter();

    void validate(RunContext& run, const Row& item, Validation& v) override;
    double lotValue(const Row& item) override;

    const layouts::BankProfile& profile(RunContext& run) override;
    QString Header_Arquivo(RunContext& run) override;
    QString Header_Lote(RunContext& run, const Lot& lot) override;
    QString Trailler_Lote(RunContext& run, const Lot& lot, const LotTotals& totals) override;
    QString Segmento_A(const Line& l) override;
    QString Segmento_B(const Line& l) override;
    QString Segmento_J(const Line& l) override;
    QString Segmento_J52(const Line& l) override;
    QString Segmento_O(const Line& l) override;
    QString Segmento_N(const Line& l) override;

    std::vector<Segment> linesOf(RunContext& run, const QString& modality) override;
    std::optional<QString> batchVersion(RunContext&, const Lot&) override { return QStringLiteral("040"); }
    QString bankCode(RunContext&) override { return QStringLiteral("341"); }
    ItemAmounts amounts(RunContext& run, const Row& item) override;

    // The item's amount in a batch of that modality: the gross value for
    // credits and PIX, the gross value plus the discounts for titles, bills
    // and tributes.
    static double valorOf(const QString& modality, const ItemAmounts& a);

protected:
    // The form of segment A: a PIX, an Itaú customer's account, another
    // bank's.
    const RecordLayout& recordFor(const Line& l, Cnab240Record kind) override;
};

}  // namespace remittance::cnab240
