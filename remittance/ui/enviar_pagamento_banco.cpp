/*
 * Lists the electronic payment batches, approved or sent, and hands the selected one to the
 * password form. The chosen radio button sets the situacao parameter of Q_Pagamento, and the
 * current row of that query then decides the buttons, the summary text and the batch that is acted
 * on. Sending first checks the account's remittance folder through Q_Parametro; sending and
 * cancelling then meet in confirm, which runs the password form modally and reads the list again.
 * The steps that reload or reorder the list end in Ver_Direitos, so the buttons follow the row
 * that is current afterwards.
 */
#include "remittance/ui/enviar_pagamento_banco.h"

#include <QAction>
#include <algorithm>
#include <QButtonGroup>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "bridge/forms/data_grid.h"
#include "platform/report/format.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "remittance/data/store.h"
#include "platform/ui/forms.h"
#include "remittance/ui/enviar_pagamento_banco_senha.h"
#include "remittance/ui/run_ui.h"

// A QPointer turns null by itself when the dialog is destroyed, so it cannot be left pointing at a
// dead window.
QPointer<TF_Enviar_Pagamento_Banco> F_Enviar_Pagamento_Banco;

namespace {

bridge::forms::GridColumn column(const char* field, const QString& caption)
{
    // Field names are plain ASCII, so Latin-1 decoding is enough for them; captions come in as
    // QString because some hold accented letters, which the caller decodes as UTF-8.
    bridge::forms::GridColumn c;
    c.fieldName = QString::fromLatin1(field);
    c.caption = caption;
    return c;
}

}  // namespace

