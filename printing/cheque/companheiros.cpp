/*
 * Provides an edit field bound to a query column and the companion dialogs of the cheque printing
 * form. The add dialog lists bank movements not yet in the print set and puts the chosen one into
 * Work_Cheque, then refreshes the main dialog and its own lists. The modify dialog edits the payee
 * through fields bound to the main dialog's TB_Work_Cheque. The last dialog asks for a copy
 * number.
 */
#include "printing/cheque/companheiros.h"

#include <QHeaderView>

#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

#include "bridge/forms/data_grid.h"
#include "bridge/forms/refresh.h"
#include "platform/db/query.h"
#include "printing/formatos.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "printing/cheque/impressao_cheque_olvenza.h"

using platform::db::Query;
using platform::ui::connectGuarded;

// ---------------------------------------------------------------- CampoEdicao

namespace printing::cheque {

// Shows one column of the current row and writes typed text back to it. The column name is kept
// apart from the object name, which the owner may change.
CampoEdicao::CampoEdicao(QWidget* parent, const QString& campo) : QLineEdit(parent), campo_(campo)
{
    setObjectName(campo);
    // textEdited comes from the user's typing and not from setText, so loading a row does not
    // write it back; carregando_ guards the same rule.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (carregando_ || !q_) return;
        // Typing reaches the row only while the query is in edit or insert state; otherwise the
        // text changes on screen alone.
        if (q_->state() != Query::State::Edit && q_->state() != Query::State::Insert) return;
        platform::ui::guarded([&] { q_->fieldByName(campo_).setString(t); });
    });
}

void CampoEdicao::setDataSet(Query* q)
{
    // Drops the connections to the former query first, or its scrolling would go on reloading this
    // field.
    if (q_) disconnect(q_, nullptr, this, nullptr);
    q_ = q;
    if (q_) {
        connect(q_, &Query::afterScroll, this, &CampoEdicao::recarrega);
        connect(q_, &Query::afterOpen, this, &CampoEdicao::recarrega);
        connect(q_, &Query::dataChanged, this, &CampoEdicao::recarrega);
    }
    recarrega();
}

// Shows the column of the current row, or an empty text when there is no query, it is closed or it
// has no rows.
void CampoEdicao::recarrega()
{
    carregando_ = true;
    QString t;
    if (q_ && q_->active() && !q_->isEmpty()) {
        const platform::db::Field f = q_->fieldByName(campo_);
        // Amounts are shown with thousands separators and two decimals. A null amount takes the
        // plain text path, so it is not formatted as a zero.
        if (campo_.compare(QLatin1String("VALOR"), Qt::CaseInsensitive) == 0 && !f.isNull())
            t = printing::formatFloat(QStringLiteral("###,###,##0.00"), f.asFloat());
        else
            t = f.asString();
    }
    setText(t);
    carregando_ = false;
}

}  // namespace printing::cheque

// ---------------------------------------------------------------- add dialog

namespace {

QLineEdit* dataEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    return e;
}

// The date typed in a masked edit; a null date when nothing was typed.
QDate dataDigitada(const QLineEdit* e, bool* vazia)
{
    // A masked edit returns its slashes even when nothing was typed, so they are removed before
    // testing for blank.
    const QString digitos = QString(e->text()).remove(u'/').remove(u'_').trimmed();
    *vazia = digitos.isEmpty();
    // A half-typed date or one such as 31/02/2024 comes back invalid but not blank, which lets the
    // caller give each case its own message.
    return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
}

// Appended to a WHERE clause, hence the leading AND. It hides movements already in the print set;
// one whose work row has another imprime value stays listed and can be added again.
const char* const kNaoSelecionado =
    "AND NOT EXISTS( SELECT * FROM work_cheque\n"
    "WHERE work_cheque.sequencial_movimento_bancario = movimento_bancario.sequencial_movimento_bancario\n"
    "AND work_cheque.imprime = 1)\n";

}  // namespace

