#include "remittance/ui/run_ui.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <stdexcept>

#include "platform/db/database.h"
#include "platform/ui/forms.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "server/server.h"
#include "remittance/data/store.h"
#include "remittance/ui/enviar_pagamento_banco.h"
#include "remittance/ui/enviar_pagamento_banco_senha.h"
#include "remittance/ui/relatorio_log_remessa.h"

namespace remittance {

QString registerFolder(const QString& folder)
{
    QStringList params;
    if (platform::db::Database* main = platform::db::Database::byName(QStringLiteral("Data_Base"))) params = main->params();
    return server::registerFolder(params, folder);
}

QString nextFreeFileName(const QString& path)
{
    const QFileInfo fi(path);
    const QString name = fi.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    // The two digits that end the name are the remittance number of the day.
    int digits = 0;
    while (digits < 2 && digits < base.size() && base[base.size() - 1 - digits].isDigit()) ++digits;
    if (digits < 2) return {};
    const QString stem = base.left(base.size() - 2);
    for (int n = base.right(2).toInt() + 1; n <= 99; ++n) {
        const QString candidate = stem + QString::number(n).rightJustified(2, u'0') + ext;
        if (!QFileInfo::exists(fi.dir().filePath(candidate.toUpper())) && !QFileInfo::exists(fi.dir().filePath(candidate)))
            return candidate;
    }
    return {};
}

void DialogRunUi::message(Kind kind, const QString& text)
{
    using platform::ui::MessageKind;
    QString shown = text;
    if (reportShown_ >= 0) {
        // The message that ends a run stopped by its inconsistencies: a
        // warning, with how many there are, right after the report.
        const int n = reportShown_;
        reportShown_ = -1;
        if (kind == Kind::Information || kind == Kind::Plain) kind = Kind::Warning;
        if (n > 0)
            shown += QStringLiteral("\n") + platform::ui::countText(n) +
                     (n == 1 ? QString::fromUtf8(" inconsistência encontrada.")
                             : QString::fromUtf8(" inconsistências encontradas."));
    }
    const MessageKind k = kind == Kind::Plain         ? MessageKind::Plain
                          : kind == Kind::Information ? MessageKind::Information
                          : kind == Kind::Warning     ? MessageKind::Warning
                                                      : MessageKind::Error;
    platform::ui::message(k, {}, shown, platform::ui::OkOnly, platform::ui::Answer::None, parent_);
}

std::optional<QString> DialogRunUi::chooseOtherFile(const QString& path, const QString& defaultExtension)
{
    // The user may type a new name: a save dialog, opened at the existing file.
    platform::ui::FileRequest r;
    r.mode = platform::ui::FileRequest::Mode::Save;
    r.title = QStringLiteral("Arquivo de remessa");
    r.directory = QFileInfo(path).absolutePath();
    // The next free name of the day is proposed; the user may still type another.
    const QString next = nextFreeFileName(path);
    r.fileName = next.isEmpty() ? path : QFileInfo(path).dir().filePath(next);
    r.filter = QStringLiteral("Remessa (*.%1);;Todos os arquivos (*)").arg(defaultExtension);
    r.defaultSuffix = defaultExtension;
    r.parent = parent_;
    return platform::ui::service().chooseFile(r);
}

void DialogRunUi::showLogReport(const LogReport& report)
{
    reportShown_ = int(report.rows.size());
    // A preview that fails shows its error at once, before the run's stop
    // message; the run stops anyway.
    platform::ui::guarded([&] {
        TF_Relatorio_Log_Remessa_Pagfor r(parent_);
        r.fill(report);
        r.Preview();
    });
}

namespace {

// The database side of a run, naming each stage on the progress window as
// the run reaches it: the items read, the checks (counted), the file, the
// recording.
class ProgressStore final : public RunStore {
public:
    ProgressStore(RunStore& inner, platform::ui::Progress& progress) : inner_(inner), progress_(progress) {}
    void setProgram(const QString& comment) override { inner_.setProgram(comment); }
    std::vector<Row> items(const Row& batch) override
    {
        progress_.setStage(QStringLiteral("Lendo os itens do pagamento %1…").arg(batch.text(QStringLiteral("SEQUENCIAL_PAGAMENTO"))));
        std::vector<Row> r = inner_.items(batch);
        total_ = qint64(r.size());
        progress_.setStage(QStringLiteral("Verificando %1 %2…")
                               .arg(platform::ui::countText(total_))
                               .arg(total_ == 1 ? QStringLiteral("item") : QStringLiteral("itens")),
                           total_);
        if (total_ >= TF_Enviar_Pagamento_Banco_Senha::kItemsShownAtOnce) progress_.showNow();
        return r;
    }
    std::map<qint64, qint64> settledTitles(const std::vector<qint64>& titleKeys) override
    {
        return inner_.settledTitles(titleKeys);
    }
    QString supplierPersonType(qint64 supplierCode) override
    {
        progress_.step(std::min(++checked_, total_));
        return inner_.supplierPersonType(supplierCode);
    }
    QVariant configuration(const QString& column) override { return inner_.configuration(column); }
    int nextRemittanceNumber(const QDate& paymentDate) override
    {
        progress_.setStage(QStringLiteral("Gravando o arquivo de remessa (%1 %2)…")
                               .arg(platform::ui::countText(total_))
                               .arg(total_ == 1 ? QStringLiteral("item") : QStringLiteral("itens")));
        return inner_.nextRemittanceNumber(paymentDate);
    }
    void log(const QString& runKey, const Fault& fault) override { inner_.log(runKey, fault); }
    std::vector<LogRow> logRows(const QString& runKey) override { return inner_.logRows(runKey); }
    void clearLog(const QString& runKey) override { inner_.clearLog(runKey); }
    Recording recordSent(const Row& batch, const QString& nomeArquivo, const std::function<bool()>& publish,
                         const std::function<void()>& unpublish) override
    {
        progress_.setStage(QStringLiteral("Registrando o envio do arquivo %1…").arg(nomeArquivo));
        return inner_.recordSent(batch, nomeArquivo, publish, unpublish);
    }
    std::optional<PendingFile> pendingFile(const Row& batch) override { return inner_.pendingFile(batch); }
    QStringList pendingPaths() override { return inner_.pendingPaths(); }
    Claim claimFile(const Row& batch, const PendingFile& file) override { return inner_.claimFile(batch, file); }
    void releaseFile(const Row& batch) override { inner_.releaseFile(batch); }

private:
    RunStore& inner_;
    platform::ui::Progress& progress_;
    qint64 total_ = 0, checked_ = 0;
};

}  // namespace

void runWriter(Writer& writer, TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    // The writer reads the batch through the dialog that owns the password
    // form; it runs only while that dialog is open.
    if (!dialog || !*dialog || !senha || senha->dialog() != *dialog)
        throw std::runtime_error("O envio de pagamentos para o banco não está aberto: o arquivo de remessa não pode ser gerado.");
    TF_Enviar_Pagamento_Banco* d = *dialog;
    const Row batch = data::batchFrom(*d->Q_Pagamento);
    std::optional<Row> parameters = data::parametersFrom(*d->Q_Parametro);
    if (parameters) {
        // A relative folder of the register is the database's (see registerFolder).
        const QString col = QStringLiteral("DIRETORIO_ARQUIVO_REMESSA");
        parameters->set(col, registerFolder(parameters->text(col)));
    }
    data::DatabaseStore database;
    // The busy cursor at once; the progress window once the run takes long,
    // or at once for a large batch.
    platform::ui::Progress progress(QStringLiteral("Preparando o envio…"), 0, senha);
    ProgressStore store(database, progress);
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
    Outcome outcome = Outcome::NotRecorded;
    try {
        outcome = procedure.run(writer, batch, parameters);
    } catch (...) {
        keep();
        throw;
    }
    keep();
    endRun(outcome);
}

void endRun(const Outcome& outcome)
{
    if (outcome != Outcome::Stopped) return;
    if (!outcome.message.isEmpty()) platform::ui::reportError(std::runtime_error(outcome.message.toStdString()));
    platform::ui::abortSilently();
}

}  // namespace remittance
