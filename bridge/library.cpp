/*
 * Runs the library's life cycle: ensureStarted builds the shared forms and the data module, dbSync
 * moves the library's database component onto the host's connection, and libExit tears them down.
 * One State object holds the started flag, the registered start-up forms, the tracked dialogs and
 * the two replaceable clocks. dbSync calls ensureStarted itself, and a new start can follow
 * libExit because the registrations stay in State. MostraFormulario shows a form modally or
 * modelessly, and tracks a modeless one so that libExit can delete it if it is still open.
 */
#include "bridge/library.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QHash>
#include <QSqlQuery>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bridge/datamodule.h"
#include "bridge/erro/erro.h"
#include "bridge/globais.h"
#include "bridge/pesquisa/pesquisa_global.h"
#include "bridge/pesquisa/pesquisa_report.h"
#include "bridge/pesquisa/pesquisa_sql.h"
#include "bridge/sessao.h"
#include "platform/ui/guard.h"
#include "server/server.h"
#include "platform/ui/messages.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;
TF_Erro* F_Erro = nullptr;

namespace bridge {

namespace {

// The global is cleared before the delete, so code that runs during the destructor finds null
// instead of a half-destroyed form. A null variable is fine, since deleting null does nothing.
template <class T>
void freeForm(T*& variable)
{
    T* form = variable;
    variable = nullptr;
    delete form;
}

// The QPointer turns null by itself when the form is destroyed elsewhere, so libExit never deletes
// it twice. Only the name's pointer is kept: the text must live as long as the entry, as a string
// literal does.
struct StartupForm {
    const char* variable;
    std::function<QWidget*()> factory;
    QPointer<QWidget> instance;
};

struct State {
    bool started = false;
    std::vector<StartupForm> forms;        // in creation order
    std::vector<QPointer<QWidget>> dialogs;
    std::function<QDateTime()> serverClock;
    std::function<QDateTime()> localClock;
};

// A function-local static is built on first use, so a registration made from another static
// initialiser finds it ready.
State& state()
{
    static State s;
    return s;
}


}  // namespace

QDateTime nowServer() { return state().serverClock ? state().serverClock() : DataHoraServidor(); }
QDateTime nowLocal() { return state().localClock ? state().localClock() : QDateTime::currentDateTime(); }

namespace {

// Text that is not a whole number, the empty string included, gives language 1; " 2 " gives 2.
int languageFrom(const QString& value)
{
    bool ok = false;
    int n = value.trimmed().toInt(&ok);
    return ok ? n : 1;
}

}  // namespace

// A name registered again keeps its place in the creation order and gets the new factory; an
// instance already built is left alone. Once the library has started, a new entry is not built
// until libExit and another ensureStarted.
void registerStartupForm(const char* variable, std::function<QWidget*()> factory)
{
    for (auto& f : state().forms)
        if (qstrcmp(f.variable, variable) == 0) {
            f.factory = std::move(factory);
            return;
        }
    state().forms.push_back({variable, std::move(factory), {}});
}

// Null for an unknown name, and also for a known one whose form is not built yet or is already
// gone.
QWidget* startupForm(const char* variable)
{
    for (auto& f : state().forms)
        if (qstrcmp(f.variable, variable) == 0) return f.instance;
    return nullptr;
}

void trackDialog(QWidget* dialog) { state().dialogs.emplace_back(dialog); }

bool started() { return state().started; }

void ensureStarted()
{
    State& s = state();
    if (s.started) return;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("A biblioteca precisa da aplicação do programa hospedeiro (QApplication) antes da primeira chamada.");
    // The library's own connects are prepared as the server's sessions are.
    server::installPreparer();
    // The search forms and the error dialog first, then the data module.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal();
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    if (!F_PesquisaGlobal5Report) F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report();
    if (!F_Erro) F_Erro = new TF_Erro();
    for (auto& f : s.forms)
        if (f.factory && !f.instance) f.instance = f.factory();
    if (!DataModule_Library) DataModule_Library = new TDataModule_Library();
    // Set last: if a constructor or a factory throws, the flag stays false and the next call
    // builds just what is still missing.
    s.started = true;
}

void dbSync(const platform::db::Handle* handle)
{
    ensureStarted();
    // From now on every error a library window lets through goes to the
    // error dialog.
    InstalaTratamentoErro(F_Erro);
    if (!handle) throw platform::db::DatabaseError("Database handle owned by a different session");
    // Read the host's parameters over a probe component first: a bad handle or
    // a failing read leaves the library's connection as it was.
    QString text;
    {
        platform::db::Database probe(QStringLiteral("tes_dbsync_probe"));
        probe.adoptHandle(*handle);
        LeParametrosSessao(text, probe.databaseName());
        probe.detach();
    }
    platform::db::Database* db = DataModule_Library->Database1;
    db->closeDataSets();
    db->close();
    db->adoptHandle(*handle);
    db->setParamsText(text);
    // LANGUAGE is looked up in the parameters set just above, so this step has to come after them.
    DataModule_Library->setActiveLanguage(languageFrom(db->param(QStringLiteral("LANGUAGE"))));
}

void libExit()
{
    State& s = state();
    // The handler refers to the error dialog, which goes below; the preparer
    // is code of this library, which the host may unload next.
    platform::ui::clearErrorHandler();
    platform::db::Database::setConnectionPreparer({});
    // Modeless dialogs first: their destruction may still use the database.
    for (auto& d : s.dialogs)
        if (d) delete d.data();
    s.dialogs.clear();
    // The entries keep their factories and lose just their instances, so a later ensureStarted can
    // build the forms again.
    for (auto& f : s.forms)
        if (f.instance) delete f.instance.data();
    freeForm(F_PesquisaGlobal);
    freeForm(F_PesquisaGlobal2);
    freeForm(F_PesquisaGlobal5);
    freeForm(F_Erro);
    // Left to the unload in the original; a widget must not outlive the code
    // that defines it.
    freeForm(F_PesquisaGlobal5Report);
    if (DataModule_Library) {
        TDataModule_Library* dm = DataModule_Library;
        DataModule_Library = nullptr;
        delete dm;
    }
    s.started = false;
}

void setServerClock(std::function<QDateTime()> clock) { state().serverClock = std::move(clock); }
void setLocalClock(std::function<QDateTime()> clock) { state().localClock = std::move(clock); }

}  // namespace bridge

