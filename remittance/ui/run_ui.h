#pragma once
// A remittance run as the payment dialog starts it: the run talks to the user
// through the library's message service and report, reads the batch and the
// account's parameters from the dialog's queries, and leaves its counters on
// the password form.

#include <QPointer>
#include <QWidget>

#include "remittance/core/run.h"

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;

namespace remittance {

class DialogRunUi : public RunUi {
public:
    explicit DialogRunUi(QWidget* parent) : parent_(parent) {}
    void message(Kind kind, const QString& text) override;
    std::optional<QString> chooseOtherFile(const QString& path, const QString& defaultExtension) override;
    void showLogReport(const LogReport& report) override;

private:
    QPointer<QWidget> parent_;
    int reportShown_ = -1;   // inconsistencies of the report just shown; -1: none shown
};

// The name that follows a remittance file's name with the next free two-digit
// number of the day in the same folder ("PG191201.REM" after "PG191200.REM");
// empty when the name does not end in two digits or 99 is taken.
QString nextFreeFileName(const QString& path);

// A folder of the account register as a path to use: a relative one is the
// library's database's (server::registerFolder).
QString registerFolder(const QString& folder);

// Runs a writer for the batch selected in the dialog that owns the password
// form; only while that dialog is open.
void runWriter(Writer& writer, TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha);

// The user's side of a run's end: a stopped run has shown its message, so
// the user action stops silently, after the error dialog for the error the
// run met on the way, if any. Any other outcome returns.
void endRun(const Outcome& outcome);

}  // namespace remittance
