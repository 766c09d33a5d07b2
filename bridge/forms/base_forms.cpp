/*
 * Provides the base windows of the library and the sorting of a grid's query by a column. BaseForm
 * turns Qt events into hooks: an application-wide filter offers keys to FormKeyPress, while
 * showing, activating and closing run FormShow, FormActivate and FormClose, each through guarded.
 * The form classes build their toolbar first and then add buttons to it, and their closing buttons
 * end in closeForm. The detail dialog works on a borrowed query, and the mode letter stored by
 * openIn decides what activation and OK do.
 */
#include "bridge/forms/base_forms.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "bridge/forms/data_grid.h"
#include "bridge/forms/refresh.h"
#include "bridge/sessao.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/forms.h"
#include "platform/ui/guard.h"

using platform::ui::connectGuarded;
using platform::ui::guarded;

namespace bridge::forms {

namespace {

// The size is in pixels, not points, so the text keeps its proportion to the toolbar heights,
// which are fixed in pixels too.
QFont formFont() {
    QFont f(platform::report::resolveFamily(QStringLiteral("MS Sans Serif")));
    f.setPixelSize(11);
    return f;
}

// Walks from w up to its window, testing the window as well, and stops there, so a W in a parent
// window does not count. A null w gives false.
template <typename W>
bool isOrInside(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<W*>(p)) return true;
        if (p->isWindow()) break;
    }
    return false;
}

}  // namespace

BaseForm::BaseForm(QWidget* parent) : QDialog(parent) {
    // Qt's own texts (Yes, No, the file and print dialogs) in the language
    // of the library's windows, whatever the host loaded.
    platform::ui::installQtTranslations();
    setFont(formFont());
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    lay->addWidget(client_, 1);
    // The form sees the keys of its controls before they do.
    qApp->installEventFilter(this);
}

int BaseForm::exec() {
    // Scoped to the whole modal loop: the object is destroyed only after QDialog::exec has
    // returned.
    platform::ui::NormalCursor pointer;
    return QDialog::exec();
}

BaseForm::~BaseForm() {
    // A form may be destroyed after the application object is gone, hence the test.
    if (qApp) qApp->removeEventFilter(this);
}

// Has to run before the first addToolButton, which puts its button into ToolBar1 when there is
// one. The colour goes to both the Window and Button roles so that the bar and its buttons match.
void BaseForm::buildToolBar(const QColor& color, int topHeight) {
    Panel_ToolBar = new QFrame(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setFixedHeight(37);
    Panel_ToolBar->setFrameShape(QFrame::NoFrame);
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette pal = Panel_ToolBar->palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Button, color);
    Panel_ToolBar->setPalette(pal);
    auto* v = new QVBoxLayout(Panel_ToolBar);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    Panel_TopToolBar = new QFrame(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(topHeight);
    Panel_TopToolBar->setAutoFillBackground(true);
    Panel_TopToolBar->setPalette(pal);
    ToolBar1 = new QToolBar(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(30);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setAutoFillBackground(true);
    ToolBar1->setPalette(pal);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(3);
    v->addWidget(Panel_TopToolBar);
    v->addWidget(ToolBar1);
    v->addStretch();
    v->addWidget(Bevel_Panel);
    // The constructor made the layout a QVBoxLayout, which the cast relies on. Index 0 puts the
    // bar above the client area already in it.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, Panel_ToolBar);
}

QToolButton* BaseForm::addToolButton(const QString& name, const QString& caption, const QString& hint) {
    auto* b = new QToolButton(ToolBar1 ? static_cast<QWidget*>(ToolBar1) : this);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFixedHeight(26);
    // Speed buttons never take the focus, so the edit in use keeps it.
    b->setFocusPolicy(Qt::NoFocus);
    QFont f = font();
    f.setBold(true);
    b->setFont(f);
    // Navy while it can be used; a disabled button looks disabled.
    QPalette p = b->palette();
    p.setColor(QPalette::Active, QPalette::ButtonText, QColor(0, 0, 128));
    p.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(0, 0, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 150));
    b->setPalette(p);
    // Without a toolbar the button stays a child of the form outside its layout, and the caller
    // has to place it.
    if (ToolBar1) ToolBar1->addWidget(b);
    return b;
}

void BaseForm::setClientSize(int w, int h) { resize(w, h); }

void BaseForm::closeForm() {
    // closing_ is true while FormClose runs. A FormClose that ends in closeForm, as
    // TF_Detail_Grid's does through B_CancelaClick, returns here instead of starting a second
    // close.
    if (closing_) return;
    close();
}

// Makes Enter act like Tab. True means the key was used and eventFilter must swallow it; false
// lets the control have it. The order of the tests matters: a DBGrid is dealt with first, then the
// exceptions named in keepers, and only what is left moves the focus.
bool BaseForm::handleEnter(QKeyEvent* e, unsigned keepers) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    QWidget* w = QApplication::focusWidget();
    // The focus may be nowhere or in another window, and then Enter is not this form's business.
    if (!w || w->window() != this) return false;
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        if (auto* grid = qobject_cast<DBGrid*>(p)) {
            // The selected column moves one to the right, from the last back
            // to the first; the grid still gets the key.
            const int n = grid->columnCountInUse();
            if (n > 0) {
                const int idx = grid->selectedIndex();
                // With 6 columns, index 2 goes to 3 and index 5 goes back to 0.
                grid->setSelectedIndex(idx < n - 1 ? idx + 1 : 0);
            }
            return false;
        }
    }
    // With KeepMemo, Enter inside a text edit still starts a new line; without it, the focus
    // leaves the memo.
    if ((keepers & KeepMemo) && (isOrInside<QPlainTextEdit>(w) || isOrInside<QTextEdit>(w))) return false;
    if ((keepers & KeepGridSite) && isOrInside<CxGridView>(w)) return false;
    focusNextChild();
    return true;
}

