/*
 * Runs the dialog that numbers and prints the cheques of a bank account. On creation it copies the
 * unnumbered cheques into work_cheque, a table of the session, from which the grid, the total and
 * the print set are read. Bank, agency and account are checked in that order, each relying on the
 * one before, and end in seq_conta, the key that selects the print set. B_PrintClick passes one
 * list of movement keys from step to step, from the faces to the closing of the set. The row order
 * and the initial number decide which cheque gets which number.
 */
#include "printing/cheque/impressao_cheque_olvenza.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "bridge/forms/data_grid.h"
#include "bridge/forms/refresh.h"
#include "bridge/library.h"
#include "bridge/pesquisa/pesquisa_global.h"
#include "bridge/sessao.h"
#include "bridge/services.h"
#include "platform/db/query.h"
#include "platform/text/texto.h"
#include "printing/formatos.h"
#include "platform/textprint/saida.h"
#include "platform/textprint/text_printer.h"
#include "platform/ui/forms.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/words/extenso.h"
#include "printing/cheque/chaves.h"
#include "printing/cheque/companheiros.h"
#include "printing/cheque/core/leiaute.h"
#include "printing/cheque/relatorios.h"
#include "server/server.h"

using platform::db::Query;
using platform::ui::connectGuarded;

// Becomes null by itself when the dialog is destroyed, which is how CriaImpressaoChequeOlvenza
// knows that a new one is needed.
QPointer<TF_Impressao_Cheque_Olvenza> F_Impressao_Cheque_Olvenza;

namespace {

const QString kPicture = QStringLiteral("###,###,##0.00");

// The range starts at 0 because 0 stands for an empty field: the bank and account checks return on
// it and B_PrintClick refuses it.
QSpinBox* spin(QWidget* parent, const char* name, int max)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, max);
    s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    return s;
}

QLineEdit* edit(QWidget* parent, const char* name, bool readOnly)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    if (readOnly) {
        e->setFocusPolicy(Qt::NoFocus);
        // A name longer than the field shows its beginning, read in full on the tooltip.
        QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString& t) {
            // After setText the cursor stands at the end and a long name would show only its tail.
            e->setCursorPosition(0);
            e->setToolTip(t);
        });
    }
    return e;
}

QToolButton* pesquisaButton(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QString::fromUtf8("Pesquisa Número das Contas"));
    // A click here does not take the focus from the field being edited, so the button by itself
    // starts no exit check; pesquisa moves the focus.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

Query* query(QObject* parent, const char* name)
{
    auto* q = new Query(parent);
    q->setObjectName(QString::fromLatin1(name));
    return q;
}

// Throws when the name is not registered instead of going on with a null pointer. The destructor
// therefore looks the name up first.
QSqlDatabase conexao()
{
    platform::db::Database* d = platform::db::Database::byName(QStringLiteral("Data_Base"));
    if (!d) throw platform::db::DatabaseError("Banco de dados 'Data_Base' não encontrado");
    return d->connection();
}

// The whole-number text of a cheque number.
QString numeroTexto(double n) { return QString::number(qlonglong(n)); }

// The key is selected though the grid does not show it: the editor's UPDATE, b_excluiClick and
// chequesSelecionados find the row by it.
const char* const kSelectWork =
    "SELECT documento, nominal, valor, imprime, recibo, sequencial_movimento_bancario,\n"
    "       sequencial_conta_corrente, data\n"
    "FROM work_cheque";
// Used by the grid and by conjuntoImpressao, and spelled out again in Q_Cheque. The three must
// stay equal, or the cheques would be numbered in another order than the one on screen. The key
// comes last to settle ties: new cheques share the document '-', so two for the same payee would
// otherwise have no fixed order.
const char* const kOrdemImpressao = "ORDER BY documento, nominal, sequencial_movimento_bancario";

}  // namespace

// ---------------------------------------------------------------- creation

TF_Impressao_Cheque_Olvenza::TF_Impressao_Cheque_Olvenza(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Impressao_Cheque_Olvenza"));
    setWindowTitle(QString::fromUtf8("Impressão dos Cheques"));
    // Everything below needs these components: atualizaBotoes touches the buttons and the work
    // query. That query is not opened here, so the grid stays empty until b_executa or b_adiciona.
    criaComponentes();
    // The eight action buttons stay off until the print set has a row.
    atualizaBotoes();
    preparaTabelaDeTrabalho();
    F_Impressao_Cheque_Modifica_Olvenza = new TF_Impressao_Cheque_Modifica_Olvenza(this);
}

TF_Impressao_Cheque_Olvenza::~TF_Impressao_Cheque_Olvenza()
{
    // The work table goes with the dialog; a failure is shown, never thrown
    // out of the destructor.
    if (tabelaCriada_) {
        platform::ui::guarded([&] {
            TB_Work_Cheque->close();
            // The database may already be unregistered when the dialog goes, and conexao would
            // then throw; in that case the drop is skipped.
            if (platform::db::Database::byName(QStringLiteral("Data_Base"))) server::dropWorkCheque(conexao());
        });
    }
    // Deleted here, while the pointer can still be cleared; a widget removes itself from its
    // parent on deletion, so it is not deleted again with the children.
    delete F_Impressao_Cheque_Modifica_Olvenza;
    F_Impressao_Cheque_Modifica_Olvenza = nullptr;
}

// A destination given in the environment wins; an unset or empty variable falls back to the file
// Cheques.prn in the private print folder, written with the prefix arquivo: for Destino::deTexto
// to read.
QString TF_Impressao_Cheque_Olvenza::destinoPadrao()
{
    const QString configurado = qEnvironmentVariable("TESOURARIA_IMPRESSORA_CHEQUE");
    if (!configurado.isEmpty()) return configurado;
    return QStringLiteral("arquivo:") + platform::textprint::pastaPrivada() + QStringLiteral("/Cheques.prn");
}