void MostraFormulario(QWidget* form, bool modal)
{
    if (!form) return;
    if (!modal) {
        form->setAttribute(Qt::WA_DeleteOnClose, true);
        bridge::trackDialog(form);
        form->show();
        form->raise();
        form->activateWindow();
        return;
    }
    QPointer<QWidget> guard(form);
    const QDateTime server = bridge::nowServer();
    const QDateTime local = bridge::nowLocal();
    // Positive when the workstation is ahead. Both limits are inclusive: 10800 seconds still shows
    // the form, 10801 or -10801 gives the warning, and the form is deleted unseen.
    const qint64 diff = server.secsTo(local);
    if (diff < -kMaxClockSkewSeconds || diff > kMaxClockSkewSeconds) {
        platform::ui::warning(QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    } else if (auto* dialog = qobject_cast<QDialog*>(form)) {
        // Closing must not delete the dialog while exec is still running on it; the delete at the
        // end does that.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->exec();
    } else {
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->setWindowModality(Qt::ApplicationModal);
        // A plain QWidget has no exec, so a local loop holds the caller here until the form is
        // hidden, closed or destroyed.
        QEventLoop loop;
        struct Watcher : QObject {
            QEventLoop* loop;
            explicit Watcher(QEventLoop* l) : loop(l) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Hide || e->type() == QEvent::Close) loop->quit();
                // The event goes on to the form, so its own close handling still runs.
                return false;
            }
        } watcher(&loop);
        form->installEventFilter(&watcher);
        QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
        form->show();
        loop.exec();
        // The form may have been destroyed during the loop. The guard is null then, and neither
        // this line nor the final delete touches it.
        if (guard) form->removeEventFilter(&watcher);
    }
    if (guard) delete guard.data();
}