// Builds the whole dialog in code. The inherited B_Sair button is relabelled OK and adds the
// selected cheque, while b_cancela closes the dialog.
TF_Impressao_Cheque_Adiciona_Olvenza::TF_Impressao_Cheque_Adiciona_Olvenza(TF_Impressao_Cheque_Olvenza* cheque)
    : TF_Single_Form(cheque), cheque_(cheque)
{
    setObjectName(QStringLiteral("F_Impressao_Cheque_Adiciona_Olvenza"));
    setWindowTitle(QStringLiteral("Adicionar Cheques"));
    setWindowModality(Qt::ApplicationModal);
    B_Sair->setText(QStringLiteral("&OK"));
    b_cancela = addToolButton(QStringLiteral("b_cancela"), QStringLiteral("&Cancela"));

    QWidget* area = clientArea();
    auto* v = new QVBoxLayout(area);
    auto* topo = new QHBoxLayout();
    v->addLayout(topo);
    AdrockRadioGroup1 = new QGroupBox(area);
    AdrockRadioGroup1->setObjectName(QStringLiteral("AdrockRadioGroup1"));
    auto* rg = new QVBoxLayout(AdrockRadioGroup1);
    naoImpressos = new QRadioButton(QString::fromUtf8("Não Impressos"), AdrockRadioGroup1);
    naoImpressos->setObjectName(QStringLiteral("NaoImpressos"));
    impressos = new QRadioButton(QStringLiteral("Impressos"), AdrockRadioGroup1);
    impressos->setObjectName(QStringLiteral("Impressos"));
    grupo = new QButtonGroup(this);
    // The ids 0 and 1 are what itemIndex returns, and the click handlers test for 1.
    grupo->addButton(naoImpressos, 0);
    grupo->addButton(impressos, 1);
    rg->addWidget(naoImpressos);
    rg->addWidget(impressos);
    topo->addWidget(AdrockRadioGroup1);
    auto* periodo = new QGridLayout();
    topo->addLayout(periodo);
    AdrockDateTimeEdit1 = dataEdit(area, "AdrockDateTimeEdit1");
    AdrockDateTimeEdit2 = dataEdit(area, "AdrockDateTimeEdit2");
    periodo->addWidget(new QLabel(QStringLiteral("Inicial"), area), 0, 0);
    periodo->addWidget(AdrockDateTimeEdit1, 0, 1);
    periodo->addWidget(new QLabel(QStringLiteral("Final"), area), 1, 0);
    periodo->addWidget(AdrockDateTimeEdit2, 1, 1);
    b_executa = new QToolButton(area);
    b_executa->setObjectName(QStringLiteral("b_executa"));
    b_executa->setText(QStringLiteral("Executa"));
    b_executa->setToolTip(QStringLiteral("Executa a consulta"));
    topo->addWidget(b_executa);
    topo->addStretch();

    DBGrid1 = new bridge::forms::DBGrid(area);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(DBGrid1, 1);

    // The order of the columns matters: B_SairClick reads the movement key as field 3, counted
    // from zero.
    const QString colunas = QStringLiteral(
        "SELECT documento, nominal, valor, sequencial_movimento_bancario\n"
        "FROM ZELVO_FIN.Movimento_Bancario\n");
    Q_Nao_Impresso = new Query(this);
    Q_Nao_Impresso->setObjectName(QStringLiteral("Q_Nao_Impresso"));
    // A document of '-' marks the cheques this list offers, and the account is the one parameter
    // it needs.
    Q_Nao_Impresso->setSql(colunas +
                           QStringLiteral("WHERE (Codigo_Especie_Movimento = 'CHE' AND Documento = '-') AND\n"
                                          "(Sequencial_Conta_Corrente = :conta)\n") +
                           QString::fromLatin1(kNaoSelecionado) +
                           QStringLiteral("ORDER BY documento, sequencial_movimento_bancario"));
    // The same movements with a document other than '-', limited to a period that includes both of
    // its end dates.
    Q_Impresso = new Query(this);
    Q_Impresso->setObjectName(QStringLiteral("Q_Impresso"));
    Q_Impresso->setSql(colunas +
                       QStringLiteral("WHERE (Codigo_Especie_Movimento = 'CHE' AND Documento <> '-') AND\n"
                                      "((data BETWEEN :inicial AND :final)\n"
                                      "AND (Sequencial_Conta_Corrente = :conta))\n") +
                       QString::fromLatin1(kNaoSelecionado) +
                       QStringLiteral("ORDER BY documento, sequencial_movimento_bancario"));
    const auto colunasGrid = [] {
        bridge::forms::GridColumn valor{QStringLiteral("VALOR"), QStringLiteral("Valor")};
        valor.alignment = Qt::AlignRight | Qt::AlignVCenter;
        valor.picture = QStringLiteral("###,###,##0.00");
        return std::vector<bridge::forms::GridColumn>{{QStringLiteral("DOCUMENTO"), QString::fromUtf8("Nº")},
                                                      {QStringLiteral("NOMINAL"), QStringLiteral("Nominal")},
                                                      valor,
                                                      {QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), {}, false}};
    };
    DBGrid1->setColumns(colunasGrid());
    // Section 1 is the payee column, which takes the spare width.
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    // idClicked is raised by a user's click and not by setChecked, so code that changes the choice
    // must call the handler itself, as setItemIndex does.
    connectGuarded(grupo, &QButtonGroup::idClicked, this, [this] { AdrockRadioGroup1Click(); });
    connectGuarded(b_executa, &QToolButton::clicked, this, [this] { b_executaClick(); });
    connectGuarded(b_cancela, &QToolButton::clicked, this, [this] { b_cancelaClick(); });
    connectGuarded(DBGrid1, &bridge::forms::QueryGrid::rowDoubleClicked, this, [this] { DBGrid1DblClick(); });

    // "Não Impressos" to begin with, without a period.
    naoImpressos->setChecked(true);
    // Set by hand because checking the button above does not run AdrockRadioGroup1Click.
    AdrockDateTimeEdit1->setEnabled(false);
    AdrockDateTimeEdit2->setEnabled(false);
    resize(560, 380);
}