TF_Enviar_Pagamento_Banco::TF_Enviar_Pagamento_Banco(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Enviar_Pagamento_Banco"));
    setWindowTitle(QString::fromUtf8("Enviar Pagamento Eletrônico para o Banco"));
    // Room for the sent view's file and send time beside the batch columns.
    resize(960, 460);

    ToolButton1 = ToolBar1->addSeparator();
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    b_enviar = addToolButton(QStringLiteral("b_enviar"), QStringLiteral("&Enviar"));
    b_cancelar = addToolButton(QStringLiteral("b_cancelar"), QStringLiteral("&Cancelar"));
    platform::ui::connectGuarded(b_enviar, &QToolButton::clicked, this, [this] { b_enviarClick(); });
    platform::ui::connectGuarded(b_cancelar, &QToolButton::clicked, this, [this] { b_cancelarClick(); });

    auto* lay = new QVBoxLayout(clientArea());
    lay->setContentsMargins(0, 0, 0, 0);
    Panel2 = new QFrame(clientArea());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* top = new QHBoxLayout(Panel2);
    Label1 = new QLabel(QString::fromUtf8("Opção"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    top->addWidget(Label1);
    AdrockRadioGroup1 = new QWidget(Panel2);
    AdrockRadioGroup1->setObjectName(QStringLiteral("AdrockRadioGroup1"));
    auto* radios = new QHBoxLayout(AdrockRadioGroup1);
    AdrockRadioGroupItems = new QButtonGroup(this);
    const char* items[] = {"Aprovados", "Enviados"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(items[i]), AdrockRadioGroup1);
        b->setObjectName(QStringLiteral("AdrockRadioGroup1_%1").arg(i));
        // The button id is the loop index, and itemIndex returns that id: 0 for "Aprovados", 1 for
        // "Enviados". Changing the order of the items changes which situation the list asks for.
        AdrockRadioGroupItems->addButton(b, i);
        radios->addWidget(b);
    }
    // Checking a button from code does not emit idClicked, so this loads nothing; the first load
    // comes from FormShow.
    AdrockRadioGroupItems->button(0)->setChecked(true);
    platform::ui::connectGuarded(AdrockRadioGroupItems, &QButtonGroup::idClicked, this,
                                 [this] { AdrockRadioGroup1Click(); });
    top->addWidget(AdrockRadioGroup1, 1);
    lay->addWidget(Panel2);

    Q_Pagamento = new platform::db::Query(this);
    Q_Pagamento->setObjectName(QStringLiteral("Q_Pagamento"));
    // Only the SQL is set here. Q_Pagamento needs its situacao parameter before it is opened, and
    // Q_Parametro is opened for one account when the user sends.
    Q_Pagamento->setSqlLines(remittance::data::batchListSql());
    Q_Parametro = new platform::db::Query(this);
    Q_Parametro->setObjectName(QStringLiteral("Q_Parametro"));
    Q_Parametro->setSqlLines(remittance::data::parameterSql());

    DBGrid1 = new bridge::forms::DBGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The positions matter: the picture, the widths and the two columns that come and go are
    // addressed by index (6, 0 to 8, 7 and 8). A column inserted before them shifts them all.
    DBGrid1->setColumns({column("SEQUENCIAL_PAGAMENTO", QStringLiteral("Chave")),
                         column("CODIGO_BANCO", QStringLiteral("Banco")),
                         column("NUMERO_CONTA", QStringLiteral("Conta")),
                         column("DATA", QString::fromUtf8("Data Criação")),
                         column("USUARIO", QString::fromUtf8("Usuário")),
                         column("DATA_PAGAMENTO", QStringLiteral("Data Pagamento")),
                         column("VALOR_TOTAL", QStringLiteral("Valor Total")),
                         // Under "Enviados": the file the batch went in.
                         column("NOME_ARQUIVO", QStringLiteral("Arquivo")),
                         column("DATA_ENVIO", QStringLiteral("Enviado em"))});
    // VALOR_TOTAL uses the same picture as the total in batchSummary, so both places show the
    // amount alike.
    DBGrid1->column(6).picture = QStringLiteral("##,###,##0.00");
    DBGrid1->setQuery(Q_Pagamento);
    // One width per column, in column order; a new column needs an entry here and a higher loop
    // bound. The nine add up to 900, which fits the dialog's 960; the first seven take 660.
    const int widths[] = {68, 46, 78, 117, 160, 86, 105, 110, 130};
    for (int i = 0; i < 9; ++i) DBGrid1->setColumnWidth(i, widths[i]);
    // The file and send time start hidden to match the initial "Aprovados" choice;
    // AdrockRadioGroup1Click switches them later.
    DBGrid1->setColumnVisibleByIndex(7, false);
    DBGrid1->setColumnVisibleByIndex(8, false);
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    platform::ui::connectGuarded(DBGrid1, &bridge::forms::QueryGrid::titleClick, this,
                                 [this](int column) { DBGrid1TitleClick(column); });
    lay->addWidget(DBGrid1, 1);
}

TF_Enviar_Pagamento_Banco::~TF_Enviar_Pagamento_Banco() = default;

TF_Enviar_Pagamento_Banco_Senha* TF_Enviar_Pagamento_Banco::senha() const { return senha_; }

int TF_Enviar_Pagamento_Banco::itemIndex() const { return AdrockRadioGroupItems->checkedId(); }

void TF_Enviar_Pagamento_Banco::setItemIndex(int index)
{
    // An index other than 0 or 1 finds no button, so the choice stays as it was, but the list is
    // still reloaded. The handler is called by hand because setChecked does not emit idClicked.
    if (auto* b = AdrockRadioGroupItems->button(index)) b->setChecked(true);
    AdrockRadioGroup1Click();
}

void TF_Enviar_Pagamento_Banco::FormShow()
{
    TF_Single_Form::FormShow();
    AdrockRadioGroup1Click();
}

void TF_Enviar_Pagamento_Banco::AdrockRadioGroup1Click()
{
    // The query is closed first so that the new parameter value takes effect with the next open;
    // "A" selects the approved batches and "E" the sent ones.
    Q_Pagamento->close();
    Q_Pagamento->paramByName(QStringLiteral("situacao")).setString(itemIndex() == 0 ? QStringLiteral("A") : QStringLiteral("E"));
    Q_Pagamento->open();
    DBGrid1->setColumnVisibleByIndex(7, itemIndex() == 1);
    DBGrid1->setColumnVisibleByIndex(8, itemIndex() == 1);
    Ver_Direitos();
}

QString TF_Enviar_Pagamento_Banco::batchSummary()
{
    // Without a current row there is nothing to describe, and the empty text makes the password
    // form hide its summary label.
    if (!Q_Pagamento->active() || Q_Pagamento->isEmpty()) return {};
    auto text = [&](const char* f) { return Q_Pagamento->fieldByName(QString::fromLatin1(f)).asString(); };
    const qint64 batch = Q_Pagamento->fieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).asInteger();
    platform::db::Query q(this);
    // A batch can have items in two tables, so each is counted apart and the counts are added: 3
    // slips and 2 transfers would give 5. Joining the tables instead would multiply the rows.
    q.setSqlLines({QStringLiteral("SELECT /*PRG# 3613*/ (SELECT COUNT(*) FROM zelvo_fin.item_pagamento_eletronico I"),
                   QStringLiteral("         WHERE I.sequencial_pagamento = :SEQUENCIAL_PAGAMENTO)"),
                   QStringLiteral("     + (SELECT COUNT(*) FROM zelvo_fin.item_pagamento_transferencia T"),
                   QStringLiteral("         WHERE T.sequencial_pagamento = :SEQUENCIAL_PAGAMENTO) AS QTDE,"),
                   QStringLiteral("       (SELECT B.nome FROM zelvo_fin.banco B WHERE B.codigo_banco = :CODIGO_BANCO) AS BANCO")});
    q.paramByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).setInteger(batch);
    q.paramByName(QStringLiteral("CODIGO_BANCO")).setInteger(Q_Pagamento->fieldByName(QStringLiteral("CODIGO_BANCO")).asInteger());
    q.open();
    const qint64 items = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("QTDE")).asInteger();
    const QString bankName = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("BANCO")).asString().trimmed();
    // An empty bank name drops the parentheses too, so batch 12 of bank 9 reads "banco 9, conta
    // ..." rather than "banco 9 (), conta ...".
    QString t = QStringLiteral("Pagamento %1 — banco %2%3, conta %4\n")
                    .arg(batch)
                    .arg(text("CODIGO_BANCO"))
                    .arg(bankName.isEmpty() ? QString() : QStringLiteral(" (") + bankName + u')')
                    .arg(text("NUMERO_CONTA"));
    t += QStringLiteral("%1 %2, total %3")
             .arg(platform::ui::countText(items))
             .arg(items == 1 ? QStringLiteral("item") : QStringLiteral("itens"))
             .arg(platform::report::formatFloat(QStringLiteral("##,###,##0.00"),
                                                Q_Pagamento->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat()));
    const QString file = text("NOME_ARQUIVO");
    // The row's own situation is tested, so a file name still held by an approved batch is not
    // shown as if it had been sent.
    if (Q_Pagamento->fieldByName(QStringLiteral("SITUACAO")).asString() == u'E' && !file.isEmpty())
        t += QStringLiteral(", arquivo ") + file;
    itemCount_ = items;
    return t;
}

