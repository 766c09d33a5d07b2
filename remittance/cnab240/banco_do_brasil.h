#pragma once
// Banco do Brasil (bank 001) CNAB 240 payments: the generic writer with the
// bank's literals (file version "030", batch version "020", agreement plus
// "0126"), its clearing-chamber rule, the blanks of modalities 10 and 03 in
// segment A, the bare item number as the company's document number, its
// modality/purpose checks and the tribute forms 16-18 and 21-24 of segment N.

#include "remittance/cnab240/generic.h"

namespace remittance::cnab240 {

// The records are the bank's profile (remittance/layouts/banco_do_brasil);
// what the bank does differently from the generic writer beyond its
// descriptions is here.
class BancoDoBrasilWriter : public GenericWriter {
public:
    void validate(RunContext& run, const Row& item, Validation& v) override;

    const layouts::BankProfile& profile(RunContext& run) override;
    QString Trailler_Lote(RunContext& run, const Lot& lot, const LotTotals& totals) override;
    QString Segmento_J(const Line& l) override;
    QString Segmento_O(const Line& l) override;
    QString Segmento_W(const Line& l) override;
    QString Segmento_N(const Line& l) override;
    QString barCode(const Line& l) override;

    std::vector<Segment> linesOf(RunContext& run, const QString& modality) override;
    std::optional<QString> batchVersion(RunContext&, const Lot&) override { return QStringLiteral("020"); }
    QString bankCode(RunContext&) override { return QStringLiteral("001"); }
    // The document number is the bare item number.
    ItemAmounts amounts(RunContext& run, const Row& item) override;

    // The clearing chamber of segment A (positions 18-20).
    static QString chamber(const Row& item);

protected:
    QString chamber(const Line& l) override { return chamber(l.item); }
    // Payment orders (10) and savings accounts (03) have forms of their own.
    const RecordLayout& recordFor(const Line& l, Cnab240Record kind) override;
};

}  // namespace remittance::cnab240
