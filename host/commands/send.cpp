// send: sends an approved payment batch to its bank (or, with --cancel, sets
// a sent batch back to approved) through the library's own payment dialog and
// password form, as a user would: the batch is picked in the list, "Enviar"
// is pressed, the password typed and confirmed. Message boxes are written out
// instead of shown (each answered with its OK button), the inconsistency
// report becomes a PDF whose path is printed, and the exit code says whether
// the batch was recorded (sent, or cancelled).
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "host/command.h"
#include "host/session.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/scripted.h"
#include "server/server.h"

namespace {

// The scripted answerer of the tests, printing every message as it comes:
// questions get their default button, the file chooser (an existing
// remittance file) the name given with --arquivo once, then a cancel. It
// also notes whether this run said it recorded the batch's file.
class Terminal : public platform::ui::MessageService {
public:
    Terminal(QTextStream& out, const QString& otherFile) : out_(out)
    {
        answers_->setAnswerDefaults(true);
        if (!otherFile.isEmpty()) files_.push_back(otherFile);
    }
    platform::ui::Answer message(const platform::ui::MessageRequest& r) override
    {
        QString text = r.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        out_ << "[" << platform::ui::kindName(r.kind) << "] " << text << "\n";
        out_.flush();
        if (r.kind == platform::ui::MessageKind::Information && r.text.startsWith(QStringLiteral("Arquivo ")) &&
            (r.text.endsWith(QStringLiteral(" gerado !")) || r.text.endsWith(QStringLiteral(" gerado!"))))
            recorded_ = true;
        if (r.text.startsWith(QStringLiteral("O envio anterior do pagamento ")) &&
            r.text.contains(QStringLiteral("O pagamento foi registrado como enviado com esse arquivo")))
            recorded_ = true;
        return answers_->message(r);
    }
    std::optional<QString> chooseFile(const platform::ui::FileRequest& r) override
    {
        // What the window would propose (the next free name of the day).
        if (!r.fileName.isEmpty()) out_ << "[Arquivo] nome proposto: " << QFileInfo(r.fileName).fileName() << "\n";
        std::optional<QString> chosen;
        if (!files_.empty()) {
            chosen = files_.front();
            files_.erase(files_.begin());
        }
        if (chosen && !QDir::isAbsolutePath(*chosen)) chosen = QDir(r.directory).filePath(*chosen);
        out_ << "[Arquivo] " << (chosen ? *chosen : QStringLiteral("(cancelado)")) << "\n";
        return chosen;
    }
    std::optional<QString> input(const platform::ui::InputRequest&) override { return std::nullopt; }
    std::optional<platform::ui::PrinterChoice> choosePrinter(const platform::ui::PrinterRequest&) override
    {
        return std::nullopt;
    }
    // True when this run recorded the batch with a file of its own (or the
    // file of its interrupted send), not when another workstation did.
    bool recorded() const { return recorded_; }

private:
    QTextStream& out_;
    std::shared_ptr<platform::ui::ScriptedAnswerer> answers_ = std::make_shared<platform::ui::ScriptedAnswerer>();
    std::vector<QString> files_;
    bool recorded_ = false;
};

// A name given for the remittance file is a file name of the bank's folder:
// no folder separator, no control character.
bool plainFileName(const QString& name)
{
    if (name.trimmed().isEmpty() || name == u"." || name == u"..") return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0)) return false;
    return true;
}

struct BatchState {
    bool found = false;
    QString situacao;
    QString nomeArquivo;
};

BatchState stateOf(const QSqlDatabase& db, qint64 batch)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT situacao, nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = ?"));
    q.addBindValue(batch);
    BatchState s;
    if (q.exec() && q.next()) {
        s.found = true;
        s.situacao = q.value(0).toString();
        s.nomeArquivo = q.value(1).toString();
    }
    return s;
}

QWidget* topLevel(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
}

