#pragma once
// The base classes most windows and reports of the library derive from: a
// white tool-bar strip across the top, keyboard handling (Enter moves to the
// next field, Esc closes where the class says so), guarded preview and print
// buttons, a record dialog with new, alter and consult modes.
//
// Handlers are virtual methods with the names the forms use; a descendant
// overrides one to replace the base handler and calls the base one where it
// wants it. Every handler runs inside the library's guard.
//
// Descendants place their controls in clientArea() (the part of the form
// below the tool bar) and their tool-bar buttons on ToolBar1.

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

#include "platform/db/query.h"
#include "platform/ui/messages.h"

class QFrame;
class QMenu;
class QAction;
class QToolBar;
class QToolButton;
class QWidget;
class QKeyEvent;

namespace bridge::forms {
class QueryGrid;
struct GridColumn;
}

namespace bridge::forms {

// Light blue of the record dialog's strip (colour value 16752029).
inline const QColor kDetailGridBlue{157, 157, 255};

// Which active controls keep the Enter key (the form leaves it to them).
enum EnterKeeper : unsigned { KeepNone = 0, KeepMemo = 1, KeepGridSite = 2 };

// The common window of every base form: the tool-bar strip, the client area
// and the form's view of keys before its controls ("key preview").
class BaseForm : public QDialog {
    Q_OBJECT
public:
    explicit BaseForm(QWidget* parent = nullptr);
    // A modal form shown during long work has the normal pointer.
    int exec() override;
    ~BaseForm() override;

    QWidget* clientArea() const { return client_; }

    // The strip's parts (null when the class has none).
    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    QToolBar* ToolBar1 = nullptr;

    // A flat tool-bar button in the strip's bold navy font.
    QToolButton* addToolButton(const QString& name, const QString& caption, const QString& hint = {});

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    // Closes the form; a close asked for while the form is closing is ignored.
    void closeForm();

protected:
    // Builds the tool-bar strip: its colour and the height of its top panel.
    void buildToolBar(const QColor& color = Qt::white, int topHeight = 5);
    void setClientSize(int w, int h);

    // The Enter key step of the forms that have one; true when the key was
    // swallowed. `keepers` says which controls keep the key.
    bool handleEnter(QKeyEvent* e, unsigned keepers);

    // Handlers (run inside the guard).
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormClose() {}
    // Keys before the controls see them (only with key preview); true to swallow.
    virtual bool FormKeyPress(QKeyEvent* e) { (void)e; return false; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    QWidget* client_ = nullptr;
    bool keyPreview_ = false;
    bool closing_ = false;
};

}  // namespace bridge::forms

// ---------------------------------------------------------------- the bases

// The strip only; caption "<Inserir um Título>"; no key handling.
class TF_Global_Form : public bridge::forms::BaseForm {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* parent = nullptr);
public slots:
    virtual void B_SairClick();
};

// Enter moves on (from every control), Esc clicks B_Sair.
class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* parent = nullptr);
    ~TF_Single_Form() override;

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

public slots:
    void B_SairClick() override;
    virtual void Sair1Click();

protected:
    void FormShow() override;
    bool FormKeyPress(QKeyEvent* e) override;
};

// A layout base: the strip with a one-pixel separator; no handlers.
class TF_Global_Form5 : public bridge::forms::BaseForm {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    QFrame* Panel_Separator_1 = nullptr;
};

// As TF_Single_Form; Enter stays in memos and in the pack grid's cells.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

public slots:
    virtual void B_SairClick();
    virtual void Sair1Click();

protected:
    void FormShow() override;
    bool FormKeyPress(QKeyEvent* e) override;
};

// OK and Cancela, both simply close (a modal show then gives the cancel
// result; a descendant that needs another result sets it itself).
class TFilter : public bridge::forms::BaseForm {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
public slots:
    virtual void B_OKClick();
    virtual void B_CancelaClick();
protected:
    bool FormKeyPress(QKeyEvent* e) override;
};

// Preview and print buttons whose handlers never run twice at once: a click
// that arrives while one of them runs is dropped silently.
class TF_Print_Form : public bridge::forms::BaseForm {
    Q_OBJECT
public:
    explicit TF_Print_Form(QWidget* parent = nullptr);

    QToolButton* B_Visualiza = nullptr;
    QToolButton* B_Imprime = nullptr;
    QAction* ToolButton7 = nullptr;   // divider
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Visualiza1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Sair1 = nullptr;

    // The printer chosen by the last B_ConfiguraClick (the printer dialog).
    std::optional<platform::ui::PrinterChoice> printerChoice;

    bool botaoClicado() const { return BotaoClicado; }

public slots:
    // The descendant's own handlers (empty in the base).
    virtual void B_VisualizaClick(QObject* sender);
    virtual void B_ImprimeClick(QObject* sender);
    virtual void B_ConfiguraClick();
    virtual void B_SairClick();

protected:
    void FormShow() override;
    bool FormKeyPress(QKeyEvent* e) override;

    // What the buttons run: the guarded calls of the two handlers.
    void ExecutaVisualizaFilho(QObject* sender);
    void ExecutaImprimeFilho(QObject* sender);
    std::function<void(QObject*)> EventoVisualizaFilho;
    std::function<void(QObject*)> EventoImprimeFilho;

private:
    void runGuarded(const std::function<void(QObject*)>& handler, QObject* sender);
    bool BotaoClicado = false;
};

// A record dialog over a data set: new ('N'), alter ('A') or consult ('C'),
// opened only through NovoRegistro, AlteraRegistro or ConsultaRegistro.
class TF_Detail_Grid : public bridge::forms::BaseForm {
    Q_OBJECT
public:
    explicit TF_Detail_Grid(QWidget* parent = nullptr);

    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;

    QChar operation;                      // 'N', 'A' or 'C'
    QPointer<QWidget> FirstTabField;      // set by every descendant

    int NovoRegistro(platform::db::Query* CurrentTable);
    int AlteraRegistro(platform::db::Query* CurrentTable);
    int ConsultaRegistro(platform::db::Query* CurrentTable);

    platform::db::Query* mainTable() const { return MainTable; }
    bool pressOk() const { return press_ok; }

public slots:
    virtual void B_OKClick();
    virtual void B_CancelaClick();

protected:
    void FormActivate() override;
    void FormClose() override;
    bool FormKeyPress(QKeyEvent* e) override;

private:
    int openIn(QChar mode, platform::db::Query* table);
    QPointer<platform::db::Query> MainTable;
    QPointer<QWidget> ObjectField;
    bool press_ok = false;
};

// Sorts the query behind a data grid by the clicked column: the text from the
// ordering comment on is replaced (or, the first time, the statement is
// wrapped once), and the query is opened again, always ascending. A column
// without a field of the query changes nothing.
void OrdenaPorColuna(bridge::forms::QueryGrid* Grid, int Column);

namespace bridge::forms {
// The SQL lines OrdenaPorColuna gives for a statement and a field name.
QStringList sqlOrdenadaPorColuna(const QStringList& sqlLines, const QString& fieldName);
// A field name in double quotes, an inner double quote doubled.
QString quoteIdentifier(const QString& name);
// The lines of a text as a string list reads them (CR LF, LF or CR; a final
// line end makes no empty line).
QStringList textLines(const QString& text);
// The text of lines as a string list gives it: every line ended by CR LF.
QString linesText(const QStringList& lines);
}  // namespace bridge::forms
