// cheque: the cheque dialog through the library's own export, driven as a
// user would: the bank typed (its default account follows, or the agency and
// account given), the print set shown, then one action. Questions are
// answered from --respostas (S or N, in the order they come; the dialog's
// default after that) and every message is written out; what reaches the
// printer is written to --impressora (or the dialog's own setting) and, with
// --grade, shown as its page grid; the receipts and the list become PDFs
// whose paths are printed.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "host/command.h"
#include "host/registry.h"
#include "host/session.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/textprint/saida.h"
#include "platform/textprint/text_printer.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/scripted.h"

namespace {

// The scripted answerer, writing out every message as it comes.
class Terminal : public platform::ui::MessageService {
public:
    // The stream is kept by reference, so it has to outlive this object. Letting the answerer fall
    // back to defaults means a run with fewer answers than questions still goes through, with the
    // dialog's own default for the rest.
    Terminal(QTextStream& out, const QStringList& respostas) : out_(out)
    {
        answers_->setAnswerDefaults(true);
        // Only a leading N, after trimming and upper-casing, means No; any other entry counts as
        // Yes. So "S, não,x" queues Yes, No, Yes.
        for (const QString& r : respostas)
            answers_->answer(r.trimmed().toUpper().startsWith(u'N') ? platform::ui::Answer::No : platform::ui::Answer::Yes);
    }
    // The answer is fetched before anything is written, so the question and what was replied to it
    // share one line. The flush makes the line appear at once, even if the action that asked then
    // fails.
    platform::ui::Answer message(const platform::ui::MessageRequest& r) override
    {
        const platform::ui::Answer a = answers_->message(r);
        out_ << "[" << platform::ui::kindName(r.kind) << "] " << r.text;
        // A message with only an Ok button, or with no buttons set, asks nothing, so its line ends
        // at the text; the others also show the answer given.
        if (r.buttons.bits != unsigned(platform::ui::Answer::Ok) && r.buttons.bits != 0)
            out_ << " -> " << platform::ui::answerName(a);
        out_ << "\n";
        out_.flush();
        return a;
    }
    std::optional<QString> chooseFile(const platform::ui::FileRequest&) override { return std::nullopt; }
    std::optional<QString> input(const platform::ui::InputRequest&) override { return std::nullopt; }
    // This hands back a default-built choice, not an empty optional as the two functions above do,
    // so the caller gets a printer choice and not a refusal.
    std::optional<platform::ui::PrinterChoice> choosePrinter(const platform::ui::PrinterRequest& r) override
    {
        out_ << "[Impressora] " << r.title << "\n";
        return platform::ui::PrinterChoice{};
    }

private:
    QTextStream& out_;
    std::shared_ptr<platform::ui::ScriptedAnswerer> answers_ = std::make_shared<platform::ui::ScriptedAnswerer>();
};

// Finds an open window by its object name. The visibility test passes over a window of the same
// name that was closed but still exists. Null means none is up, and the caller has to test for it.
QWidget* topLevel(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
}

// Runs `acao` on the modal window of that name once it is up (from inside
// its own event loop); a window left open afterwards is closed.
class AoAbrir {
public:
    // Create this before the call that opens the window: a modal call blocks, and the timer can
    // then only fire from inside that window's loop. The name is kept as a bare pointer, so it
    // must stay valid as long as this object; string literals do. If the window never opens, the
    // timer dies with the object and nothing is run.
    AoAbrir(const char* nome, std::function<void(QWidget*)> acao)
    {
        t_.setInterval(10);
        QObject::connect(&t_, &QTimer::timeout, &t_, [this, nome, acao] {
            QWidget* w = QApplication::activeModalWidget();
            // Until the active modal window has the right name the timer goes on polling, so a
            // different modal window in front is left alone.
            if (!w || w->objectName() != QLatin1String(nome)) return;
            // The timer stops before the action runs, since the action may open a loop of its own,
            // where another tick would run it a second time.
            t_.stop();
            // The action often clicks a button that closes the window, and that may destroy it;
            // the guarded pointer turns null in that case, so the test below does not touch a dead
            // object.
            QPointer<QWidget> aberta(w);
            acao(w);
            if (aberta && aberta->isVisible()) aberta->close();
        });
        t_.start();
    }

private:
    QTimer t_;
};

// The dialog's slots are reached by name because its class is not known here. The direct
// connection runs the slot to its end before returning, so the next step can read the fields it
// filled. A false result means no slot of that name takes an empty argument list.
void invoca(QWidget* dialogo, const char* slot)
{
    if (!QMetaObject::invokeMethod(dialogo, slot, Qt::DirectConnection))
        throw std::runtime_error(std::string("o diálogo não tem a ação ") + slot);
}

// Searches the dialog's descendants by both type and object name. It throws rather than return
// null, so callers use the result without a test; a wrong type fails the same way as a wrong name.
template <class W>
W* componente(QWidget* dialogo, const char* nome)
{
    W* w = dialogo->findChild<W*>(QString::fromLatin1(nome));
    if (!w) throw std::runtime_error(std::string("componente ausente: ") + nome);
    return w;
}

QString texto(platform::db::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); }

