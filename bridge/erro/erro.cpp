/*
 * Shows an error that escaped a window's handler in a frameless modal dialog, or takes the
 * accounting path when its text carries the CTB_ONLINE mark. The installed handler hands the
 * exception to Translate, which chooses the path from the message alone. Both paths call the
 * server through one shared table of replaceable functions. The dialog's memo holds the text meant
 * for the user, while the raw message stays in a member for the clipboard.
 */
#include "bridge/erro/erro.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <memory>
#include <stdexcept>

#include "bridge/erro/inconsistencia.h"
#include "platform/db/query.h"
#include "server/server.h"
#include "platform/ui/guard.h"

using platform::ui::connectGuarded;

namespace {

// Looked for anywhere in the message, with case respected.
const QString kContabil = QStringLiteral("CTB_ONLINE");

QPixmap background(QSize size) {
    QPixmap p(size);
    QPainter g(&p);
    QLinearGradient lg(0, 0, 0, size.height());
    lg.setColorAt(0, QColor(255, 255, 255));
    lg.setColorAt(1, QColor(222, 230, 245));
    g.fillRect(p.rect(), lg);
    g.setPen(QColor(0, 0, 128));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so it is
    // shrunk by one: 479 by 208 becomes 478 by 207, and the right and bottom edges stay visible.
    g.drawRect(p.rect().adjusted(0, 0, -1, -1));
    return p;
}

}  // namespace

// Looks the component up on each call instead of keeping a pointer, and throws when none is
// registered under that name.
QSqlDatabase sessionConnection() {
    platform::db::Database* db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    if (!db) throw platform::db::DatabaseError("Database \"Data_Base\" not found");
    return db->connection();
}

// Built on first use and returned by reference, so a function replaced by a caller stays replaced
// for the rest of the process. The defaults look for the database only when they are called, so
// the table can be built before there is a connection.
ErroServidor& erroServidor() {
    static ErroServidor s = [] {
        ErroServidor d;
        d.mensagemErro = [](const QString& message) {
            platform::db::Query q;
            q.setSql(QStringLiteral("select mensagem_erro(:mensagem) mensagem from dual"));
            // Bound as a parameter, so quotes inside an error message cannot break the statement.
            q.paramByName(QStringLiteral("mensagem")).setString(message);
            q.open();
            return q.eof() ? QString() : q.fieldByName(QStringLiteral("mensagem")).asString();
        };
        d.gravaInconsistencia = [] { server::gravaInconsistencia(sessionConnection()); };
        d.zeraInconsistencia = [] {
            server::zeraInconsistencia(sessionConnection());
            // Runs only if the call above did not throw.
            platform::db::exec(QStringLiteral("delete from inconsistencia_contabilizacao"));
        };
        return d;
    }();
    return s;
}

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setFixedSize(479, 208);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // Created first so that it lies behind the other children, which stack in order of creation.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setPixmap(background(QSize(479, 208)));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(14, 12, 32, 32);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(58, 12, 405, 148);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette mp = Memo1->palette();
    mp.setColor(QPalette::Text, QColor(0, 0, 128));
    // The transparent base and the unfilled viewport are both needed for the gradient behind the
    // memo to show through.
    mp.setColor(QPalette::Base, Qt::transparent);
    Memo1->setPalette(mp);
    Memo1->viewport()->setAutoFillBackground(false);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont bf = SpeedButton1->font();
    bf.setBold(true);
    SpeedButton1->setFont(bf);
    QPalette bp = SpeedButton1->palette();
    bp.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    SpeedButton1->setPalette(bp);
    // Starts at 389, 170 and ends at 465, 196: 14 pixels from the right edge, 12 from the bottom,
    // and below the memo, which ends at 160.
    SpeedButton1->setGeometry(479 - 90, 208 - 38, 76, 26);
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString::fromUtf8("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    // The action must belong to the dialog as well as to the menu, or Return would not close the
    // dialog while the menu is hidden.
    addAction(Fechar1);
    connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    connectGuarded(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });
}

void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

QString TF_Erro::textoInformacoesTecnicas() const {
    QString memo = Memo1->toPlainText();
    // The memo separates lines with a bare line feed. Converting them matches the endings added
    // below, so a memo of A and B on two lines is copied with the same line ending throughout.
    memo.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QStringList entries{QStringLiteral("****** Mensagem Exibida ******"), memo, QString(),
                              QString::fromUtf8("****** Mensagem Técnica ******"), sMensagemTecnica};
    QString text;
    for (const QString& e : entries) text += e + QStringLiteral("\r\n");
    return text;
}

void TF_Erro::Copiarinformaestcnicas1Click() { QGuiApplication::clipboard()->setText(textoInformacoesTecnicas()); }

void TF_Erro::mostraMensagem(const QString& message) {
    // Kept before the server is asked, so the technical text is the original message whatever the
    // lookup gives.
    sMensagemTecnica = message;
    QString user;
    try {
        user = erroServidor().mensagemErro ? erroServidor().mensagemErro(message) : QString();
    } catch (...) {
        // Without the server's text the error itself is shown: it is never lost.
        user.clear();
    }
    // A blank answer counts as none: a text of only spaces would otherwise open an empty dialog.
    if (user.trimmed().isEmpty()) user = message;
    Memo1->setPlainText(user);
    exec();
}

// Records, lists, then clears. A function left empty in the table is skipped, not treated as a
// failure.
void TF_Erro::caminhoContabil(const QString& message) {
    try {
        if (erroServidor().gravaInconsistencia) erroServidor().gravaInconsistencia();
    } catch (...) {
        // Nothing was recorded, so there is nothing to list or clear: the
        // error is shown as any other.
        mostraMensagem(message);
        return;
    }
    // Holds an error from the listing so that the clearing still runs before it is passed on.
    std::exception_ptr failure;
    try {
        std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> listing(
            new TF_ProcessarContabilizacaoInconsistencia());
        // Closing first makes the open run the query again, so it sees the rows just recorded.
        // With no rows the window is not shown.
        listing->Q_Inconsistencia->close();
        listing->Q_Inconsistencia->open();
        if (!listing->Q_Inconsistencia->isEmpty()) listing->exec();
    } catch (...) {
        failure = std::current_exception();
    }
    // Released above; the session's inconsistencies are cleared in every case.
    if (erroServidor().zeraInconsistencia) erroServidor().zeraInconsistencia();
    // Leaves through Translate to whoever called the handler. If the clearing itself throws, that
    // error leaves instead and this line is not reached.
    if (failure) std::rethrow_exception(failure);
}

void TF_Erro::Translate(QObject*, const std::exception& E) {
    const QString message = QString::fromUtf8(E.what());
    if (message.contains(kContabil)) {
        caminhoContabil(message);
        return;
    }
    mostraMensagem(message);
}

void InstalaTratamentoErro(TF_Erro* dialog) {
    // Becomes null when the dialog is destroyed, so a handler still installed then throws the
    // message on as a plain runtime_error instead of using a dead object. The original exception
    // type is not kept.
    QPointer<TF_Erro> d(dialog);
    platform::ui::setErrorHandler([d](const std::exception& e) {
        if (!d) throw std::runtime_error(e.what());
        d->Translate(nullptr, e);
    });
}