int TF_Impressao_Cheque_Adiciona_Olvenza::itemIndex() const { return grupo->checkedId(); }

// 1 chooses the printed cheques and any other value the unprinted ones; the period fields follow
// at once.
void TF_Impressao_Cheque_Adiciona_Olvenza::setItemIndex(int i)
{
    (i == 1 ? impressos : naoImpressos)->setChecked(true);
    AdrockRadioGroup1Click();
}

void TF_Impressao_Cheque_Adiciona_Olvenza::AdrockRadioGroup1Click()
{
    const bool periodo = itemIndex() == 1;
    // Leaving the printed list clears the dates, so coming back to it requires typing a period
    // again.
    if (!periodo) {
        AdrockDateTimeEdit1->clear();
        AdrockDateTimeEdit2->clear();
    }
    AdrockDateTimeEdit1->setEnabled(periodo);
    AdrockDateTimeEdit2->setEnabled(periodo);
}

void TF_Impressao_Cheque_Adiciona_Olvenza::b_executaClick()
{
    DBGrid1->setFocus();
    if (itemIndex() != 1) {
        // Closed before the parameter is set, so that opening runs the query again with the
        // account the main dialog has now.
        Q_Nao_Impresso->close();
        Q_Nao_Impresso->paramByName(QStringLiteral("conta")).setInteger(cheque_->seq_conta);
        Q_Nao_Impresso->open();
        DBGrid1->setQuery(Q_Nao_Impresso);
        return;
    }
    bool vazia1 = false, vazia2 = false;
    const QDate inicial = dataDigitada(AdrockDateTimeEdit1, &vazia1);
    const QDate final_ = dataDigitada(AdrockDateTimeEdit2, &vazia2);
    // Tested before validity, because a blank date is invalid too and would get the wrong message.
    if (vazia1 || vazia2) {
        platform::ui::error(QString::fromUtf8("Período inicial e/ou final não pode ficar em branco !"), {}, this);
        AdrockDateTimeEdit1->setFocus();
        return;
    }
    if (!inicial.isValid() || !final_.isValid()) {
        platform::ui::error(QString::fromUtf8("Data inválida no período: %1 a %2")
                                .arg(AdrockDateTimeEdit1->text(), AdrockDateTimeEdit2->text()),
                            {}, this);
        AdrockDateTimeEdit1->setFocus();
        return;
    }
    // Equal dates pass, which gives a period of one day.
    if (final_ < inicial) {
        platform::ui::error(QString::fromUtf8("Período inicial não pode ser maior que o final !"), {}, this);
        AdrockDateTimeEdit1->setFocus();
        return;
    }
    // Reached after all the checks, so a rejected period leaves the list in the grid as it was.
    Q_Impresso->close();
    Q_Impresso->paramByName(QStringLiteral("inicial")).setDate(inicial);
    Q_Impresso->paramByName(QStringLiteral("final")).setDate(final_);
    Q_Impresso->paramByName(QStringLiteral("conta")).setInteger(cheque_->seq_conta);
    Q_Impresso->open();
    DBGrid1->setQuery(Q_Impresso);
}

