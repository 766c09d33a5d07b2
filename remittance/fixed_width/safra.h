#pragma once
// Banco Safra's supplier payments: 400-character lines, a file header, one
// detail line per item and a trailer with totals, each line ending with its
// number. The item's modality is a letter code: a chunk of "CC, DOC, TED"
// credits an account, a chunk of "CHQ" is a cheque, anything else is paid by
// its bar code.

#include <QString>

#include "remittance/fixed_width/single_pass.h"

namespace remittance::fixed_width {

class SafraWriter : public SinglePassWriter {
public:
    enum class Block { Account, Cheque, BarCode };
    // The totals of the bar-code items, for the trailer.
    struct Totals {
        double descontos = 0;
        double acrescimos = 0;
    };

    SafraWriter();

    void validate(RunContext& run, const Row& item, Validation& v) override;
    void write(RunContext& run, RemittanceFile& file) override;

    static Block blockOf(const QString& modality);

    QString Header_Arquivo(RunContext& run);
    QString Registro_Detalhe(RunContext& run, const Row& item, int numero_linha, Totals& totals);
    QString Trailler_Arquivo(RunContext& run, const Totals& totals, int numero_linha);
};

}  // namespace remittance::fixed_width