// The filter sits on the application, so each live form sees the events of all widgets; the window
// test below limits it to its own. Returning true ends the key here, before the control gets it.
bool BaseForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && keyPreview_ && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // A key travels up from the focused control; look at it once, where it starts.
        QWidget* focus = QApplication::focusWidget();
        // Qt offers an unaccepted key to each parent in turn and the filter sees every step;
        // without this test FormKeyPress would run once per level. When nothing has the focus, the
        // form itself counts as the start.
        if (w->window() == this && (w == focus || (!focus && w == this))) {
            bool swallow = false;
            guarded([&] { swallow = FormKeyPress(static_cast<QKeyEvent*>(event)); });
            if (swallow) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BaseForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, such as a restore after minimising. They are
    // left out, so FormShow runs only when the program shows the form.
    if (!e->spontaneous()) guarded([&] { FormShow(); });
}

void BaseForm::closeEvent(QCloseEvent* e) {
    // The flag covers just the FormClose call, so that closeForm and a nested close event can tell
    // that closing is under way. The base's closeEvent still runs in either case.
    if (!closing_) {
        closing_ = true;
        guarded([&] { FormClose(); });
        closing_ = false;
    }
    QDialog::closeEvent(e);
}

void BaseForm::keyPressEvent(QKeyEvent* e) {
    // Esc closes only through the forms' own Esc items.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool BaseForm::event(QEvent* e) {
    // This comes with every activation of the window, not once per show, so a FormActivate must
    // expect to run again when the user returns to the form.
    if (e->type() == QEvent::WindowActivate) guarded([&] { FormActivate(); });
    return QDialog::event(e);
}

}  // namespace bridge::forms

using bridge::forms::BaseForm;

namespace {

// B_Sair, the pop-up menu and its Esc item of the two single-form bases.
template <typename Form>
void buildSairMenu(Form* f, const QString& hint, const QString& itemCaption, bool glyphAbove) {
    f->B_Sair = f->addToolButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), hint);
    if (glyphAbove) f->B_Sair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connectGuarded(f->B_Sair, &QToolButton::clicked, f, [f] { f->B_SairClick(); });
    f->PopupMenu3 = new QMenu(f);
    f->PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    f->Sair1 = f->PopupMenu3->addAction(itemCaption);
    f->Sair1->setObjectName(QStringLiteral("Sair1"));
    f->Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    f->Sair1->setShortcutContext(Qt::WindowShortcut);
    // The action is added to the form as well as to the menu; a window shortcut would not fire
    // from a pop-up menu that is not open.
    f->addAction(f->Sair1);
    connectGuarded(f->Sair1, &QAction::triggered, f, [f] { f->Sair1Click(); });
    f->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(f, &QWidget::customContextMenuRequested, f,
                     [f](const QPoint& p) { f->PopupMenu3->popup(f->mapToGlobal(p)); });
}

// Runs at the end of a base constructor, before the derived constructor's body. Events handled
// here therefore meet a half-built form, and the overrides of the derived class are not in effect
// yet.
void singleFormCreate() {
    platform::ui::processPendingEvents();
    FormularioCriado = true;
}

}  // namespace

// ---------------------------------------------------------------- TF_Global_Form

TF_Global_Form::TF_Global_Form(QWidget* parent) : BaseForm(parent) {
    buildToolBar(Qt::white, 5);
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setClientSize(400, 212);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    setPalette(p);
}

