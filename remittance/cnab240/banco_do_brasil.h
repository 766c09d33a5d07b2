#pragma once
// Banco do Brasil (bank 001) CNAB 240 payments: the generic writer with the
// bank's literals (file version "030", batch version "020", agreement plus
// "0126"), its clearing-chamber rule, the blanks of modalities 10 and 03 in
// segment A, the bare item number as the company's document number, its
// modality/purpose checks and the tribute forms 16-18 and 21-24 of segment N.

#include "remittance/cnab240/generic.h"

namespace remittance::cnab240 {

class BancoDoBrasilWriter : public GenericWriter {
public:
    void validate(RunContext& run, const Row& item, Validation& v) override;

    QString Header_Arquivo(RunContext& run) override;
    QString Header_Lote(RunContext& run, const Lot& lot) override;
    QString Trailler_Lote(RunContext& run, const Lot& lot, const LotTotals& totals) override;
    QString Segmento_A(const Line& l) override;
    QString Segmento_B(const Line& l) override;
    QString Segmento_J(const Line& l) override;
    QString Segmento_O(const Line& l) override;
    QString Segmento_W(const Line& l) override;
    QString Segmento_N(const Line& l) override;
    QString barCode(const Line& l) override;

    std::vector<Segment> linesOf(RunContext& run, const QString& modality) override;
    std::optional<QString> batchVersion(RunContext&, const Lot&) override { return QStringLiteral("020"); }
    QString bankCode(RunContext&) override { return QStringLiteral("001"); }

    // The clearing chamber of segment A (positions 18-20).
    static QString chamber(const Row& item);

private:
    // Positions 18-72 of both headers: the company and its account.
    void companyAccount(Record& r, RunContext& run);
};

}  // namespace remittance::cnab240
