#pragma once
// The library's error dialog. Once the session is handed over it handles
// every error that leaves a handler of a library window: the server's user
// text for the error is shown and the error's own message is kept as
// technical detail the user can copy; an error of the on-line accounting
// ("CTB_ONLINE") records, lists and clears the session's accounting
// inconsistencies instead.

#include <QDialog>
#include <QString>
#include <exception>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Image2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;
    QString sMensagemTecnica;

    // The error handler: returns when the dialog (or the listing) is closed.
    void Translate(QObject* Sender, const std::exception& E);
    void Translate(const std::exception& E) { Translate(nullptr, E); }

    // The clipboard text of the technical information.
    QString textoInformacoesTecnicas() const;

public slots:
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

private:
    void mostraMensagem(const QString& message);
    void caminhoContabil(const QString& message);
};

// The server routines the dialog calls; replaceable for tests.
struct ErroServidor {
    // The user text for an error message (null or empty when there is none).
    std::function<QString(const QString&)> mensagemErro;
    // Records the session's accounting inconsistencies into the listing table.
    std::function<void()> gravaInconsistencia;
    // Clears them, the listing table included.
    std::function<void()> zeraInconsistencia;
};
ErroServidor& erroServidor();

// Makes the dialog the handler of every error a library window lets through
// (DBSync calls it; LibExit clears the handler before the dialog goes).
void InstalaTratamentoErro(TF_Erro* dialog);
