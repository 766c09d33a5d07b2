#pragma once
// Bradesco's supplier-payment service (PAGFOR) in its 500-character layout: a
// file header, one detail line per item and a trailer, each line ending with
// its number. Two versions: the first writes the favoured party's data in
// the party block whenever the item has a favoured name, the second always
// the supplier's; they differ also in the message after the inconsistency
// report.

#include <QString>

#include "remittance/fixed_width/single_pass.h"

namespace remittance::fixed_width {

class Bradesco500Writer : public SinglePassWriter {
public:
    explicit Bradesco500Writer(int version);

    void validate(RunContext& run, const Row& item, Validation& v) override;
    void write(RunContext& run, RemittanceFile& file) override;

    QString Header_Arquivo(RunContext& run);
    QString Registro_Detalhe(RunContext& run, const Row& item, int numero_linha);
    QString Trailler_Arquivo(RunContext& run, int numero_linha);

    // The modalities this layout writes.
    static bool writes(const QString& modality);

private:
    int version_;
};

}  // namespace remittance::fixed_width