// Runs a list again with the parameters it already has. A list that is closed stays closed, as its
// parameters may never have been set.
void TF_Impressao_Cheque_Adiciona_Olvenza::reabre(Query* q)
{
    if (!q->active()) return;
    q->close();
    q->open();
}

// Adds the cheque selected in the grid to the print set. Work_Cheque decides between three cases:
// a row with imprime 1 is refused, a row with another value is switched back to 1, and no row
// means one is inserted.
void TF_Impressao_Cheque_Adiciona_Olvenza::B_SairClick()
{
    // Taken from the grid and not from the radio buttons, which may have been changed since the
    // list was run.
    Query* lista = DBGrid1->query();
    if (!lista || !lista->active() || lista->isEmpty()) return;
    const qlonglong sequencial = lista->field(3).asInteger();
    Query q;
    q.setSqlLines({QStringLiteral("SELECT imprime FROM Work_Cheque"),
                   QStringLiteral("WHERE (sequencial_movimento_bancario = :sequencial)")});
    q.paramByName(QStringLiteral("sequencial")).setInteger(sequencial);
    q.open();
    // The lists leave such cheques out when opened, but the table may have changed since then, so
    // it is asked again.
    if (!q.isEmpty() && q.field(0).asInteger() == 1) {
        platform::ui::error(QString::fromUtf8("Este registro já existe !"), {}, this);
        DBGrid1->setFocus();
        return;
    }
    Query u;
    if (!q.isEmpty()) {
        // Printed in this dialog before: back into the print set, no second row.
        u.setSqlLines({QStringLiteral("UPDATE Work_Cheque"), QStringLiteral("SET imprime = 1"),
                       QStringLiteral("WHERE sequencial_movimento_bancario = :sequencial")});
    } else {
        // Copies the movement into the work table. The selected columns must keep the order of the
        // insert list: the constant 1 fills IMPRIME and imprime_recibo fills RECIBO.
        u.setSqlLines({QStringLiteral("INSERT INTO work_cheque (SEQUENCIAL_MOVIMENTO_BANCARIO,SEQUENCIAL_CONTA_CORRENTE,"
                                      "DOCUMENTO,NOMINAL,VALOR,IMPRIME,RECIBO,DATA)"),
                       QStringLiteral("SELECT sequencial_movimento_bancario,sequencial_conta_corrente,documento,nominal,"
                                      "valor,1, imprime_recibo,data"),
                       QStringLiteral("FROM zelvo_fin.movimento_bancario"),
                       QStringLiteral("WHERE (sequencial_movimento_bancario = :sequencial)")});
    }
    // Both statements name their parameter :sequencial, so one binding serves either.
    u.paramByName(QStringLiteral("sequencial")).setInteger(sequencial);
    u.execSql();
    // Comes after the write, so the main dialog reads the new state; the lists are then reopened
    // and the added cheque drops out of them.
    cheque_->refreshWorkCheque();
    reabre(Q_Nao_Impresso);
    reabre(Q_Impresso);
}