void TF_Enviar_Pagamento_Banco::Ver_Direitos()
{
    // No value and a value other than 1 are treated alike: both buttons are disabled.
    const std::optional<int> envia = remittance::data::enviaBanco();
    const bool row = Q_Pagamento->active() && !Q_Pagamento->isEmpty() && !Q_Pagamento->eof();
    if (envia && *envia == 1 && row) {
        // With the right and a row, exactly one button is enabled: "A" allows sending, and another
        // situation allows cancelling. The row is read, not the radio button.
        const bool approved = Q_Pagamento->fieldByName(QStringLiteral("SITUACAO")).asString() == u'A';
        b_enviar->setEnabled(approved);
        b_cancelar->setEnabled(!approved);
    } else {
        b_enviar->setEnabled(false);
        b_cancelar->setEnabled(false);
    }
}

void TF_Enviar_Pagamento_Banco::b_enviarClick()
{
    if (!Q_Pagamento->active() || Q_Pagamento->isEmpty()) return;
    // Reopened for the account of the current row on each click, so values of an account used
    // before are not carried over. It stays open while the password form runs.
    Q_Parametro->close();
    Q_Parametro->paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .setInteger(Q_Pagamento->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asInteger());
    Q_Parametro->open();
    const QString stored = Q_Parametro->isEmpty() ? QString()
                                                  : Q_Parametro->fieldByName(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA")).asString();
    // An account without a parameter row and one with a blank folder end here alike. abortSilently
    // leaves by exception, so the password is not asked.
    if (stored.trimmed().isEmpty()) {
        // Nothing to name: say what is missing and where it is set.
        platform::ui::information(QString::fromUtf8("A pasta de remessa da conta %1 (banco %2) não está configurada. "
                                                    "Informe-a nos parâmetros de pagamento eletrônico da conta.")
                                      .arg(Q_Pagamento->fieldByName(QStringLiteral("NUMERO_CONTA")).asString(),
                                           Q_Pagamento->fieldByName(QStringLiteral("CODIGO_BANCO")).asString()));
        platform::ui::abortSilently();
    }
    const QString folder = remittance::registerFolder(stored);
    // The check is made on the folder registerFolder returns, not on the stored text. A path that
    // is missing and one that names a plain file both fail it.
    if (!QFileInfo(folder).isDir()) {
        platform::ui::information(QString::fromUtf8("O diretório ") + folder + QString::fromUtf8(" não existe. Favor verificar."));
        platform::ui::abortSilently();
    }
    confirm(QStringLiteral("Confirme a senha para enviar..."), QStringLiteral("E"));
}

void TF_Enviar_Pagamento_Banco::b_cancelarClick()
{
    if (!Q_Pagamento->active() || Q_Pagamento->isEmpty()) return;
    // No folder is checked here, since cancelling works from the batch number and the file path
    // recorded for it.
    confirm(QStringLiteral("Confirme a senha para cancelar ..."), QStringLiteral("C"));
}

void TF_Enviar_Pagamento_Banco::confirm(const QString& caption, const QString& status)
{
    // Both are noted before the form runs, because reopening the query loses the position. The
    // callers have already made sure that there is a current row.
    const int row = DBGrid1->currentRow();
    const qint64 batch = Q_Pagamento->fieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).asInteger();
    {
        // The form lives on the stack of this inner block, so it is gone before the list is
        // reopened. If exec throws, the QPointer senha_ still becomes null as the form is
        // destroyed.
        TF_Enviar_Pagamento_Banco_Senha form(this, this);
        senha_ = &form;
        form.setWindowTitle(caption);
        form.status = status;
        form.setSummary(batchSummary(), itemCount_);
        form.exec();
        senha_.clear();
    }
    // The list is read again, and the buttons follow it.
    Q_Pagamento->close();
    Q_Pagamento->open();
    // The selection stays where the user was: on the batch when it is still
    // listed, else on the one that took its place.
    int at = -1, n = 0;
    // The loop does not stop at the match, because n must end as the number of rows. A batch found
    // in the third row gives at = 2.
    for (Q_Pagamento->first(); !Q_Pagamento->eof(); Q_Pagamento->next(), ++n)
        if (at < 0 && Q_Pagamento->fieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).asInteger() == batch) at = n;
    if (n > 0) {
        // If the last of five rows (row 4) has left the list, n is 4 and the clamp gives 3, the
        // new last row. A grid without a current row (-1) gives 0.
        if (at < 0) at = std::clamp(row, 0, n - 1);
        // Record numbers start at 1 and grid rows at 0, hence the difference of one.
        Q_Pagamento->setRecNo(at + 1);
        DBGrid1->setCurrentRow(at);
    }
    // With an empty list no row was selected above, and this call disables both buttons.
    Ver_Direitos();
}

void TF_Enviar_Pagamento_Banco::DBGrid1TitleClick(int column)
{
    // Sorting can leave another batch current, so the buttons are worked out again afterwards.
    OrdenaPorColuna(DBGrid1, column);
    Ver_Direitos();
}