int send(host::CommandContext& ctx)
{
    const QString batchText = host::option(ctx.args, QStringLiteral("--batch"));
    // The password may stay off the command line (where the process list
    // shows it): --password-file FILE, or env TESOURARIA_PASSWORD.
    QString password = host::option(ctx.args, QStringLiteral("--password"));
    const QString passwordFile = host::option(ctx.args, QStringLiteral("--password-file"));
    if (password.isEmpty() && !passwordFile.isEmpty()) {
        try {
            password = server::readPasswordFile(passwordFile);
        } catch (const std::exception& e) {
            ctx.err << QString::fromUtf8(e.what()) << "\n";
            return 2;
        }
    }
    if (password.isEmpty()) password = qEnvironmentVariable("TESOURARIA_PASSWORD");
    const bool cancel = host::hasFlag(ctx.args, QStringLiteral("--cancel"));
    const QString otherFile = host::option(ctx.args, QStringLiteral("--arquivo"));
    bool numeric = false;
    const qint64 batch = batchText.toLongLong(&numeric);
    if (!numeric || password.isEmpty()) {
        ctx.err << "uso: send --batch N (--password SENHA | --password-file ARQUIVO | env TESOURARIA_PASSWORD) [--cancel] "
                   "[--arquivo NOME]\n";
        return 2;
    }
    if (host::hasFlag(ctx.args, QStringLiteral("--arquivo")) && !plainFileName(otherFile)) {
        ctx.err << "--arquivo: o nome deve ser só o de um arquivo da pasta do banco, sem separadores de pasta nem "
                   "caracteres de controle.\n";
        return 2;
    }

    host::Session& s = ctx.session();
    s.library();
    const BatchState before = stateOf(s.database(), batch);
    if (!before.found) {
        ctx.out << "Pagamento " << batch << " não existe.\n";
        return 1;
    }

    auto terminal = std::make_shared<Terminal>(ctx.out, otherFile);
    platform::ui::ServiceScope messages(terminal);
    // Errors are written out too, never shown in a dialog that would wait.
    platform::ui::ErrorHandler previousHandler = platform::ui::setErrorHandler([&ctx](const std::exception& e) {
        ctx.out << "[Erro] " << QString::fromUtf8(e.what()) << "\n";
    });
    QTemporaryDir reports(QDir::temp().filePath(QStringLiteral("tesouraria-relatorio-XXXXXX")));
    reports.setAutoRemove(false);
    platform::report::OutputHook previousHook =
        platform::report::setOutputHook([&](platform::report::Report& r, const platform::report::OutputRequest&) {
            const QString path = QDir(reports.path()).filePath(QStringLiteral("inconsistencias-remessa-%1.pdf").arg(batch));
            r.writePreparedPdf(path);
            ctx.out << "[Relatório] " << r.title << ": " << path << "\n";
        });

    int rc = 1;
    try {
        s.library().fn<void(void*, unsigned char)>("ex_enviar_pagamento_banco")(nullptr, 0);
        QPointer<QWidget> dialog = topLevel("F_Enviar_Pagamento_Banco");
        if (!dialog) throw std::runtime_error("o diálogo de envio não abriu");
        if (cancel) {
            if (auto* sent = dialog->findChild<QRadioButton*>(QStringLiteral("AdrockRadioGroup1_1"))) sent->click();
        }
        auto* q = dialog->findChild<platform::db::Query*>(QStringLiteral("Q_Pagamento"));
        bool listed = false;
        if (q && q->active())
            for (q->first(); !q->eof(); q->next())
                if (q->fieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).asInteger() == batch) {
                    listed = true;
                    break;
                }
        auto* button = dialog->findChild<QAbstractButton*>(cancel ? QStringLiteral("b_cancelar") : QStringLiteral("b_enviar"));
        if (!listed) {
            ctx.out << "Pagamento " << batch << " não está na lista de " << (cancel ? "enviados" : "aprovados") << ".\n";
        } else if (!button || !button->isEnabled()) {
            ctx.out << "O usuário não pode " << (cancel ? "cancelar o envio" : "enviar") << " (botão desabilitado).\n";
        } else {
            // The password form is modal: it is filled in and confirmed from
            // the event loop it runs, and closed if it stays open.
            QTimer typing;
            typing.setInterval(10);
            QObject::connect(&typing, &QTimer::timeout, &typing, [&] {
                QWidget* form = topLevel("F_Enviar_Pagamento_Banco_Senha");
                if (!form) return;
                typing.stop();
                auto* edit = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
                auto* ok = form->findChild<QAbstractButton*>(QStringLiteral("B_OK"));
                if (!edit || !ok) {
                    form->close();
                    return;
                }
                edit->setText(password);
                ok->click();
                QPointer<QWidget> still(form);
                if (still && still->isVisible()) {
                    if (auto* c = still->findChild<QAbstractButton*>(QStringLiteral("B_Cancela"))) c->click();
                    else still->close();
                }
            });
            typing.start();
            button->click();
            typing.stop();
        }
        if (dialog) dialog->close();
        const BatchState after = stateOf(s.database(), batch);
        const bool done = cancel ? (before.situacao == u"E" && after.situacao == u"A")
                                 : (before.situacao == u"A" && after.situacao == u"E" && terminal->recorded());
        rc = done ? 0 : 1;
        if (done && !cancel) ctx.out << "Pagamento " << batch << " enviado: " << after.nomeArquivo << "\n";
        if (!done && !cancel) ctx.out << "Nenhum arquivo registrado para o pagamento " << batch << ".\n";
        if (!done && cancel) ctx.out << "O envio do pagamento " << batch << " não foi cancelado.\n";
    } catch (const std::exception& e) {
        ctx.out << "[Erro] " << QString::fromUtf8(e.what()) << "\n";
        rc = 1;
    }
    platform::report::setOutputHook(std::move(previousHook));
    platform::ui::setErrorHandler(std::move(previousHandler));
    if (QDir(reports.path()).isEmpty()) QDir(reports.path()).removeRecursively();
    return rc;
}

}  // namespace

TES_HOST_COMMAND("send",
                 "send --batch N --password SENHA|--password-file ARQUIVO [--cancel] [--arquivo NOME]   envia (ou cancela) o "
                 "pagamento N (a senha também de TESOURARIA_PASSWORD)",
                 send);
TES_HOST_HELP("send",
              "Envia um pagamento aprovado ao banco pelo diálogo de envio da biblioteca, como\n"
                  "um usuário: escolhe o lote, pressiona Enviar, digita a senha e confirma. As\n"
                  "mensagens são escritas na saída; o relatório de inconsistências vira um PDF\n"
                  "cujo caminho é mostrado.\n"
                  "  --batch N         o lote (SEQUENCIAL_PAGAMENTO)\n"
                  "  --password SENHA  a senha do usuário; no PostgreSQL, a do login do banco\n"
                  "                    de dados (a conferência é um login de verdade)\n"
                  "  --password-file ARQUIVO  a senha na primeira linha de um arquivo só seu\n"
                  "                    (ou em TESOURARIA_PASSWORD), fora da lista de processos\n"
                  "  --cancel          cancela o envio de um lote enviado (volta a aprovado)\n"
                  "  --arquivo NOME    o nome a usar quando o arquivo do dia já existe\n"
                  "Exemplos:\n"
                  "  tesouraria-host --db demo-db send --batch 4001 --password demo\n"
                  "  tesouraria-host --db demo-db send --batch 4001 --password demo --cancel\n"
                  "Saída 0 quando o lote foi registrado (enviado, ou cancelado).\n");
