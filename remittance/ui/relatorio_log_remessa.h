#pragma once
// The inconsistency report of a remittance run: the company, the batch and
// its payment date at the top, then one line per inconsistency (key, title,
// supplier, observation).

#include "bridge/forms/relatorio_default.h"
#include "remittance/core/run.h"

class TF_Relatorio_Log_Remessa_Pagfor : public TF_Relatorio_Default {
public:
    explicit TF_Relatorio_Log_Remessa_Pagfor(QWidget* parent = nullptr);

    platform::report::Band* TitleBand = nullptr;
    platform::report::Label* QRLabel2 = nullptr;    // "Empresa: ..."
    platform::report::Label* QRLabel11 = nullptr;   // "Número Pagamento: ..."
    platform::report::Label* QRLabel3 = nullptr;    // "Data Pagamento: ..."
    platform::report::Band* ColumnHeaderBand = nullptr;
    platform::report::Band* DetailBand = nullptr;
    platform::report::Memo* Observacao = nullptr;

    // The captions and the rows of a run.
    void fill(const remittance::LogReport& report);
};