// Cheques added earlier are not taken back here.
void TF_Impressao_Cheque_Adiciona_Olvenza::b_cancelaClick() { closeForm(); }

void TF_Impressao_Cheque_Adiciona_Olvenza::DBGrid1DblClick()
{
    // A double click acts as pressing OK, through the button itself, so a disabled button blocks
    // both ways.
    if (B_Sair->isEnabled()) B_Sair->click();
}

// ---------------------------------------------------------------- modify dialog

TF_Impressao_Cheque_Modifica_Olvenza::TF_Impressao_Cheque_Modifica_Olvenza(TF_Impressao_Cheque_Olvenza* cheque)
    : TF_Detail_Grid(cheque)
{
    setObjectName(QStringLiteral("F_Impressao_Cheque_Modifica_Olvenza"));
    setWindowTitle(QStringLiteral("Modificar Cheque"));
    QWidget* area = clientArea();
    auto* g = new QGridLayout(area);
    DBEdit1 = new printing::cheque::CampoEdicao(area, QStringLiteral("DOCUMENTO"));
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    // Number and amount are for viewing; the payee is the field that can be edited.
    DBEdit1->setEnabled(false);
    DBEdit3 = new printing::cheque::CampoEdicao(area, QStringLiteral("VALOR"));
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    DBEdit3->setEnabled(false);
    DBEdit3->setAlignment(Qt::AlignRight);
    DBEdit2 = new printing::cheque::CampoEdicao(area, QStringLiteral("NOMINAL"));
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setMaxLength(40);
    g->addWidget(new QLabel(QString::fromUtf8("Nº"), area), 0, 0);
    g->addWidget(DBEdit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor"), area), 0, 2);
    g->addWidget(DBEdit3, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Nominal"), area), 1, 0);
    g->addWidget(DBEdit2, 1, 1, 1, 3);
    FirstTabField = DBEdit2;
    // The fields share the main dialog's query, so they follow its current row and typed text goes
    // straight into that row. The query must exist before this dialog is built.
    for (auto* e : {DBEdit1, DBEdit2, DBEdit3}) e->setDataSet(cheque->TB_Work_Cheque);
    resize(480, 140);
}

void TF_Impressao_Cheque_Modifica_Olvenza::FormActivate()
{
    TF_Detail_Grid::FormActivate();
    // Reloads after the inherited activation, so the fields show the row as it stands when the
    // dialog comes up.
    for (auto* e : {DBEdit1, DBEdit2, DBEdit3}) e->recarrega();
}

// ---------------------------------------------------------------- copy number

TF_Impressao_Cheque_Olvenza_Numero::TF_Impressao_Cheque_Olvenza_Numero(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_Impressao_Cheque_Olvenza_Numero"));
    setWindowTitle(QString::fromUtf8("Informe o número da cópia cheque..."));
    auto* h = new QHBoxLayout(clientArea());
    h->addWidget(new QLabel(QString::fromUtf8("Cópia"), clientArea()));
    AdrockSpinEdit1 = new QSpinBox(clientArea());
    AdrockSpinEdit1->setObjectName(QStringLiteral("AdrockSpinEdit1"));
    // A spin box stops at 99 by default, so the range is widened to allow higher copy numbers.
    AdrockSpinEdit1->setRange(0, INT_MAX);
    AdrockSpinEdit1->setValue(1);
    h->addWidget(AdrockSpinEdit1);
    resize(280, 90);
}

// Ends the dialog with the accepted result; the number stays in AdrockSpinEdit1.
void TF_Impressao_Cheque_Olvenza_Numero::B_OKClick() { done(QDialog::Accepted); }

void TF_Impressao_Cheque_Olvenza_Numero::B_CancelaClick() { done(QDialog::Rejected); }
