#pragma once
// Banco Real (bank 356) CNAB 240 payments: credits (segments A and B),
// bar-code titles (J), bills with a bar code (O, and W for FGTS) and
// tributes without one (N: DARF, GPS, DARF Simples, state taxes, vehicles).
// Every amount field carries the document's own value (the gross value less
// the additions plus the discounts), as does the lot total.

#include "remittance/cnab240/generic.h"

namespace remittance::cnab240 {

class RealWriter : public GenericWriter {
public:
    RealWriter();

    void validate(RunContext& run, const Row& item, Validation& v) override;
    void write(RunContext& run, RemittanceFile& file) override;
    void item(RunContext& run, const Lot& lot, const Row& item, LotLines& out) override;
    double lotValue(const Row& item) override;

    QString Header_Arquivo(RunContext& run) override;
    QString Header_Lote(RunContext& run, const Lot& lot) override;
    QString Segmento_A(const Line& l) override;
    QString Segmento_B(const Line& l) override;
    QString Segmento_J(const Line& l) override;
    QString Segmento_O(const Line& l) override;
    QString Segmento_W(const Line& l) override;
    QString Segmento_N(const Line& l) override;
    QString barCode(const Line& l) override;

    std::vector<Segment> linesOf(RunContext& run, const QString& modality) override;
    std::optional<QString> batchVersion(RunContext& run, const Lot& lot) override;
    const layouts::BankProfile& profile(RunContext& run) override;
    QString bankCode(RunContext&) override { return QStringLiteral("356"); }
    ItemAmounts amounts(RunContext& run, const Row& item) override;

    // The document's own value: gross less additions plus discounts.
    static double faceValue(const ItemAmounts& a) { return a.valor - a.acrescimos + a.descontos; }
};

}  // namespace remittance::cnab240
