#pragma once
// Unibanco's supplier payments: the 320-character layout, written in one pass
// over the items, one detail line per item in the record of its modality.
// Every detail line of record type "2" carries a control number the bank
// recomputes from the favoured party's data, the amount and the clearing
// chamber, so a changed digit anywhere in them is caught at the bank.

#include <QString>
#include <optional>

#include "remittance/fixed_width/adjustments.h"
#include "remittance/fixed_width/single_pass.h"

namespace remittance::fixed_width {

class UnibancoWriter : public SinglePassWriter {
public:
    UnibancoWriter();

    void validate(RunContext& run, const Row& item, Validation& v) override;
    void write(RunContext& run, RemittanceFile& file) override;

    QString Header_Arquivo(RunContext& run);
    QString Registro_Detalhe(RunContext& run, const Row& item, const Adjustments& a, int sequencia);
    QString Trailler_Arquivo(RunContext& run, int sequencia);

    // The 18 digits of the control number: (favoured data + amount in cents)
    // x the chamber digit, its last 18 digits. Throws RecordError when a part
    // is not a number.
    static QString numeroControle(const QString& dadosFavorecido, double valorLiquido, const QString& codigoCompensacao);
    // The favoured-data text of a modality (nothing for record type "1").
    static std::optional<QString> dadosFavorecido(const Row& item);
};

}  // namespace remittance::fixed_width
