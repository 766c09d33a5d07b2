#include "remittance/ui/run_ui.h"

#include <QFileInfo>

#include "platform/ui/messages.h"
#include "remittance/data/store.h"
#include "remittance/ui/enviar_pagamento_banco.h"
#include "remittance/ui/enviar_pagamento_banco_senha.h"
#include "remittance/ui/relatorio_log_remessa.h"

namespace remittance {

void DialogRunUi::message(Kind kind, const QString& text)
{
    using platform::ui::MessageKind;
    const MessageKind k = kind == Kind::Plain         ? MessageKind::Plain
                          : kind == Kind::Information ? MessageKind::Information
                          : kind == Kind::Warning     ? MessageKind::Warning
                                                      : MessageKind::Error;
    platform::ui::message(k, {}, text, platform::ui::OkOnly, platform::ui::Answer::None, parent_);
}

std::optional<QString> DialogRunUi::chooseOtherFile(const QString& path, const QString& defaultExtension)
{
    // The user may type a new name: a save dialog, opened at the existing file.
    platform::ui::FileRequest r;
    r.mode = platform::ui::FileRequest::Mode::Save;
    r.title = QStringLiteral("Arquivo de remessa");
    r.directory = QFileInfo(path).absolutePath();
    r.fileName = path;
    r.filter = QStringLiteral("Remessa (*.%1);;Todos os arquivos (*)").arg(defaultExtension);
    r.defaultSuffix = defaultExtension;
    r.parent = parent_;
    return platform::ui::service().chooseFile(r);
}

void DialogRunUi::showLogReport(const LogReport& report)
{
    TF_Relatorio_Log_Remessa_Pagfor r(parent_);
    r.fill(report);
    r.Preview();
}

void runWriter(Writer& writer, TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    // The writer reads the batch through the dialog that owns the password
    // form; it runs only while that dialog is open.
    if (!dialog || !*dialog || !senha || senha->dialog() != *dialog)
        throw std::runtime_error("O envio de pagamentos para o banco não está aberto: o arquivo de remessa não pode ser gerado.");
    TF_Enviar_Pagamento_Banco* d = *dialog;
    const Row batch = data::batchFrom(*d->Q_Pagamento);
    const std::optional<Row> parameters = data::parametersFrom(*d->Q_Parametro);
    data::DatabaseStore store;
    DialogRunUi ui(senha);
    RemittanceProcedure procedure(store, ui);
    auto keep = [&] {
        const Counters& c = procedure.counters();
        senha->valor_pagar = c.valor_pagar;
        senha->total_pagamento = c.total_pagamento;
        senha->header_trailler = c.header_trailler;
        senha->qtde_linhas = c.qtde_linhas;
        Qtde_Titulos = c.Qtde_Titulos;
        Erro_Remessa = c.Erro_Remessa;
        Arq_Remessa = procedure.lastPath();
    };
    try {
        procedure.run(writer, batch, parameters);
    } catch (...) {
        keep();
        throw;
    }
    keep();
}

}  // namespace remittance