// Builds widgets, queries, printer and signal connections in that order, since the grid needs its
// query and the connections need both ends. No query is opened here.
void TF_Impressao_Cheque_Olvenza::criaComponentes()
{
    QWidget* area = clientArea();
    auto* v = new QVBoxLayout(area);
    auto* g = new QGridLayout();
    v->addLayout(g);

    AdrockSpinEdit1 = spin(area, "AdrockSpinEdit1", 999);
    Edit2 = edit(area, "Edit2", true);
    b_conta = pesquisaButton(area, "b_conta");
    Edit1 = edit(area, "Edit1", false);
    Edit1->setMaxLength(5);
    Edit3 = edit(area, "Edit3", true);
    SpeedButton3 = pesquisaButton(area, "SpeedButton3");
    AdrockSpinEdit2 = spin(area, "AdrockSpinEdit2", INT_MAX);
    Edit4 = edit(area, "Edit4", true);
    SpeedButton4 = pesquisaButton(area, "SpeedButton4");
    b_executa = new QToolButton(area);
    b_executa->setObjectName(QStringLiteral("b_executa"));
    b_executa->setText(QStringLiteral("Executa"));
    b_executa->setToolTip(QStringLiteral("Executa a consulta"));

    g->addWidget(new QLabel(QStringLiteral("Banco"), area), 0, 0);
    g->addWidget(AdrockSpinEdit1, 0, 1);
    g->addWidget(b_conta, 0, 2);
    g->addWidget(Edit2, 0, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Agência"), area), 1, 0);
    g->addWidget(Edit1, 1, 1);
    g->addWidget(SpeedButton3, 1, 2);
    g->addWidget(Edit3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Conta"), area), 2, 0);
    g->addWidget(AdrockSpinEdit2, 2, 1);
    g->addWidget(SpeedButton4, 2, 2);
    g->addWidget(Edit4, 2, 3);
    g->addWidget(b_executa, 2, 4);

    GroupBox1 = new QGroupBox(QString::fromUtf8("Numeração de Cheques"), area);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gh = new QHBoxLayout(GroupBox1);
    AdrockSpinEdit3 = spin(GroupBox1, "AdrockSpinEdit3", INT_MAX);
    AdrockSpinEdit4 = spin(GroupBox1, "AdrockSpinEdit4", INT_MAX);
    // A wide final number puts in practice no limit on the sequence: from 120 to 999999 there is
    // room for 999880 cheques. AdrockSpinEdit1Exit restores the same value.
    AdrockSpinEdit4->setValue(999999);
    gh->addWidget(new QLabel(QStringLiteral("Inicial"), GroupBox1));
    gh->addWidget(AdrockSpinEdit3);
    gh->addWidget(new QLabel(QStringLiteral("Final"), GroupBox1));
    gh->addWidget(AdrockSpinEdit4);
    g->addWidget(GroupBox1, 0, 5, 3, 1);

    auto* meio = new QHBoxLayout();
    v->addLayout(meio, 1);
    DBGrid1 = new bridge::forms::DBGrid(area);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Each click switches one row on or off, so several cheques can be marked without a modifier
    // key. The marks serve the receipts; the print run goes by the number range.
    DBGrid1->setSelectionMode(QAbstractItemView::MultiSelection);
    meio->addWidget(DBGrid1, 1);
    auto* lado = new QVBoxLayout();
    meio->addLayout(lado);
    b_adiciona = new QPushButton(QStringLiteral("&Adiciona"), area);
    b_adiciona->setObjectName(QStringLiteral("b_adiciona"));
    b_modifica = new QPushButton(QStringLiteral("&Modifica"), area);
    b_modifica->setObjectName(QStringLiteral("b_modifica"));
    b_exclui = new QPushButton(QStringLiteral("&Exclui"), area);
    b_exclui->setObjectName(QStringLiteral("b_exclui"));
    lado->addWidget(b_adiciona);
    lado->addWidget(b_modifica);
    lado->addWidget(b_exclui);
    lado->addStretch();

    auto* baixo = new QHBoxLayout();
    v->addLayout(baixo);
    baixo->addStretch();
    baixo->addWidget(new QLabel(QStringLiteral("Valor Total"), area));
    DBEdit1 = edit(area, "DBEdit1", true);
    DBEdit1->setEnabled(false);
    DBEdit1->setAlignment(Qt::AlignRight);
    baixo->addWidget(DBEdit1);

    B_Print = addToolButton(QStringLiteral("B_Print"), QStringLiteral("&Cheque"));
    b_verso = addToolButton(QStringLiteral("b_verso"), QStringLiteral("&Verso"));
    SpeedButton1 = addToolButton(QStringLiteral("SpeedButton1"), QString::fromUtf8("Cóp&ia "),
                                 QStringLiteral("Imprime cópia de cheque"));
    b_relacao = addToolButton(QStringLiteral("b_relacao"), QString::fromUtf8("&Relação"));
    SpeedButton2 = addToolButton(QStringLiteral("SpeedButton2"), QStringLiteral("Reci&bo"));
    B_selecionar = addToolButton(QStringLiteral("B_selecionar"), QStringLiteral("Selecio&nar Todos"));

    // Data components.
    TB_Work_Cheque = query(this, "TB_Work_Cheque");
    // The table editor writes by the key only.
    TB_Work_Cheque->setUpdateSql({QString(),
                                  QStringLiteral("UPDATE work_cheque SET documento = :DOCUMENTO, nominal = :NOMINAL\n"
                                                 "WHERE sequencial_movimento_bancario = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"),
                                  QString()});
    TB_Banco = query(this, "TB_Banco");
    TB_Banco->setSql(QStringLiteral(
        "SELECT codigo_banco, nome, quantidade_linhas, largura, quantidade_cheques, impressao_oitavos,\n"
        "       linha_valor, coluna_valor, linha_extenso1, coluna_extenso1, linha_extenso2, coluna_extenso2,\n"
        "       linha_nominal, coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano\n"
        "FROM zelvo_fin.banco\n"
        "WHERE codigo_banco = :banco"));
    Q_Total = query(this, "Q_Total");
    // With no row in the print set SUM gives null and not zero; atualizaTotal shows that as an
    // empty field.
    Q_Total->setSqlLines({QStringLiteral("SELECT SUM(Valor) VALOR"), QStringLiteral("FROM work_cheque"),
                          QStringLiteral("WHERE (imprime = 1)"), QStringLiteral("AND"),
                          QStringLiteral("(sequencial_conta_corrente = :conta)")});
    Q_Cheque = query(this, "Q_Cheque");
    // Ordered first, then limited: the cheques of a sequence are the first of
    // the print set in print order.
    Q_Cheque->setSqlLines({QStringLiteral("SELECT Documento,"), QStringLiteral("Nominal,"), QStringLiteral("DATA,"),
                           QStringLiteral("Valor,"), QStringLiteral("Sequencial_Movimento_Bancario"),
                           QStringLiteral("FROM Work_Cheque"), QStringLiteral("WHERE (imprime = 1)"),
                           QStringLiteral("AND"), QStringLiteral("(sequencial_conta_corrente = :conta)"),
                           QStringLiteral("ORDER BY Documento, Nominal, Sequencial_Movimento_Bancario"),
                           QStringLiteral("LIMIT :qtde")});
    Q_Impressao = query(this, "Q_Impressao");
    Q_Impressao_Verso = query(this, "Q_Impressao_Verso");
    Q_Parametros = query(this, "Q_Parametros");
    Q_Parametros->setSqlLines({QStringLiteral("SELECT IMPRIMIR_VALOR_EXTENSO"),
                               QStringLiteral("FROM ZELVO_FIN.PARAMETROS P,"),
                               QStringLiteral("ZELVO_FIN.MOVIMENTO_BANCARIO M"),
                               QStringLiteral("WHERE P.CODIGO_EMPRESA = M.CODIGO_EMPRESA"),
                               QStringLiteral("AND M.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO")});
    Q_Update_Movimento = query(this, "Q_Update_Movimento");
    // Writes number and payee to the movement itself, where numerosEmitidos later finds the
    // number. imprimeFaces runs it; numeraCheques has its own statement for the work rows.
    Q_Update_Movimento->setSqlLines({QStringLiteral("UPDATE Zelvo_Fin.Movimento_Bancario"),
                                     QStringLiteral("SET Documento = :doc,"), QStringLiteral("Nominal = :nome"),
                                     QStringLiteral("WHERE (Sequencial_Movimento_Bancario = :sequencial)")});

    RDprint1 = new platform::textprint::TextPrinter(this);
    RDprint1->setObjectName(QStringLiteral("RDprint1"));
    RDprint1->setTitulo(QStringLiteral("Cheques"));
    RDprint1->setFonteTamanhoPadrao(platform::textprint::Fonte::S10cpp);
    RDprint1->setTamanhoQteLinhas(66);
    RDprint1->setTamanhoQteColunas(80);
    try {
        RDprint1->setDestino(platform::textprint::Destino::deTexto(destinoPadrao()));
    } catch (const std::exception& e) {
        qWarning("Impressora de cheques: %s", e.what());
    }
    Extenso1 = new platform::words::Extenso(this);
    Extenso1->setObjectName(QStringLiteral("Extenso1"));

    DBGrid1->setQuery(TB_Work_Cheque);
    bridge::forms::GridColumn documento{QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")};
    bridge::forms::GridColumn nominal{QStringLiteral("NOMINAL"), QStringLiteral("Nominal")};
    bridge::forms::GridColumn valor{QStringLiteral("VALOR"), QStringLiteral("Valor")};
    valor.alignment = Qt::AlignRight | Qt::AlignVCenter;
    valor.picture = kPicture;
    DBGrid1->setColumns({documento, nominal, valor});
    // The payee takes the room the number and the amount leave.
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid1->setColumnWidth(0, 90);
    DBGrid1->setColumnWidth(2, 120);

    // Leaving the three fields runs their checks.
    for (QWidget* w : {static_cast<QWidget*>(AdrockSpinEdit1), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(AdrockSpinEdit2)})
        w->installEventFilter(this);

    // A handler may leave midway through stopWithError, abortSilently or a database error. A new
    // button needs the same guarded connection, since an exception must not pass through Qt's
    // event loop.
    connectGuarded(b_executa, &QToolButton::clicked, this, [this] { b_executaClick(); });
    connectGuarded(b_adiciona, &QPushButton::clicked, this, [this] { b_adicionaClick(); });
    connectGuarded(b_modifica, &QPushButton::clicked, this, [this] { b_modificaClick(); });
    connectGuarded(b_exclui, &QPushButton::clicked, this, [this] { b_excluiClick(); });
    connectGuarded(DBGrid1, &bridge::forms::QueryGrid::rowDoubleClicked, this, [this] { DBGrid1DblClick(); });
    connectGuarded(DBGrid1, &bridge::forms::QueryGrid::titleClick, this, [this](int c) { DBGrid1TitleClick(c); });
    connectGuarded(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
    connectGuarded(b_verso, &QToolButton::clicked, this, [this] { b_versoClick(); });
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connectGuarded(b_relacao, &QToolButton::clicked, this, [this] { b_relacaoClick(); });
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connectGuarded(B_selecionar, &QToolButton::clicked, this, [this] { B_selecionarClick(); });
    connectGuarded(b_conta, &QToolButton::clicked, this, [this] { b_contaClick(); });
    connectGuarded(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connectGuarded(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });

    resize(760, 460);
}

void TF_Impressao_Cheque_Olvenza::preparaTabelaDeTrabalho()
{
    // The session's own table: an older one of this session is dropped first.
    server::createWorkCheque(conexao());
    // Tells the destructor that there is a table to drop. In the INSERT below, a dash as document
    // marks a cheque without a number, the same mark numerosEmitidos leaves out.
    tabelaCriada_ = true;
    // Every unnumbered cheque of every account starts in the print set.
    platform::db::exec(QStringLiteral(
        "INSERT INTO work_cheque (SEQUENCIAL_MOVIMENTO_BANCARIO,SEQUENCIAL_CONTA_CORRENTE,DOCUMENTO,NOMINAL,VALOR,IMPRIME,"
        "RECIBO,DATA)\n"
        "SELECT sequencial_movimento_bancario,sequencial_conta_corrente,documento,nominal,valor,1,imprime_recibo,data\n"
        "FROM zelvo_fin.movimento_bancario\n"
        "WHERE (codigo_especie_movimento = 'CHE' and documento = '-' )\n"
        "order by documento, nominal, sequencial_movimento_bancario"));
    // No account has been chosen yet, so a first open lists the rows of all accounts; aplicaFiltro
    // turns the filter on for good.
    filtrado_ = false;
}

// Turns the loss of focus of the bank, agency and account fields into their exit checks. Methods
// that change a field by code call its check themselves, because setValue and setText cause no
// focus event.
bool TF_Impressao_Cheque_Olvenza::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut &&
        (watched == AdrockSpinEdit1 || watched == Edit1 || watched == AdrockSpinEdit2)) {
        // Leaving the field for another control of the dialog; a message box
        // or another window taking the focus is not an exit.
        // A check that sends the focus back to its field makes the field the
        // focus was on lose it: that is no exit of the user's.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        // Example: a wrong agency shows its error and Edit1Exit sends the focus back from the
        // account field. That field then loses the focus, with emVerificacao_ still true, and its
        // own check is skipped; otherwise a second error could follow the first.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && !emVerificacao_) {
            // Restored on every way out, exceptions included; a flag left true would switch the
            // checks off for the rest of the dialog's life.
            const QScopedValueRollback<bool> verificando(emVerificacao_, true);
            platform::ui::guarded([&] {
                if (watched == AdrockSpinEdit1) AdrockSpinEdit1Exit();
                else if (watched == Edit1) Edit1Exit();
                else AdrockSpinEdit2Exit();
            });
        }
    }
    return TF_Single_Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------- refreshes

void TF_Impressao_Cheque_Olvenza::abreWorkCheque()
{
    // Does nothing on an open query. A change of filtrado_ or seq_conta is therefore seen only
    // after a close, which is why aplicaFiltro closes first.
    if (!TB_Work_Cheque->active()) {
        QString sql = QString::fromLatin1(kSelectWork);
        if (filtrado_) sql += QStringLiteral("\nWHERE (imprime = 1) and (sequencial_conta_corrente = :conta)");
        sql += u'\n' + QString::fromLatin1(kOrdemImpressao);
        TB_Work_Cheque->setSql(sql);
        if (filtrado_) TB_Work_Cheque->paramByName(QStringLiteral("conta")).setInteger(seq_conta);
        TB_Work_Cheque->open();
    }
}

void TF_Impressao_Cheque_Olvenza::aplicaFiltro()
{
    // The print set of the account in force.
    TB_Work_Cheque->close();
    filtrado_ = true;
    abreWorkCheque();
}

void TF_Impressao_Cheque_Olvenza::refreshWorkCheque()
{
    // Rereads the rows after a direct UPDATE or DELETE on the table, which the open query does not
    // see by itself. A closed query stays closed.
    if (TB_Work_Cheque->active()) bridge::forms::refreshDataSet(*TB_Work_Cheque);
}

void TF_Impressao_Cheque_Olvenza::atualizaBotoes()
{
    // Has to be called after each step that can change the number of rows. b_adiciona and
    // b_executa are left out because they are the way to fill an empty list.
    const bool temLinhas = TB_Work_Cheque && TB_Work_Cheque->active() && !TB_Work_Cheque->isEmpty();
    for (QWidget* b : {static_cast<QWidget*>(B_Print), static_cast<QWidget*>(SpeedButton1),
                       static_cast<QWidget*>(b_modifica), static_cast<QWidget*>(b_exclui),
                       static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(b_verso),
                       static_cast<QWidget*>(b_relacao), static_cast<QWidget*>(B_selecionar)})
        b->setEnabled(temLinhas);
}

void TF_Impressao_Cheque_Olvenza::atualizaTotal()
{
    // The sum is taken in the database over the whole print set of the account, so marking rows in
    // the grid does not change it.
    Q_Total->close();
    Q_Total->paramByName(QStringLiteral("conta")).setInteger(seq_conta);
    Q_Total->open();
    const platform::db::Field f = Q_Total->fieldByName(QStringLiteral("VALOR"));
    DBEdit1->setText(f.isNull() ? QString() : printing::formatFloat(kPicture, f.asFloat()));
}

// ---------------------------------------------------------------- checks

void TF_Impressao_Cheque_Olvenza::AdrockSpinEdit1Exit()
{
    // An initial number of 0 makes AdrockSpinEdit2Exit propose one for the new account. Without
    // this reset the number of the previous bank's account would stay in the field.
    AdrockSpinEdit3->setValue(0);
    AdrockSpinEdit4->setValue(999999);
    const int banco = AdrockSpinEdit1->value();
    if (banco == 0) return;
    Query q;
    q.setSqlLines({QStringLiteral("SELECT nome, codigo_banco, sequencial_conta_corrente FROM Zelvo_Fin.Banco"),
                   QStringLiteral("WHERE  codigo_banco = :banco")});
    q.paramByName(QStringLiteral("banco")).setInteger(banco);
    q.open();
    if (q.isEmpty()) {
        platform::ui::error(QStringLiteral("Banco Inexistente !"), {}, this);
        AdrockSpinEdit1->setFocus();
        return;
    }
    Edit2->setText(q.fieldByName(QStringLiteral("nome")).asString());
    // Agency and account belong to the bank left behind, so they are cleared before the default
    // account is looked for; a bank without one leaves them for the user to type.
    Edit1->clear();
    AdrockSpinEdit2->setValue(0);
    const platform::db::Field padrao = q.fieldByName(QStringLiteral("sequencial_conta_corrente"));
    if (padrao.isNull()) return;
    // The bank's default account fills agency and account.
    Query c;
    c.setSqlLines({QStringLiteral("SELECT conta_corrente.numero_conta NUMERO_CONTA, Agencia.Codigo_Agencia CODIGO_AGENCIA "
                                  "FROM Zelvo_Fin.Conta_Corrente, Zelvo_Fin.Agencia"),
                   QStringLiteral("WHERE (Agencia.Sequencial_Agencia = Conta_Corrente.Sequencial_Agencia)"),
                   QStringLiteral("  AND (Conta_Corrente.Sequencial_Conta_Corrente = :sequencial_conta_corrente)")});
    c.paramByName(QStringLiteral("sequencial_conta_corrente")).setInteger(padrao.asInteger());
    c.open();
    if (c.isEmpty()) return;
    Edit1->setText(c.fieldByName(QStringLiteral("CODIGO_AGENCIA")).asString());
    // The agency check comes before the account check because it sets AgenciaSelecionada, and the
    // account is searched within that agency.
    Edit1Exit();
    bool ok = false;
    const qlonglong numero = c.fieldByName(QStringLiteral("NUMERO_CONTA")).asString().trimmed().toLongLong(&ok);
    // An account number with letters or above INT_MAX becomes 0, which AdrockSpinEdit2Exit takes
    // as no account: 3000000000 does not fit the field, while 12345 is kept.
    AdrockSpinEdit2->setValue(ok && numero <= INT_MAX ? int(numero) : 0);
    AdrockSpinEdit2Exit();
}

void TF_Impressao_Cheque_Olvenza::Edit1Exit()
{
    // Cleared before anything else, so an empty or unknown code leaves no agency of an earlier
    // check in force.
    AgenciaSelecionada = 0;
    if (Edit1->text().isEmpty()) return;
    Query q;
    q.setSqlLines({QStringLiteral("SELECT Nome, sequencial_agencia FROM ZELVO_Fin.Agencia "),
                   QStringLiteral("WHERE Agencia.Codigo_Banco = :bank  AND "),
                   QStringLiteral("Agencia.Codigo_Agencia = :ag ")});
    q.paramByName(QStringLiteral("bank")).setInteger(AdrockSpinEdit1->value());
    q.paramByName(QStringLiteral("ag")).setString(Edit1->text());
    q.open();
    if (q.isEmpty()) {
        platform::ui::error(QString::fromUtf8("Agência Inexistente !"), {}, this);
        Edit1->setFocus();
        return;
    }
    AgenciaSelecionada = int(q.fieldByName(QStringLiteral("sequencial_agencia")).asInteger());
    Edit3->setText(q.fieldByName(QStringLiteral("Nome")).asString());
}

void TF_Impressao_Cheque_Olvenza::AdrockSpinEdit2Exit()
{
    // Same rule for the account: while the search has not succeeded seq_conta is 0, and with 0 no
    // number is proposed and numeroJaEmitido compares nothing.
    seq_conta = 0;
    const int numero = AdrockSpinEdit2->value();
    if (numero == 0) return;
    // The account number is stored as digits and typed as a number: compared
    // as numbers, so leading zeros in the register do not hide the account.
    Query q;
    q.setSqlLines({QStringLiteral("SELECT nome, sequencial_conta_corrente FROM Zelvo_Fin.Conta_Corrente"),
                   QStringLiteral("WHERE  sequencial_agencia = :agencia"),
                   QStringLiteral("AND    CAST(numero_conta AS BIGINT) = :conta")});
    q.paramByName(QStringLiteral("agencia")).setInteger(AgenciaSelecionada);
    q.paramByName(QStringLiteral("conta")).setInteger(numero);
    q.open();
    if (q.isEmpty()) {
        platform::ui::error(QStringLiteral("Conta Inexistente !"), {}, this);
        AdrockSpinEdit2->setFocus();
        return;
    }
    Edit4->setText(q.fieldByName(QStringLiteral("nome")).asString());
    seq_conta = int(q.fieldByName(QStringLiteral("sequencial_conta_corrente")).asInteger());
    // A number the user typed is kept; only a 0, left by AdrockSpinEdit1Exit or typed by hand, is
    // replaced.
    if (AdrockSpinEdit3->value() != 0) return;
    propoeProximoNumero();
}

// Maps each cheque number issued for the account in force to the movement that has it. The map is
// ordered by number, so propoeProximoNumero finds the highest at its end.
std::map<qlonglong, qlonglong> TF_Impressao_Cheque_Olvenza::numerosEmitidos() const
{
    // Read as numbers: in text order "98" would pass "102", and the number
    // after it would repeat one already issued.
    Query m;
    m.setSqlLines({QStringLiteral("select documento, sequencial_movimento_bancario from zelvo_fin.movimento_bancario "),
                   QStringLiteral("where sequencial_conta_corrente = :sequencial "),
                   QStringLiteral("  and codigo_especie_movimento = 'CHE' "),
                   QStringLiteral("  and documento <> '-' ")});
    m.paramByName(QStringLiteral("sequencial")).setInteger(seq_conta);
    m.open();
    std::map<qlonglong, qlonglong> out;
    for (m.first(); !m.eof(); m.next()) {
        const QString d = m.field(0).asString().trimmed();
        // Documents that are empty or hold other characters are passed over, and so is a number
        // too long for qlonglong, where toLongLong clears ok. '000123' counts as 123.
        bool ok = SaoDigitos(d, Vazio::Recusado);
        const qlonglong n = ok ? d.toLongLong(&ok) : 0;
        // emplace keeps the first movement found when two have the same number.
        if (ok) out.emplace(n, m.field(1).asInteger());
    }
    return out;
}

// Returns the first number of the coming run that another movement already has, or 0 when there is
// none. It walks the keys as imprimeFaces does: starting at 100 with three cheques it tests 100,
// 101 and 102, and an issued 101 is returned unless its movement is the second key.
qlonglong TF_Impressao_Cheque_Olvenza::numeroJaEmitido(const std::vector<qlonglong>& chaves) const
{
    if (chaves.empty() || seq_conta == 0) return 0;
    const std::map<qlonglong, qlonglong> emitidos = numerosEmitidos();
    qlonglong numero = AdrockSpinEdit3->value();
    for (qlonglong chave : chaves) {
        // The movement's own number is not another cheque's.
        const auto it = emitidos.find(numero);
        if (it != emitidos.end() && it->second != chave) return numero;
        ++numero;
    }
    return 0;
}

// With 98 and 102 issued it proposes 103, and gaps below the highest number are not filled. An
// account without numbers starts at 1.
void TF_Impressao_Cheque_Olvenza::propoeProximoNumero()
{
    if (seq_conta == 0) return;
    const std::map<qlonglong, qlonglong> emitidos = numerosEmitidos();
    const qlonglong maior = emitidos.empty() ? 0 : emitidos.rbegin()->first;
    // The limit is applied in qlonglong before the cast, since a document number can exceed what
    // int holds.
    AdrockSpinEdit3->setValue(int(std::min<qlonglong>(maior + 1, AdrockSpinEdit3->maximum())));
}

// ---------------------------------------------------------------- the print set

void TF_Impressao_Cheque_Olvenza::b_executaClick()
{
    // A tool button does not take the focus on a click, so an account just typed may not have been
    // checked yet. Running the check here makes seq_conta match the field before the filter uses
    // it.
    AdrockSpinEdit2Exit();
    abreWorkCheque();
    aplicaFiltro();
    atualizaBotoes();
    atualizaTotal();
}

void TF_Impressao_Cheque_Olvenza::b_adicionaClick()
{
    DBGrid1->setFocus();
    abreWorkCheque();
    {
        TF_Impressao_Cheque_Adiciona_Olvenza adiciona(this);
        adiciona.exec();
    }
    // Read again even when the dialog was cancelled; from here the list is limited to the account
    // in force.
    aplicaFiltro();
    atualizaTotal();
    atualizaBotoes();
}

void TF_Impressao_Cheque_Olvenza::b_modificaClick()
{
    DBGrid1->setFocus();
    if (TB_Work_Cheque->active() && !TB_Work_Cheque->isEmpty())
        F_Impressao_Cheque_Modifica_Olvenza->AlteraRegistro(TB_Work_Cheque);
    atualizaTotal();
}

void TF_Impressao_Cheque_Olvenza::DBGrid1DblClick()
{
    if (b_modifica->isEnabled()) b_modificaClick();
}

void TF_Impressao_Cheque_Olvenza::b_excluiClick()
{
    DBGrid1->setFocus();
    if (platform::ui::confirm(QStringLiteral("Deseja excluir o registro ?"), {}, platform::ui::Answer::Yes, this) &&
        TB_Work_Cheque->active() && !TB_Work_Cheque->isEmpty()) {
        // The current work row only; the movement itself is untouched.
        platform::db::exec(QStringLiteral("DELETE FROM work_cheque WHERE sequencial_movimento_bancario = :sequencial"),
                           {{QStringLiteral("sequencial"),
                             TB_Work_Cheque->fieldByName(QStringLiteral("sequencial_movimento_bancario")).asInteger()}});
        refreshWorkCheque();
    }
    atualizaBotoes();
    atualizaTotal();
}

void TF_Impressao_Cheque_Olvenza::B_selecionarClick()
{
    if (TB_Work_Cheque->active()) DBGrid1->selectAll();
}

void TF_Impressao_Cheque_Olvenza::DBGrid1TitleClick(int) {}

std::vector<qlonglong> TF_Impressao_Cheque_Olvenza::conjuntoImpressao()
{
    // The whole print set of the account, without the limit of the number range that
    // chequesDaSequencia applies. It is read from the table, so it does not depend on the grid
    // being open.
    Query q;
    q.setSql(QStringLiteral("SELECT sequencial_movimento_bancario FROM work_cheque\n"
                            "WHERE (imprime = 1) AND (sequencial_conta_corrente = :conta)\n") +
             QString::fromLatin1(kOrdemImpressao));
    q.paramByName(QStringLiteral("conta")).setInteger(seq_conta);
    q.open();
    std::vector<qlonglong> out;
    for (q.first(); !q.eof(); q.next()) out.push_back(q.field(0).asInteger());
    return out;
}

std::vector<qlonglong> TF_Impressao_Cheque_Olvenza::chequesDaSequencia()
{
    // Both ends count: 120 to 124 gives 5. The sum is done in qlonglong because a final number of
    // INT_MAX with an initial 0 would overflow an int.
    const qlonglong qtde = qlonglong(AdrockSpinEdit4->value()) - AdrockSpinEdit3->value() + 1;
    Q_Cheque->close();
    Q_Cheque->paramByName(QStringLiteral("conta")).setInteger(seq_conta);
    // A final number below the initial one can give a negative count; raised to 0, it yields an
    // empty list.
    Q_Cheque->paramByName(QStringLiteral("qtde")).setInteger(std::max<qlonglong>(qtde, 0));
    Q_Cheque->open();
    std::vector<qlonglong> out;
    for (Q_Cheque->first(); !Q_Cheque->eof(); Q_Cheque->next())
        out.push_back(Q_Cheque->fieldByName(QStringLiteral("Sequencial_Movimento_Bancario")).asInteger());
    return out;
}

std::vector<qlonglong> TF_Impressao_Cheque_Olvenza::chequesSelecionados() const
{
    std::vector<qlonglong> out;
    if (!TB_Work_Cheque->active() || !DBGrid1->selectionModel()) return out;
    const int campo = TB_Work_Cheque->fieldIndex(QStringLiteral("sequencial_movimento_bancario"));
    std::vector<int> linhas;
    for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows()) linhas.push_back(i.row());
    // The selection does not promise rows from top to bottom; sorted, the receipts get the cheques
    // in the order of the grid.
    std::sort(linhas.begin(), linhas.end());
    for (int r : linhas)
        if (r < TB_Work_Cheque->rawRowCount()) out.push_back(TB_Work_Cheque->rawValue(r, campo).toLongLong());
    return out;
}

// ---------------------------------------------------------------- print sequence

void TF_Impressao_Cheque_Olvenza::B_PrintClick()
{
    // The busy cursor through the print run (its questions show the normal one).
    platform::ui::WaitCursor espera;
    NumeroChequeAtual = AdrockSpinEdit3->value();
    // The range is checked before the list is built, since chequesDaSequencia gets its limit from
    // these two fields.
    if (AdrockSpinEdit3->value() == 0 || AdrockSpinEdit4->value() == 0) {
        platform::ui::error(QString::fromUtf8("Número inicial e/ou final não pode ser ZERO !"), {}, this);
        AdrockSpinEdit3->setFocus();
        return;
    }
    if (AdrockSpinEdit3->value() > AdrockSpinEdit4->value()) {
        platform::ui::error(QString::fromUtf8("Número inicial não pode ser maior que o final !"), {}, this);
        AdrockSpinEdit3->setFocus();
        return;
    }
    // The cheques of this sequence, fixed once: faces, numbering, backs,
    // copies and the list all take these, in this order.
    const std::vector<qlonglong> cheques = chequesDaSequencia();
    // A number is never given twice: one already issued for the account to
    // another cheque stops the run before anything is asked or printed.
    if (const qlonglong repetido = numeroJaEmitido(cheques)) {
        platform::ui::error(QString::fromUtf8("O cheque número %1 já foi emitido para esta conta! Informe outro número inicial.")
                                .arg(repetido),
                            {}, this);
        AdrockSpinEdit3->setFocus();
        return;
    }
    // One print run: a print file keeps the faces, the backs and the copies.
    platform::textprint::TextPrinter::Trabalho trabalho(*RDprint1);
    if (platform::ui::confirm(QStringLiteral("Deseja imprimir o(s) cheque(s) ?"), {}, platform::ui::Answer::Yes, this))
        imprimeFaces(cheques);
    // Gives the work rows the numbers that imprimeFaces gives the movements: both start from
    // AdrockSpinEdit3, which must not change until both are done, and walk the same list.
    numeraCheques(cheques);
    if (platform::ui::confirm(QStringLiteral("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?"), {},
                              platform::ui::Answer::Yes, this) &&
        !cheques.empty())
        imprimeVersos(cheques);
    if (platform::ui::confirm(QString::fromUtf8("Deseja imprimir a(s) cópia(s) de cheque(s) ?"), {},
                              platform::ui::Answer::Yes, this) &&
        !cheques.empty())
        imprimeCopias(cheques);
    if (platform::ui::confirm(QString::fromUtf8("Deseja imprimir a relação de cheques emitidos ?"), {},
                              platform::ui::Answer::Yes, this))
        printing::cheque::mostraRelacaoChequesEmitidos(this, cheques, Edit2->text());
    // Closed only after the last print: an abort in imprimeFaces leaves the rows in the print set
    // for another try.
    fechaConjunto(cheques);
    refreshWorkCheque();
    TB_Work_Cheque->close();
    aplicaFiltro();
    atualizaBotoes();
    atualizaTotal();
    // The next run starts after the numbers this one issued.
    propoeProximoNumero();
}

void TF_Impressao_Cheque_Olvenza::numeraCheques(const std::vector<qlonglong>& chaves)
{
    // Work rows only: the movements got their numbers with the faces.
    NumeroChequeAtual = AdrockSpinEdit3->value();
    Query u;
    u.setSqlLines({QStringLiteral("UPDATE work_cheque SET documento = :doc"),
                   QStringLiteral("WHERE sequencial_movimento_bancario = :sequencial")});
    for (qlonglong chave : chaves) {
        u.paramByName(QStringLiteral("doc")).setString(numeroTexto(NumeroChequeAtual));
        u.paramByName(QStringLiteral("sequencial")).setInteger(chave);
        u.execSql();
        NumeroChequeAtual += 1;
    }
    clausula_in_movimento = printing::cheque::textoDasChaves(chaves);
    refreshWorkCheque();
}

void TF_Impressao_Cheque_Olvenza::fechaConjunto(const std::vector<qlonglong>& chaves)
{
    // The numbered rows leave the print set; with none there is nothing to close.
    if (chaves.empty()) return;
    Query u;
    // One placeholder per key is written into the IN list, and vinculaChaves fills them from the
    // same vector; the two calls must get the same keys. The empty list is turned away above
    // because an IN with empty brackets is not valid standard SQL.
    u.setSqlLines({QStringLiteral("UPDATE WORK_CHEQUE"), QStringLiteral("   SET IMPRIME = 0 "),
                   QStringLiteral("WHERE  sequencial_movimento_bancario IN ") +
                       printing::cheque::marcadoresIn(int(chaves.size()))});
    printing::cheque::vinculaChaves(u, chaves);
    u.execSql();
}

void TF_Impressao_Cheque_Olvenza::Imprime_Cheque()
{
    imprimeFaces(chequesDaSequencia());
    propoeProximoNumero();
}

void TF_Impressao_Cheque_Olvenza::Impressao_Verso() { imprimeVersos(conjuntoImpressao()); }

void TF_Impressao_Cheque_Olvenza::b_versoClick()
{
    platform::ui::WaitCursor espera;
    // The button takes the whole print set and ignores the number range. Cheques closed by
    // B_PrintClick are no longer in it.
    const std::vector<qlonglong> chaves = conjuntoImpressao();
    if (!chaves.empty()) imprimeVersos(chaves);
}

void TF_Impressao_Cheque_Olvenza::SpeedButton1Click() { imprimeCopias(conjuntoImpressao()); }

void TF_Impressao_Cheque_Olvenza::b_relacaoClick()
{
    // Unlike the back button, the list goes by the number range: it takes the first cheques of the
    // set, as many as the range has numbers.
    const std::vector<qlonglong> chaves = chequesDaSequencia();
    clausula_in_movimento = printing::cheque::textoDasChaves(chaves);
    printing::cheque::mostraRelacaoChequesEmitidos(this, chaves, Edit2->text());
}

void TF_Impressao_Cheque_Olvenza::SpeedButton2Click()
{
    if (chequesSelecionados().empty()) {
        platform::ui::information(
            QString::fromUtf8("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !"), {}, this);
        platform::ui::abortSilently();
    }
    // The receipt dialog is modal over this one: the selection and the current
    // cheque's account are those of the moment it opens.
    printing::cheque::SelecaoRecibo selecao{chequesSelecionados(), seq_conta};
    // The current row's account takes the place of seq_conta, so the receipts follow the list on
    // screen even if the account field has changed since the last filter.
    if (TB_Work_Cheque->active() && !TB_Work_Cheque->isEmpty())
        selecao.conta = TB_Work_Cheque->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asInteger();
    printing::cheque::mostraRelatorioRecibo(this, selecao);
}

// ---------------------------------------------------------------- lookups

void TF_Impressao_Cheque_Olvenza::pesquisa(QWidget* campo, const QString& sql,
                                          const std::vector<std::pair<QString, QVariant>>& params)
{
    campo->setFocus();
    // Uses the search form the application already has, or a temporary one. propria is declared at
    // method level because global points to it until the result has been read.
    auto* global = qobject_cast<TF_PesquisaGlobal*>(bridge::startupForm("F_PesquisaGlobal"));
    std::unique_ptr<TF_PesquisaGlobal> propria;
    if (!global) {
        propria = std::make_unique<TF_PesquisaGlobal>(this);
        global = propria.get();
    }
    global->Query->close();
    global->Query->setSql(sql);
    for (const auto& [nome, valor] : params) global->Query->paramByName(nome).value = valor;
    // The three lookups select the code as first column and the name second, and the result below
    // is used as the code. A new lookup has to keep that order.
    global->ResultField = 1;
    global->WordSearch = true;
    const QVariant r = global->Open();
    if (r.isNull() || !r.isValid()) return;
    // A value set by code causes no exit, so each branch runs the check of its own field to fill
    // the name and the keys.
    if (campo == AdrockSpinEdit1) {
        AdrockSpinEdit1->setValue(r.toInt());
        AdrockSpinEdit1Exit();
    } else if (campo == Edit1) {
        Edit1->setText(r.toString());
        Edit1Exit();
    } else {
        AdrockSpinEdit2->setValue(r.toString().trimmed().toInt());
        AdrockSpinEdit2Exit();
    }
}

void TF_Impressao_Cheque_Olvenza::b_contaClick()
{
    // :wordsearch is not among the parameters passed; it is left to the search form, as WordSearch
    // is on.
    pesquisa(AdrockSpinEdit1,
             QString::fromUtf8("SELECT CODIGO_BANCO \"Código\", NOME \"Nome do Banco\" FROM ZELVO_FIN.BANCO\n"
                               " WHERE NOME like :wordsearch \nORDER BY CODIGO_BANCO"),
             {});
}

void TF_Impressao_Cheque_Olvenza::SpeedButton3Click()
{
    pesquisa(Edit1,
             QString::fromUtf8("SELECT Codigo_Agencia \"Código\", Nome \"Nome\" FROM Zelvo_Fin.Agencia\n"
                               "WHERE Codigo_Banco = :banco AND Nome like :wordsearch\nORDER BY Codigo_Agencia"),
             {{QStringLiteral("banco"), qlonglong(AdrockSpinEdit1->value())}});
}

void TF_Impressao_Cheque_Olvenza::SpeedButton4Click()
{
    // Needs AgenciaSelecionada from Edit1Exit; while no agency is in force it is 0. The accounts
    // are also limited to the current company.
    pesquisa(AdrockSpinEdit2,
             QString::fromUtf8("SELECT Numero_Conta \"Nro. da Conta\", Nome \"Nome\" FROM Zelvo_Fin.Conta_Corrente\n"
                               "WHERE Sequencial_Agencia = :agencia AND Codigo_Empresa = :empresa\n"
                               "  AND Nome like :wordsearch\nORDER BY Numero_Conta"),
             {{QStringLiteral("agencia"), qlonglong(AgenciaSelecionada)},
              {QStringLiteral("empresa"), EmpresaAtual().toLongLong()}});
}

// ---------------------------------------------------------------- the export's factory

QWidget* CriaImpressaoChequeOlvenza()
{
    // One dialog at a time: a second call returns the one still alive. It is made without a
    // parent.
    if (!F_Impressao_Cheque_Olvenza) F_Impressao_Cheque_Olvenza = new TF_Impressao_Cheque_Olvenza();
    return F_Impressao_Cheque_Olvenza;
}
