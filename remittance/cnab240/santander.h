#pragma once
// Santander (bank 33) CNAB 240 payments: credits (segments A and B),
// identified transfers (I), bar-code titles (J and J-52), bills with a bar
// code (O) and tributes without one (N, each followed by a B). A lot's header
// is written with its first item; the company's identification at the bank
// takes the place of the bank's number; files end ".TXT".

#include "remittance/cnab240/generic.h"

namespace remittance::cnab240 {

class SantanderWriter : public GenericWriter {
public:
    SantanderWriter();

    void validate(RunContext& run, const Row& item, Validation& v) override;
    void write(RunContext& run, RemittanceFile& file) override;
    void item(RunContext& run, const Lot& lot, const Row& item, LotLines& out) override;

    QString Header_Arquivo(RunContext& run) override;
    QString Header_Lote(RunContext& run, const Lot& lot) override;
    QString Segmento_A(const Line& l) override;
    QString Segmento_B(const Line& l) override;
    QString Segmento_I(const Line& l) override;
    QString Segmento_J(const Line& l) override;
    QString Segmento_O(const Line& l) override;
    QString Segmento_N(const Line& l) override;

    std::vector<Segment> linesOf(RunContext& run, const QString& modality) override;
    std::optional<QString> batchVersion(RunContext& run, const Lot& lot) override;
    const layouts::BankProfile& profile(RunContext& run) override;
    QString bankCode(RunContext&) override { return QStringLiteral("033"); }
    ItemAmounts amounts(RunContext& run, const Row& item) override;
    LotLoopOptions lotLoopOptions(RunContext& run) override;

    // The document's value V: gross less charges and interest plus rebate
    // and discount.
    static double documentValue(const ItemAmounts& a) { return a.valor - a.acrescimos + a.descontos; }
};

}  // namespace remittance::cnab240