// Walks the dialog's own query, not a copy, so the cursor ends up past the last row. Any later
// step that needs a given row has to place the cursor again.
void mostraConjunto(QTextStream& out, QWidget* dialogo)
{
    auto* t = componente<platform::db::Query>(dialogo, "TB_Work_Cheque");
    out << "Conjunto de impressão:";
    if (!t->active() || t->isEmpty()) {
        out << " vazio\n";
        return;
    }
    out << "\n";
    // Money is written with two decimals and a decimal comma: 1234.5 becomes "1234,50", padded on
    // the left to 14 characters. Padding does not cut, so a payee name longer than 42 characters
    // pushes its amount to the right.
    for (t->first(); !t->eof(); t->next())
        out << "  " << texto(*t, "sequencial_movimento_bancario") << "  " << texto(*t, "documento").rightJustified(8)
            << "  " << texto(*t, "nominal").leftJustified(42) << " "
            << QString::number(t->fieldByName(QStringLiteral("valor")).asFloat(), 'f', 2).replace(u'.', u',').rightJustified(14) << "\n";
    // The total is read from the dialog's field and not added up here, so the output shows what
    // the user would see.
    out << "Valor Total: " << componente<QLineEdit>(dialogo, "DBEdit1")->text() << "\n";
}

// Empty pieces are dropped and spaces trimmed: "12, 15,,20" gives 12, 15 and 20. A piece that is
// not a number becomes 0 and is then looked up like any other key.
QList<qlonglong> chaves(const QString& lista)
{
    QList<qlonglong> out;
    for (const QString& p : lista.split(u',', Qt::SkipEmptyParts)) out << p.trimmed().toLongLong();
    return out;
}