void TF_Global_Form::B_SairClick() { closeForm(); }

// ---------------------------------------------------------------- TF_Single_Form

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent) {
    setKeyPreview(true);
    // Set before the first show, since setWindowFlags hides a window that is already visible.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    buildSairMenu(this, QStringLiteral("Cerra la pantalla"), QStringLiteral("&Salir"), false);
    singleFormCreate();
}

// Empties what FormShow wrote, so the name does not outlive the form.
TF_Single_Form::~TF_Single_Form() { FormularioAtivo.clear(); }

void TF_Single_Form::B_SairClick() { closeForm(); }

// click() does nothing on a disabled button, so disabling B_Sair turns off the Esc shortcut too.
void TF_Single_Form::Sair1Click() { B_Sair->click(); }

// The name is read at show time, which lets a derived constructor set it after this base has been
// built.
void TF_Single_Form::FormShow() { FormularioAtivo = objectName(); }

// No exceptions here: Enter leaves even a memo, unlike in TF_Single_Form5.
bool TF_Single_Form::FormKeyPress(QKeyEvent* e) { return handleEnter(e, bridge::forms::KeepNone); }

// ---------------------------------------------------------------- TF_Global_Form5

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : BaseForm(parent) {
    buildToolBar(Qt::white, 5);
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setClientSize(398, 210);
    Panel_Separator_1 = new QFrame(ToolBar1);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedWidth(1);
    Panel_Separator_1->setAutoFillBackground(true);
    QPalette sp = Panel_Separator_1->palette();
    sp.setColor(QPalette::Window, Qt::white);
    Panel_Separator_1->setPalette(sp);
    ToolBar1->addWidget(Panel_Separator_1);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
}

// ---------------------------------------------------------------- TF_Single_Form5

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setKeyPreview(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QPalette p = palette();
    // The parent constructor has just set this role to white; black has to come after it to win.
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    buildSairMenu(this, QStringLiteral("Fechar a tela"), QStringLiteral("&Sair"), true);
    singleFormCreate();
}

TF_Single_Form5::~TF_Single_Form5() { FormularioAtivo.clear(); }

void TF_Single_Form5::B_SairClick() { closeForm(); }

void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

void TF_Single_Form5::FormShow() { FormularioAtivo = objectName(); }

bool TF_Single_Form5::FormKeyPress(QKeyEvent* e) {
    // Enter stays with memos and with whatever lies inside a CxGridView; elsewhere it moves the
    // focus on.
    return handleEnter(e, bridge::forms::KeepMemo | bridge::forms::KeepGridSite);
}

// ---------------------------------------------------------------- TFilter

TFilter::TFilter(QWidget* parent) : BaseForm(parent) {
    buildToolBar(Qt::white, 5);
    setWindowTitle(QStringLiteral("Filter"));
    setKeyPreview(true);
    B_OK = addToolButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
}

// Both buttons only close. Nothing here records which one was pressed, so a descendant that needs
// to know must keep that itself.
void TFilter::B_OKClick() { closeForm(); }
void TFilter::B_CancelaClick() { closeForm(); }
bool TFilter::FormKeyPress(QKeyEvent* e) { return handleEnter(e, bridge::forms::KeepMemo); }

// ---------------------------------------------------------------- TF_Print_Form

