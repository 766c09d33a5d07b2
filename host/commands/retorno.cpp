// retorno: reads a bank's return file as the host's return-processing form
// does — through the reader export stored for the bank — and prints the rows
// the reader left in Q_Retorno, the caption, the kind of confirmation and the
// state of the processing button. The main window gets the form itself.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "host/command.h"
#include "host/objects/processar_retorno.h"
#include "host/session.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

namespace {

// The host's own database component over its own connection (the library
// has its own, "Data_Base").
constexpr const char* kBaseHospedeiro = "Host_Base";

// Messages without a display: written out, each answered with its default
// button.
class MensagensNoTerminal : public platform::ui::MessageService {
public:
    explicit MensagensNoTerminal(QTextStream& out) : out_(out) {}
    platform::ui::Answer message(const platform::ui::MessageRequest& r) override
    {
        out_ << "[" << platform::ui::kindName(r.kind) << "] " << r.text << "\n";
        if (r.defaultButton != platform::ui::Answer::None) return r.defaultButton;
        // Without a default button, the lowest offered bit is the answer: with bits 6 (binary
        // 110), 1 misses and 2 is returned. The test for 0 ends the loop should the shift run out
        // of the unsigned range.
        for (unsigned bit = 1; bit != 0 && bit <= unsigned(platform::ui::Answer::Close); bit <<= 1)
            if (r.buttons.bits & bit) return platform::ui::Answer(bit);
        return platform::ui::Answer::Ok;
    }
    // The three choosers return an empty optional at once, so a run from the command line never
    // waits for a user.
    std::optional<QString> chooseFile(const platform::ui::FileRequest&) override { return std::nullopt; }
    std::optional<QString> input(const platform::ui::InputRequest&) override { return std::nullopt; }
    std::optional<platform::ui::PrinterChoice> choosePrinter(const platform::ui::PrinterRequest&) override { return std::nullopt; }

private:
    QTextStream& out_;
};

TF_Processar_Retorno::ChamaLeitor chamaPelaBiblioteca(host::Session& s)
{
    // The export is looked up by name at each call, and symbol() throws if it is absent. The cast
    // to void(QWidget**) is unchecked, so the export must have that signature. The session is
    // captured by reference and must outlive the form that holds this callback.
    return [&s](const char* nome, QWidget** form) { s.library().fn<void(QWidget**)>(nome)(form); };
}

std::unique_ptr<platform::db::Database> baseHospedeiro()
{
    // The component must carry the same name that is passed to the form's constructor; both
    // callers use kBaseHospedeiro for the two.
    auto db = std::make_unique<platform::db::Database>(QString::fromLatin1(kBaseHospedeiro));
    db->adoptHandle({QString::fromLatin1(host::Session::kConnection)});
    return db;
}

int retorno(host::CommandContext& ctx)
{
    const QString banco = host::option(ctx.args, QStringLiteral("--banco"));
    const QString arquivo = host::option(ctx.args, QStringLiteral("--arquivo"));
    // Tested before ctx.session(), which main builds on first use, so a usage error exits with 2
    // without creating a session.
    if (banco.isEmpty() || arquivo.isEmpty()) {
        ctx.err << "uso: retorno --banco CODIGO --arquivo ARQUIVO\n";
        return 2;
    }
    host::Session& s = ctx.session();
    // Called for its effect, with the result unused: a library that fails to load throws here,
    // before the form or the database component exists.
    s.library();
    auto db = baseHospedeiro();
    // Declared outside the form's block, so the message service is in place before the form is
    // built and until after it is destroyed.
    platform::ui::ServiceScope mensagens(std::make_shared<MensagensNoTerminal>(ctx.out));
    int rc = 0;
    {
        TF_Processar_Retorno form(QString::fromLatin1(kBaseHospedeiro));
        // Must be set before lerRetorno(), which reaches the bank's reader through this callback.
        form.setChamaLeitor(chamaPelaBiblioteca(s));
        form.Edit1->setText(banco);
        form.Edit2->setText(arquivo);
        try {
            form.lerRetorno();
        } catch (const platform::ui::SilentAbort&) {
            ctx.out << "Leitura interrompida.\n";
            rc = 1;
        } catch (const std::exception& e) {
            ctx.err << "erro: " << QString::fromUtf8(e.what()) << "\n";
            rc = 1;
        }
        // Runs after a failed read too, so the output shows whatever state the form was left in,
        // next to exit code 1.
        TF_Processar_Retorno::tabela(*form.Q_Retorno, ctx.out);
        ctx.out << "Linhas: " << (form.Q_Retorno->active() ? form.Q_Retorno->recordCount() : 0) << "\n";
        ctx.out << "Legenda: " << form.Label8->text() << "\n";
        ctx.out << "TipoConfirmacao: " << form.TipoConfirmacao << "\n";
        ctx.out << "Processa Retorno: " << (form.b_processa->isEnabled() ? "habilitado" : "desabilitado") << "\n";
    }
    // The block above has already destroyed the form, so the component is detached only once its
    // user is gone.
    db->detach();
    return rc;
}

void abreFormulario(host::Session& s, QWidget* parent)
{
    // One form, kept for the session: its database component lives with it.
    static QPointer<TF_Processar_Retorno> aberto;
    if (aberto) {
        aberto->raise();
        aberto->activateWindow();
        return;
    }
    // Owns the database component after release() gives it up. As a child of parent, it is also
    // freed when the form is never closed.
    auto* holder = new QObject(parent);
    auto db = baseHospedeiro().release();
    db->setParent(holder);
    auto* form = new TF_Processar_Retorno(QString::fromLatin1(kBaseHospedeiro), nullptr);
    // Closing deletes the form, which also clears aberto, so the next call builds a new form and
    // component instead of raising a dead one.
    form->setAttribute(Qt::WA_DeleteOnClose, true);
    form->setChamaLeitor(chamaPelaBiblioteca(s));
    // destroyed is emitted before the form's child objects are deleted, so the holder goes through
    // deleteLater() and the component still exists while they are. With holder as context, the
    // lambda cannot run on pointers already freed.
    QObject::connect(form, &QObject::destroyed, holder, [holder, db] {
        db->detach();
        holder->deleteLater();
    });
    // The form is created with a null parent, so it has to be deleted explicitly. Qt emits
    // destroyed before deleting parent's children, so holder and db are still valid when the
    // form's own handler runs. If the form was closed earlier, this connection went with it and
    // there is no second delete.
    QObject::connect(parent, &QObject::destroyed, form, [form] { delete form; });
    aberto = form;
    form->show();
}

}  // namespace

TES_HOST_COMMAND("retorno", "retorno --banco B --arquivo F   lê o arquivo retorno F com o leitor do banco B e mostra as linhas", retorno);
TES_HOST_ACTION("Processar Arquivo Retorno", abreFormulario);
TES_HOST_HELP("retorno",
              "Lê um arquivo retorno com o leitor que o cadastro do banco indica e mostra as\n"
                  "linhas do resultado, a legenda e o estado do botão de processamento.\n"
                  "  --banco CODIGO    o código do banco (ex.: 237, 341, 756)\n"
                  "  --arquivo F       o arquivo retorno\n"
                  "Exemplo:\n"
                  "  tesouraria-host --db demo-db retorno --banco 341 --arquivo RET341.RET\n"
                  "Saída 1 quando a leitura foi interrompida.\n");
