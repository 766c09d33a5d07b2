#pragma once
// HSBC (bank 399) CNAB 240 payments. Credits and transfers write segments A
// and B (and D for a social-security contribution, modality 34), bar-code
// titles segment J alone. Every line of an item carries the item's number in
// the lot; the file header is written as soon as the file opens. Amounts are
// the gross value less the additions (A) or with the discounts too (J).

#include "remittance/cnab240/generic.h"

namespace remittance::cnab240 {

class HsbcWriter : public GenericWriter {
public:
    HsbcWriter();

    void validate(RunContext& run, const Row& item, Validation& v) override;
    void write(RunContext& run, RemittanceFile& file) override;
    void item(RunContext& run, const Lot& lot, const Row& item, LotLines& out) override;
    double lotValue(const Row& item) override;

    QString Header_Arquivo(RunContext& run) override;
    QString Header_Lote(RunContext& run, const Lot& lot) override;
    QString Trailler_Lote(RunContext& run, const Lot& lot, const LotTotals& totals) override;
    QString Trailler_Arquivo(RunContext& run) override;
    QString Segmento_A(const Line& l) override;
    QString Segmento_B(const Line& l) override;
    QString Segmento_D(const Line& l) override;
    QString Segmento_J(const Line& l) override;

    std::vector<Segment> linesOf(RunContext& run, const QString& modality) override;
    std::optional<QString> batchVersion(RunContext&, const Lot&) override { return QStringLiteral("020"); }
    const layouts::BankProfile& profile(RunContext& run) override;
    QString bankCode(RunContext&) override { return QStringLiteral("399"); }
    ItemAmounts amounts(RunContext& run, const Row& item) override;
    LotLoopOptions lotLoopOptions(RunContext& run) override;

    // The item's amount: its gross value less the additions, and for a title
    // (modality 30 or 31) plus the discounts.
    static double itemValue(const QString& modality, const ItemAmounts& a);
};

}  // namespace remittance::cnab240