TF_Print_Form::TF_Print_Form(QWidget* parent) : BaseForm(parent) {
    buildToolBar(Qt::white, 5);
    setWindowTitle(QStringLiteral("Relatorio"));
    setKeyPreview(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    B_Visualiza = addToolButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                QStringLiteral("Exibe o relatório no vídeo"));
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                              QStringLiteral("Imprime o relatório"));
    ToolButton7 = ToolBar1->addSeparator();
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fecha a tela"));
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });

    // The menu's items carry shortcuts but no handlers of the base.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Visualiza1 = PopupMenu1->addAction(QStringLiteral("&Visualiza"));
    Visualiza1->setObjectName(QStringLiteral("Visualiza1"));
    Visualiza1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    Imprime1 = PopupMenu1->addAction(QStringLiteral("&Imprime"));
    Imprime1->setObjectName(QStringLiteral("Imprime1"));
    Imprime1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = PopupMenu1->addAction(QStringLiteral("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    // Adding the actions to the form makes their shortcuts work while the menu is closed.
    for (QAction* a : {Visualiza1, Imprime1, Sair1}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    // FormCreate: the buttons run the descendant's handlers through the guard.
    platform::ui::processPendingEvents();
    // A click goes through ExecutaVisualizaFilho and runGuarded to this function object. It is
    // read at each click, not when connecting, so a handler assigned later takes effect.
    EventoVisualizaFilho = [this](QObject* s) { B_VisualizaClick(s); };
    EventoImprimeFilho = [this](QObject* s) { B_ImprimeClick(s); };
    connectGuarded(B_Visualiza, &QToolButton::clicked, this, [this] { ExecutaVisualizaFilho(B_Visualiza); });
    connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { ExecutaImprimeFilho(B_Imprime); });
    BotaoClicado = false;
}

void TF_Print_Form::B_VisualizaClick(QObject*) {}
void TF_Print_Form::B_ImprimeClick(QObject*) {}

void TF_Print_Form::B_ConfiguraClick() {
    auto c = platform::ui::choosePrinter({}, true, 1, 9999, this);
    // An empty result leaves the earlier choice in place.
    if (c) printerChoice = c;
}

void TF_Print_Form::B_SairClick() { closeForm(); }

void TF_Print_Form::FormShow() {
    // Both buttons hang on the same "print" right for this form's object name, asked again at each
    // show. The name must be set by then.
    B_Imprime->setEnabled(TemPermissao(QStringLiteral("print"), objectName()));
    B_Visualiza->setEnabled(TemPermissao(QStringLiteral("print"), objectName()));
}

bool TF_Print_Form::FormKeyPress(QKeyEvent* e) { return handleEnter(e, bridge::forms::KeepNone); }

// Lets one handler run at a time. Preview and print share BotaoClicado, so a click on either while
// the other's handler is still running, for instance while it processes events, is turned away.
void TF_Print_Form::runGuarded(const std::function<void(QObject*)>& handler, QObject* sender) {
    platform::ui::clearActiveControl(this);
    // This stands outside the try on purpose: leaving here must not reset the flag, which belongs
    // to the run in progress.
    if (BotaoClicado) platform::ui::abortSilently();
    BotaoClicado = true;
    try {
        // Calling an empty std::function would throw, so a form without a handler simply does
        // nothing.
        if (handler) handler(sender);
    } catch (...) {
        // The flag is cleared before the exception goes on to the guard around the click;
        // otherwise both buttons would stay dead for the life of the form.
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}

void TF_Print_Form::ExecutaVisualizaFilho(QObject* sender) { runGuarded(EventoVisualizaFilho, sender); }
void TF_Print_Form::ExecutaImprimeFilho(QObject* sender) { runGuarded(EventoImprimeFilho, sender); }

// ---------------------------------------------------------------- TF_Detail_Grid

TF_Detail_Grid::TF_Detail_Grid(QWidget* parent) : BaseForm(parent) {
    buildToolBar(bridge::forms::kDetailGridBlue, 2);
    setWindowTitle(QStringLiteral("Inserir o nome"));
    setKeyPreview(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    B_OK = addToolButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
}

// Mode and table must be stored before exec, because FormActivate reads them once the modal loop
// shows the window. The table is borrowed: the dialog edits it but does not delete it.
int TF_Detail_Grid::openIn(QChar mode, platform::db::Query* table) {
    operation = mode;
    MainTable = table;
    return exec();
}

int TF_Detail_Grid::NovoRegistro(platform::db::Query* t) { return openIn(QLatin1Char('N'), t); }
int TF_Detail_Grid::AlteraRegistro(platform::db::Query* t) { return openIn(QLatin1Char('A'), t); }
int TF_Detail_Grid::ConsultaRegistro(platform::db::Query* t) { return openIn(QLatin1Char('C'), t); }

void TF_Detail_Grid::FormActivate() {
    // Until OK is pressed, closing counts as a cancel; FormClose reads this flag.
    press_ok = false;
    if (!MainTable) {
        // A programming error closes this dialog only; the host goes on.
        platform::ui::error(QStringLiteral("Procedimento inválido de ativação do formulário."), {}, this);
        // Closing waits for the next turn of the event loop, so the window is not closed from
        // inside its own activation.
        QTimer::singleShot(0, this, [this] { closeForm(); });
        return;
    }
    if (operation == QLatin1Char('A')) {
        // Mode 'A' edits the current record, 'N' below starts a new one, and 'C' only looks, with
        // the inputs disabled.
        MainTable->edit();
        if (FirstTabField) FirstTabField->setFocus();
    } else if (operation == QLatin1Char('C')) {
        // Every control that can take the focus with a tab stop, at any depth.
        for (;;) {
            QWidget* found = nullptr;
            // The search starts again from the form after each hit. A disabled control fails
            // isEnabled on the next pass, as do children of a disabled container, so the outer
            // loop runs out of candidates and ends.
            for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
                // The focus chain can hold widgets of other windows, and B_OK must stay usable as
                // the way out.
                if (w->window() != this || w == B_OK) continue;
                if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
                    found = w;
                    break;
                }
            }
            if (!found) break;
            ObjectField = found;
            found->setEnabled(false);
        }
        // B_OK may have been disabled along with a container, so it is switched on again
        // explicitly.
        B_OK->setEnabled(true);
    } else if (operation == QLatin1Char('N')) {
        MainTable->insert();
        if (FirstTabField) FirstTabField->setFocus();
    }
}

void TF_Detail_Grid::B_OKClick() {
    // Tells FormClose not to cancel, since closeForm below leads there.
    press_ok = true;
    if (operation == QLatin1Char('A')) {
        if (!MainTable) return;
        MainTable->post();
        bridge::forms::refreshDataSet(*MainTable);
        closeForm();
    } else if (operation == QLatin1Char('N')) {
        if (!MainTable) return;
        MainTable->post();
        bridge::forms::refreshDataSet(*MainTable);
        // Mode 'N' stays open: the record is posted, the data set refreshed while no edit is
        // pending, and the next blank record started, so that several can be entered in a row.
        // Cancel drops the last one and closes.
        MainTable->insert();
        if (FirstTabField) FirstTabField->setFocus();
    } else if (operation == QLatin1Char('C')) {
        closeForm();
    }
}

void TF_Detail_Grid::B_CancelaClick() {
    if (MainTable) MainTable->cancel();
    closeForm();
}

void TF_Detail_Grid::FormClose() {
    // Catches closing by the title bar. After a click on Cancel this runs B_CancelaClick a second
    // time: cancel() is called again with nothing pending, and closeForm returns at once because
    // closing_ is set.
    if (!press_ok) B_CancelaClick();
}

bool TF_Detail_Grid::FormKeyPress(QKeyEvent* e) { return handleEnter(e, bridge::forms::KeepMemo); }

// ---------------------------------------------------------------- OrdenaPorColuna

namespace bridge::forms {

// Splits at any of the three line endings. CRLF is replaced first, or it would count as two
// breaks. One empty last line is dropped, the one left by a final line end: "a\r\nb\n" gives a and
// b, while an empty text gives an empty list.
QStringList textLines(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace('\r', '\n');
    QStringList lines = t.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The last line gets its CRLF too, which is what textLines takes off again, so going there and
// back keeps the lines.
QString linesText(const QStringList& lines) {
    QString t;
    for (const QString& l : lines) t += l + QStringLiteral("\r\n");
    return t;
}

// Inner quotes are doubled, so that the name cannot end the quoted part early: a"b becomes "a""b".
QString quoteIdentifier(const QString& name) {
    QString n = name;
    n.replace('"', QStringLiteral("\"\""));
    return '"' + n + '"';
}

// The first sort wraps the statement as a subquery, whatever ORDER BY it may carry itself, and
// adds the marker. Later sorts cut at the marker and write a new ORDER BY, so the wrappers do not
// nest. SELECT A FROM T sorted by A becomes SELECT * FROM (SELECT A FROM T, then ) X, the marker
// and ORDER BY "A"; sorting by B next changes only the last line.
QStringList sqlOrdenadaPorColuna(const QStringList& sqlLines, const QString& fieldName) {
    static const QString comment = QStringLiteral("/* Clausula ORDER BY */");
    QString text = linesText(sqlLines);
    const int at = text.indexOf(comment);
    if (at >= 0) text = text.left(at);
    else text = QStringLiteral("SELECT * FROM (") + text + QStringLiteral(") X");
    QStringList lines = textLines(text);
    lines << comment << QStringLiteral("ORDER BY ") + quoteIdentifier(fieldName);
    return lines;
}

}  // namespace bridge::forms

void OrdenaPorColuna(bridge::forms::QueryGrid* Grid, int Column) {
    if (!Grid) return;
    platform::ui::WaitCursor wait;
    platform::db::Query* q = Grid->query();
    // Grid columns and query fields may be in a different order, so the column is mapped first; a
    // negative result means that it shows no field.
    const int field = Grid->queryModel()->fieldOf(Column);
    // Only a field of the query's own result is ever put into the SQL text.
    if (!q || field < 0) return;
    // The name is copied out before setSqlLines replaces the statement it came from.
    const QString name = q->fieldNames().at(field);
    q->setSqlLines(bridge::forms::sqlOrdenadaPorColuna(q->sqlLines(), name));
    q->open();
}