int cheque(host::CommandContext& ctx)
{
    const QString banco = host::option(ctx.args, QStringLiteral("--banco"));
    const QString acao = host::option(ctx.args, QStringLiteral("--acao"), QStringLiteral("lista"));
    // An action needs its name here and also a branch in the steps below; a name with no branch
    // would pass this check and do nothing but show the set.
    static const QStringList acoes = {"lista", "imprime", "verso", "copias", "relacao", "recibos", "exclui", "nominal"};
    if (banco.isEmpty() || !acoes.contains(acao)) {
        ctx.err << host::commandHelp(QStringLiteral("cheque"));
        return host::kExitUsage;
    }
    host::Session& s = ctx.session();
    // Called before any handler or hook is put in place and outside the try block below, so if it
    // throws, the command ends with nothing to restore.
    s.library();

    // The scope must stay a named local: the dialog asks its questions much later, and they have
    // to reach this Terminal until the command returns.
    platform::ui::ServiceScope mensagens(std::make_shared<Terminal>(
        ctx.out, host::option(ctx.args, QStringLiteral("--respostas")).split(u',', Qt::SkipEmptyParts)));
    platform::ui::ErrorHandler anterior = platform::ui::setErrorHandler(
        [&ctx](const std::exception& e) { ctx.out << "[Erro] " << QString::fromUtf8(e.what()) << "\n"; });
    // Whether the folder is the command's own is remembered, because only then may it be removed
    // at the end; a folder given with --pdf stays.
    QString pastaPdf = host::option(ctx.args, QStringLiteral("--pdf"));
    const bool pastaPropria = pastaPdf.isEmpty();
    if (pastaPropria) {
        QTemporaryDir d(QDir::temp().filePath(QStringLiteral("tesouraria-cheques-XXXXXX")));
        // Automatic removal is off because the object ends with this block, while the folder has
        // to receive the PDFs later and keep them after the command, as their paths are printed.
        d.setAutoRemove(false);
        pastaPdf = d.path();
    }
    QDir().mkpath(pastaPdf);
    int relatorios = 0;
    // The hook uses local variables by reference, so the previous hook has to be back in place
    // before this function returns.
    platform::report::OutputHook ganchoAnterior =
        platform::report::setOutputHook([&](platform::report::Report& r, const platform::report::OutputRequest& req) {
            // The running number keeps two reports with the same title apart. A second report
            // titled "Recibo de Cheque" is saved as "Recibo_de_Cheque-2.pdf".
            const QString nome = QStringLiteral("%1-%2.pdf").arg(r.title).arg(++relatorios).replace(u' ', u'_');
            const QString caminho = QDir(pastaPdf).filePath(nome);
            r.writePreparedPdf(caminho);
            ctx.out << "[Relatório] " << r.title << " ("
                    << (req.kind == platform::report::OutputRequest::Kind::Print ? "impressão" : "visualização")
                    << ", " << r.pageCount() << " página(s)): " << caminho << "\n";
        });

    int rc = 0;
    // One second of slack, since a file system may store times more coarsely than the clock. With
    // a start at 10:00:00.7 the limit is 09:59:59.7, so a file stamped 10:00:00 still counts as
    // written by this run.
    const QDateTime inicio = QDateTime::currentDateTime().addSecs(-1);
    // The steps follow the order of the form: bank, agency, account, numbering, then the button
    // that builds the set, then the action. Each lookup that fails returns early with rc set,
    // before any action is invoked.
    auto passos = [&](QWidget* dialogo) {
        auto* impressora = componente<platform::textprint::TextPrinter>(dialogo, "RDprint1");
        const QString destino = host::option(ctx.args, QStringLiteral("--impressora"));
        if (!destino.isEmpty()) impressora->setDestino(platform::textprint::Destino::deTexto(destino));
        // Stands in for the printer set-up window: it names the destination and returns true,
        // which accepts the set-up.
        impressora->setDialogoSetup([&ctx](platform::textprint::TextPrinter& p) {
            ctx.out << "[Impressora] " << p.destino().nome() << "\n";
            return true;
        });
        const bool grade = host::hasFlag(ctx.args, QStringLiteral("--grade"));
        // With the dialog as context, the connection ends when the dialog does. The printer and
        // the flag are captured by value because they are locals of this lambda, which may return
        // before the dialog is gone.
        QObject::connect(impressora, &platform::textprint::TextPrinter::enviado, dialogo, [&ctx, impressora, grade] {
            ctx.out << "[Enviado] " << impressora->destino().nome() << ": " << impressora->paginas().size()
                    << " página(s)\n";
            if (grade) ctx.out << impressora->grade();
        });

        // A bank, agency or account that the checks did not find: nothing
        // is done, and the exit code says so.
        auto encontrado = [&](const char* nome, const QString& oQue) {
            // The lookup is judged by its visible result: after the exit slot has run, a blank
            // description field means the code was not found.
            if (!componente<QLineEdit>(dialogo, nome)->text().trimmed().isEmpty()) return true;
            ctx.out << oQue << " não encontrad" << (oQue.startsWith(u'A') ? "a" : "o") << ": nada foi feito.\n";
            rc = host::kExitFailed;
            return false;
        };
        // Setting a value from code does not move the focus, so the field's exit slot has to be
        // called by hand for the lookup to run. The same pairing is used for the agency and the
        // account.
        componente<QSpinBox>(dialogo, "AdrockSpinEdit1")->setValue(banco.toInt());
        invoca(dialogo, "AdrockSpinEdit1Exit");
        if (!encontrado("Edit2", QStringLiteral("Banco ") + banco)) return;
        const QString agencia = host::option(ctx.args, QStringLiteral("--agencia"));
        const QString conta = host::option(ctx.args, QStringLiteral("--conta"));
        if (!agencia.isEmpty()) {
            componente<QLineEdit>(dialogo, "Edit1")->setText(agencia);
            invoca(dialogo, "Edit1Exit");
            if (!encontrado("Edit3", QString::fromUtf8("Agência ") + agencia)) return;
        }
        if (!conta.isEmpty()) {
            componente<QSpinBox>(dialogo, "AdrockSpinEdit2")->setValue(conta.toInt());
            invoca(dialogo, "AdrockSpinEdit2Exit");
            if (!encontrado("Edit4", QStringLiteral("Conta ") + conta)) return;
        }
        // An omitted limit leaves the number the dialog already holds. Both have to be set before
        // the next call, which builds the set.
        const QString inicial = host::option(ctx.args, QStringLiteral("--inicial"));
        const QString final_ = host::option(ctx.args, QStringLiteral("--final"));
        if (!inicial.isEmpty()) componente<QSpinBox>(dialogo, "AdrockSpinEdit3")->setValue(inicial.toInt());
        if (!final_.isEmpty()) componente<QSpinBox>(dialogo, "AdrockSpinEdit4")->setValue(final_.toInt());
        invoca(dialogo, "b_executaClick");
        // These values are read back from the dialog and not from the options, so defaults that
        // the bank brought in are shown too.
        ctx.out << "Banco: " << componente<QLineEdit>(dialogo, "Edit2")->text() << "  Agência: "
                << componente<QLineEdit>(dialogo, "Edit1")->text() << " " << componente<QLineEdit>(dialogo, "Edit3")->text()
                << "  Conta: " << componente<QSpinBox>(dialogo, "AdrockSpinEdit2")->value() << " "
                << componente<QLineEdit>(dialogo, "Edit4")->text() << "\n";
        ctx.out << "Numeração: " << componente<QSpinBox>(dialogo, "AdrockSpinEdit3")->value() << " a "
                << componente<QSpinBox>(dialogo, "AdrockSpinEdit4")->value() << "\n";
        mostraConjunto(ctx.out, dialogo);

        // The copy number, when the copies ask for it.
        const QString copia = host::option(ctx.args, QStringLiteral("--copia"), QStringLiteral("1"));
        // It has to exist before the action is invoked, as the window asking for the number blocks
        // the caller. For the actions that do not open that window it just polls until the steps
        // end.
        AoAbrir numero("F_Impressao_Cheque_Olvenza_Numero", [&](QWidget* d) {
            if (copia.compare(QLatin1String("cancela"), Qt::CaseInsensitive) == 0) {
                componente<QAbstractButton>(d, "B_Cancela")->click();
                return;
            }
            componente<QSpinBox>(d, "AdrockSpinEdit1")->setValue(copia.toInt());
            ctx.out << "[Cópia] primeiro número " << copia << "\n";
            componente<QAbstractButton>(d, "B_OK")->click();
        });
        auto* tabela = componente<platform::db::Query>(dialogo, "TB_Work_Cheque");
        auto* grid = componente<QTableView>(dialogo, "DBGrid1");
        // Puts both the query and the grid on the movement, counting rows so that the query's
        // position serves as the grid's row. With keys 10, 20 and 30, asking for 20 stops at linha
        // 1 and selects index (1, 0). This holds as long as the grid shows the query's rows in the
        // same order.
        auto posiciona = [&](qlonglong mov) {
            int linha = 0;
            for (tabela->first(); !tabela->eof(); tabela->next(), ++linha)
                if (tabela->fieldByName(QStringLiteral("sequencial_movimento_bancario")).asInteger() == mov) {
                    grid->setCurrentIndex(grid->model()->index(linha, 0));
                    return true;
                }
            ctx.out << "O movimento " << mov << " não está no conjunto de impressão.\n";
            return false;
        };
        const QList<qlonglong> movs = chaves(host::option(ctx.args, QStringLiteral("--movimentos")));

        if (acao == u"imprime") invoca(dialogo, "B_PrintClick");
        else if (acao == u"verso") invoca(dialogo, "b_versoClick");
        else if (acao == u"copias") invoca(dialogo, "SpeedButton1Click");
        else if (acao == u"relacao") invoca(dialogo, "b_relacaoClick");
        else if (acao == u"recibos") {
            // Rows are added to the grid's selection one by one, so several movements can go into
            // one set of receipts. A key that is not in the set is passed over without a message,
            // unlike in the two actions below.
            int linha = 0;
            for (tabela->first(); !tabela->eof(); tabela->next(), ++linha)
                if (movs.contains(tabela->fieldByName(QStringLiteral("sequencial_movimento_bancario")).asInteger()))
                    grid->selectionModel()->select(grid->model()->index(linha, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
            AoAbrir recibos("F_Relatorio_Recibo",
                            [](QWidget* d) { componente<QAbstractButton>(d, "B_Visualiza")->click(); });
            invoca(dialogo, "SpeedButton2Click");
        } else if (acao == u"exclui") {
            // Each key is searched from the first row again, because an exclusion may have shifted
            // the rows after it.
            for (qlonglong m : movs)
                if (posiciona(m)) invoca(dialogo, "b_excluiClick");
        } else if (acao == u"nominal") {
            const QString nominal = host::option(ctx.args, QStringLiteral("--nominal"));
            for (qlonglong m : movs) {
                if (!posiciona(m)) continue;
                // A new watcher is made for each movement, since one stops its timer after the
                // first window it handles.
                AoAbrir modifica("F_Impressao_Cheque_Modifica_Olvenza", [&](QWidget* d) {
                    auto* e = componente<QLineEdit>(d, "DBEdit2");
                    e->setText(nominal);
                    // Qt does not emit textEdited when the text is set from code, so it is emitted
                    // here for whatever listens to typing; without it the new name could stay in
                    // the field only.
                    emit e->textEdited(nominal);
                    componente<QAbstractButton>(d, "B_OK")->click();
                });
                invoca(dialogo, "b_modificaClick");
            }
        }
        if (acao != u"lista") mostraConjunto(ctx.out, dialogo);
        const QFileInfo copias(QDir(platform::textprint::pastaPrivada()).filePath(QStringLiteral("Cheque.txt")));
        // The copies file may be left from an earlier run; only one changed since the start of
        // this command is reported.
        if (copias.exists() && copias.lastModified() >= inicio) {
            ctx.out << "[Cópias] " << copias.filePath() << ": " << copias.size() << " bytes\n";
            if (grade) {
                QFile f(copias.filePath());
                // Carriage returns are dropped so that lines ending in CR LF show as plain lines
                // on the terminal.
                if (f.open(QIODevice::ReadOnly)) ctx.out << QString::fromLatin1(f.readAll()).remove(u'\r');
            }
        }
    };

    // Exceptions are stopped here because in modal mode the steps run from a timer inside the
    // dialog's event loop, and Qt does not support exceptions crossing it. An interrupted action
    // gets its own message, and both cases give exit code 1.
    auto executa = [&](QWidget* dialogo) {
        try {
            passos(dialogo);
        } catch (const platform::ui::SilentAbort&) {
            ctx.out << "Ação interrompida.\n";
            rc = 1;
        } catch (const std::exception& e) {
            ctx.out << "[Erro] " << QString::fromUtf8(e.what()) << "\n";
            rc = 1;
        }
    };
    try {
        auto exporta = s.library().fn<void(void*, unsigned char)>("ex_impressao_cheque_olvenza");
        if (host::hasFlag(ctx.args, QStringLiteral("--modal"))) {
            // The modal dialog runs its own loop: the steps run inside it and
            // then close it; the library frees it (and its work table).
            AoAbrir modal("F_Impressao_Cheque_Olvenza", [&](QWidget* d) {
                ctx.out << "Diálogo modal aberto.\n";
                executa(d);
            });
            // This call blocks until the dialog closes, so the watcher above must already be
            // running. The second argument is 1 for the modal form and 0 for the one that returns
            // with the window open.
            exporta(nullptr, 1);
            ctx.out << "Diálogo modal fechado.\n";
        } else {
            exporta(nullptr, 0);
            // The export returns nothing, so the open window is looked up by name. The guarded
            // pointer covers an action that destroys the dialog before the close below.
            QPointer<QWidget> dialogo = topLevel("F_Impressao_Cheque_Olvenza");
            if (!dialogo) throw std::runtime_error("o diálogo de cheques não abriu");
            executa(dialogo);
            if (dialogo) dialogo->close();
        }
    } catch (const std::exception& e) {
        ctx.out << "[Erro] " << QString::fromUtf8(e.what()) << "\n";
        rc = 1;
    }
    // Read straight from the database once the dialog part is over, so it shows what was really
    // stored; it also runs when the action failed.
    if (host::hasFlag(ctx.args, QStringLiteral("--cheques-gravados"))) {
        QSqlQuery q(s.database());
        q.exec(QStringLiteral("SELECT sequencial_movimento_bancario, documento, nominal FROM zelvo_fin.movimento_bancario "
                              "WHERE codigo_especie_movimento = 'CHE' ORDER BY sequencial_movimento_bancario"));
        ctx.out << "Cheques no banco de dados:\n";
        while (q.next())
            ctx.out << "  " << q.value(0).toString() << "  " << q.value(1).toString().rightJustified(8) << "  "
                    << q.value(2).toString() << "\n";
    }
    platform::report::setOutputHook(std::move(ganchoAnterior));
    platform::ui::setErrorHandler(std::move(anterior));
    // Removed only if this command made it and no report was written; otherwise the printed paths
    // would point to nothing.
    if (pastaPropria && QDir(pastaPdf).isEmpty()) QDir(pastaPdf).removeRecursively();
    return rc;
}

}  // namespace

TES_HOST_COMMAND("cheque",
                 "cheque --banco B [--agencia A --conta N] [--acao AÇÃO] [--impressora D] ...   "
                 "o diálogo de impressão de cheques (ações: lista, imprime, verso, copias, relacao, recibos, exclui, "
                 "nominal)",
                 cheque);
TES_HOST_HELP("cheque",
              "O diálogo de impressão de cheques, como um usuário: digita o banco (a conta\n"
                  "padrão segue, ou a agência e a conta dadas), mostra o conjunto de impressão\n"
                  "e executa uma ação.\n"
                  "  --banco B                 o código do banco\n"
                  "  --agencia A --conta N     a agência e a conta (sem elas, a padrão do banco)\n"
                  "  --inicial N --final N     a numeração dos cheques\n"
                  "  --acao A                  lista (padrão), imprime, verso, copias, relacao,\n"
                  "                            recibos, exclui, nominal\n"
                  "  --movimentos M,M          os movimentos de recibos, exclui e nominal\n"
                  "  --nominal TEXTO           o novo nominal (--acao nominal)\n"
                  "  --respostas S,N,...       as respostas das perguntas, na ordem\n"
                  "  --copia N                 o primeiro número das cópias (\"cancela\": cancela)\n"
                  "  --impressora D            arquivo:CAMINHO, dispositivo:CAMINHO ou fila:NOME\n"
                  "  --pdf PASTA               onde ficam os PDFs dos recibos e da relação\n"
                  "  --grade                   mostra a página enviada à impressora\n"
                  "  --modal                   abre o diálogo modal\n"
                  "  --cheques-gravados        lista, ao fim, os cheques do banco de dados\n"
                  "Exemplos:\n"
                  "  tesouraria-host --db demo-db cheque --banco 341\n"
                  "  tesouraria-host --db demo-db cheque --banco 341 --acao imprime --grade\n"
                  "Saída 1 quando o banco, a agência ou a conta não existem, ou uma mensagem\n"
                  "interrompeu a ação.\n");
