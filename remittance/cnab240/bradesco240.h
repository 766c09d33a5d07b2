#pragma once
// Bradesco (bank 237) CNAB 240 payments: the generic writer with the bank's
// literals (file version "089", density "01600", "BANCO BRADESCO"), its
// clearing-chamber rule, the DOC and TED purposes of segment A, its PIX
// payments (A, B, J and J-52 in their PIX forms, by key or by QR code), its
// checks, and the state tax and DARJ forms of segment N.

#include "remittance/cnab240/generic.h"

namespace remittance::cnab240 {

class BradescoCnab240Writer : public GenericWriter {
public:
    BradescoCnab240Writer();

    void validate(RunContext& run, const Row& item, Validation& v) override;

    QString Header_Arquivo(RunContext& run) override;
    QString Header_Lote(RunContext& run, const Lot& lot) override;
    QString Segmento_A(const Line& l) override;
    QString Segmento_B(const Line& l) override;
    QString Segmento_J(const Line& l) override;
    QString Segmento_J52(const Line& l) override;
    QString Segmento_N(const Line& l) override;

    std::vector<Segment> linesOf(RunContext& run, const QString& modality) override;
    std::optional<QString> batchVersion(RunContext& run, const Lot& lot) override;
    const layouts::BankProfile& profile(RunContext& run) override;
    QString bankCode(RunContext&) override { return QStringLiteral("237"); }

    // The clearing chamber of segment A (positions 18-20).
    static QString chamber(const Row& item);
};

}  // namespace remittance::cnab240
