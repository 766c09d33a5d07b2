/*
 * Runs a bank's return reader on a chosen file and shows the rows it leaves. A click goes through
 * lerComMensagens to lerRetorno, which checks the bank number, looks up the reader's name and
 * passes the form to the callback; the reader then fills Q_Retorno. The grid model keeps row
 * positions and reads values from that query when drawing, so it has to be reloaded after changes.
 * The text table uses the same row filter and value formatting as the grid. setChamaLeitor must be
 * called before a file can be read.
 */
#include "host/objects/processar_retorno.h"

#include <QFileInfo>

#include <QAbstractTableModel>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>
#include <vector>

#include "bridge/exports/catalogue.h"
#include "platform/db/query.h"
#include "platform/ui/forms.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

namespace {

// How a value of Q_Retorno is shown: amounts with two decimals and a comma,
// dates as dd/MM/yyyy, null as nothing.
QString mostra(const QString& coluna, const QVariant& v)
{
    // Tested first, so a null amount shows as blank and not as 0,00.
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    // The column name decides before the type does: 1200 in a VALOR_ column shows as "1200,00",
    // while the rule for doubles below would give "1200". A value that is not a number falls
    // through to its plain text.
    if (coluna.startsWith(QLatin1String("VALOR_"), Qt::CaseInsensitive)) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok) return QString::number(d, 'f', 2).replace(u'.', u',');
    }
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // A whole number held as a double loses its decimals, so 15.0 shows as "15"; 2.5 goes on
        // to the general conversion.
        if (d == double(qlonglong(d))) return QString::number(qlonglong(d));
    }
    return v.toString();
}

// The rows of a query the grid shows, as their places in the query (deleted
// rows left out); only a query at rest is shown. The values are read from
// the query when they are drawn, never copied.
std::vector<int> visiveis(const platform::db::Query& q)
{
    std::vector<int> linhas;
    // A query that is closed, or in the middle of an edit or insert, gives an empty list.
    if (!q.active() || q.state() != platform::db::Query::State::Browse) return linhas;
    const int n = q.rawRowCount();
    linhas.reserve(std::size_t(n));
    // Positions count deleted rows too: with row 1 of four deleted the list is 0, 2, 3.
    for (int i = 0; i < n; ++i)
        if (!q.rawDeleted(i)) linhas.push_back(i);
    return linhas;
}

}  // namespace

// Table model over the query. Names and row positions are a snapshot taken by recarrega, while the
// values are live, so data checks both against the query again.
class TF_Processar_Retorno::Modelo : public QAbstractTableModel {
public:
    explicit Modelo(platform::db::Query* q, QObject* parent) : QAbstractTableModel(parent), q_(q)
    {
        // A reader changes the query many times in a row. The first signal starts a zero timer and
        // the others return at the flag, so 500 changes made before control returns to the event
        // loop cause one reload. The timer is tied to this model and does not fire once the model
        // is gone.
        auto agenda = [this] {
            if (agendado_) return;
            agendado_ = true;
            QTimer::singleShot(0, this, [this] { recarrega(); });
        };
        connect(q_, &platform::db::Query::afterOpen, this, agenda);
        connect(q_, &platform::db::Query::afterClose, this, agenda);
        connect(q_, &platform::db::Query::dataChanged, this, agenda);
    }
    void recarrega()
    {
        // Cleared before the reload, so that a later change can schedule a new one. After a direct
        // call, a timer still waiting just reloads once more.
        agendado_ = false;
        // The names and rows change only between the begin and end calls, because views size
        // themselves from both and must drop their old indexes.
        beginResetModel();
        nomes_ = q_->active() ? q_->fieldNames() : QStringList();
        linhas_ = visiveis(*q_);
        endResetModel();
    }
    // A table has no child rows, so a valid parent gets 0 here and in columnCount.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(linhas_.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(nomes_.size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role != Qt::DisplayRole || !i.isValid() || std::size_t(i.row()) >= linhas_.size()) return {};
        // The query may have changed since the rows were counted: the grid
        // is reloaded right after, and shows nothing of a row gone meanwhile.
        const int linha = linhas_[std::size_t(i.row())];
        if (!q_->active() || linha >= q_->rawRowCount() || i.column() >= q_->fieldCount()) return {};
        return mostra(nomes_.at(i.column()), q_->rawValue(linha, i.column()));
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Horizontal) return s < nomes_.size() ? nomes_.at(s) : QVariant();
        // Numbers the grid rows from 1; after deletions this is not the position in the query.
        return s + 1;
    }

private:
    // Not owned; the form is the parent of both.
    platform::db::Query* q_;
    QStringList nomes_;
    // Query position for each grid row.
    std::vector<int> linhas_;
    bool agendado_ = false;
};

TF_Processar_Retorno::TF_Processar_Retorno(const QString& databaseName, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("F_Processar_Retorno"));
    setWindowTitle(QStringLiteral("Processar Arquivo Retorno"));
    resize(900, 520);

    Q_Retorno = new platform::db::Query(this, databaseName);
    Q_Retorno->setObjectName(QStringLiteral("Q_Retorno"));
    // The select names no table, so the rows a reader writes live in the query's cache.
    Q_Retorno->setCachedUpdates(true);
    Q_Retorno->setSql(sqlRetorno());

    Q_LocalizaPagamento = new platform::db::Query(this, databaseName);
    Q_LocalizaPagamento->setObjectName(QStringLiteral("Q_LocalizaPagamento"));
    Q_LocalizaPagamento->setSqlLines({QStringLiteral("select i.sequencial_item_pagamento "),
                                      QStringLiteral(" from zelvo_fin.item_pagamento_eletronico i"),
                                      QStringLiteral("where id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade")});

    Q_Banco = new platform::db::Query(this, databaseName);
    Q_Banco->setObjectName(QStringLiteral("Q_Banco"));
    Q_Banco->setSqlLines({QStringLiteral("select retorno_pagamento_eletronico"),
                          QStringLiteral("  from zelvo_fin.banco"),
                          QStringLiteral(" where codigo_banco = :codigo_banco")});

    auto* layout = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Banco"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(80);
    linha->addWidget(Edit1);
    linha->addWidget(new QLabel(QStringLiteral("Arquivo"), this));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    linha->addWidget(Edit2, 1);
    b_arquivo = new QToolButton(this);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));
    linha->addWidget(b_arquivo);
    b_ler = new QPushButton(QStringLiteral("&Ler Retorno"), this);
    b_ler->setObjectName(QStringLiteral("b_ler"));
    linha->addWidget(b_ler);
    layout->addLayout(linha);

    Label8 = new QLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setAlignment(Qt::AlignCenter);
    QFont f = Label8->font();
    f.setBold(true);
    Label8->setFont(f);
    layout->addWidget(Label8);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Comes after Q_Retorno is created, because the model connects to its signals at once.
    modelo_ = new Modelo(Q_Retorno, this);
    DBGrid1->setModel(modelo_);
    layout->addWidget(DBGrid1, 1);

    b_processa = new QPushButton(QStringLiteral("&Processa Retorno"), this);
    b_processa->setObjectName(QStringLiteral("b_processa"));
    b_processa->setEnabled(false);
    layout->addWidget(b_processa, 0, Qt::AlignRight);

    connect(b_ler, &QPushButton::clicked, this, [this] { lerComMensagens(); });
    connect(b_arquivo, &QToolButton::clicked, this, [this] {
        // With no file chosen the path already entered stays.
        if (auto p = platform::ui::openFileName(QStringLiteral("Arquivo Retorno"), {}, QStringLiteral("Retorno (*.ret *.RET *.txt *.TXT);;Todos (*)"), {}, this))
            Edit2->setText(*p);
    });
    connect(b_processa, &QPushButton::clicked, this, [this] {
        // Only reports the number of rows read; no row is changed here.
        platform::ui::information(QStringLiteral("As %1 linhas lidas ficam com o sistema hospedeiro para o processamento do retorno.")
                                      .arg(Q_Retorno->recordCount()),
                                  windowTitle(), this);
    });
}

TF_Processar_Retorno::~TF_Processar_Retorno() = default;

// The column order here is also the order in the grid and in the text table. The quotes keep the
// names in capitals. An amount column needs the VALOR_ prefix to be shown with two decimals.
QString TF_Processar_Retorno::sqlRetorno()
{
    // One placeholder row that names the result columns and gives them their
    // kinds; a reader deletes it before it writes its own rows.
    return QStringLiteral(
        "select /*PRG# 3756*/ 0 as \"ID\", cast('' as varchar(26)) as \"SITUACAO\", cast('' as varchar(26)) as \"CGC\",\n"
        "       cast('' as varchar(26)) as \"FORNECEDOR\", 0 as \"BANCO\", cast('' as varchar(26)) as \"AGENCIA\",\n"
        "       cast('' as varchar(26)) as \"DIGITO_AGENCIA\", 0 as \"CONTA_CORRENTE\", cast('' as varchar(26)) as \"DIGITO_CONTA_CORRENTE\",\n"
        "       cast('' as varchar(51)) as \"CAMPO_TOTAL\", cast('' as varchar(26)) as \"NUMERO_PAGAMENTO\",\n"
        "       0 as \"VALOR_DOCUMENTO\", 0 as \"VALOR_PAGAMENTO\", 0 as \"TIPO_DOCUMENTO\", 0 as \"FORMA_PAGAMENTO\",\n"
        "       cast(null as date) as \"DATA_VENCIMENTO\", cast(null as date) as \"DATA_PAGAMENTO\",\n"
        "       cast('' as varchar(26)) as \"IR1\", cast('' as varchar(26)) as \"IR2\", cast('' as varchar(26)) as \"IR3\",\n"
        "       cast('' as varchar(26)) as \"IR4\", cast('' as varchar(26)) as \"IR5\", cast('' as varchar(26)) as \"NUMERO_TITULO\",\n"
        "       cast('' as varchar(1)) as \"TIPO\", 0 as \"CODIGO_BANCO\", 0 as \"ID_TITULO_PAGAR_MODALIDADE\",\n"
        "       0 as \"PROCESSAR\", 0 as \"AGENDAMENTO\"");
}

const QStringList& TF_Processar_Retorno::leitoresRetorno()
{
// Turns the catalogue's reader list into strings, using the export name and ignoring the routine.
// A reader added to that list is therefore accepted here without a second edit. The list is built
// once, on the first call.
#define TES_READER_NAME(exp, routine) QStringLiteral(#exp),
    static const QStringList nomes{TES_READER_EXPORTS(TES_READER_NAME)};
#undef TES_READER_NAME
    return nomes;
}

// Goes from bank number to export name in three checks: the bank exists, its name is not blank,
// and the name is in leitoresRetorno. The last comparison is exact, so a name that differs in case
// is refused.
QString TF_Processar_Retorno::leitorDoBanco(int banco)
{
    // Also closes the query when an earlier call left it open by throwing on an unknown bank.
    Q_Banco->close();
    Q_Banco->paramByName(QStringLiteral("codigo_banco")).setInteger(banco);
    Q_Banco->open();
    if (Q_Banco->eof()) throw std::runtime_error(QStringLiteral("Banco %1 não cadastrado.").arg(banco).toStdString());
    // Taken as a copy before the close, since the field has no row afterwards. Trimming allows for
    // padding in the stored name.
    const QString nome = Q_Banco->fieldByName(QStringLiteral("retorno_pagamento_eletronico")).asString().trimmed();
    Q_Banco->close();
    if (nome.isEmpty())
        throw std::runtime_error(
            QStringLiteral("O banco %1 não tem leitor de arquivo retorno cadastrado (RETORNO_PAGAMENTO_ELETRONICO).").arg(banco).toStdString());
    // A name stored in the database must never call another entry point.
    if (!leitoresRetorno().contains(nome))
        throw std::runtime_error(QStringLiteral("\"%1\", cadastrado para o banco %2, não é um leitor de arquivo retorno.")
                                     .arg(nome)
                                     .arg(banco)
                                     .toStdString());
    return nome;
}

void TF_Processar_Retorno::lerRetorno()
{
    bool ok = false;
    // "001" and " 1 " both give bank 1; an empty text, letters, zero and negatives are refused
    // below.
    const int banco = Edit1->text().trimmed().toInt(&ok);
    if (!ok || banco <= 0) throw std::runtime_error(("Banco inválido: \"" + Edit1->text() + "\".").toStdString());
    // Looked up before the callback is tested, so a wrong bank is reported even when no library is
    // loaded.
    const QString nome = leitorDoBanco(banco);
    if (!chama_) throw std::runtime_error("A biblioteca de tesouraria não está carregada.");
    // The reader takes the address of a widget pointer, and this has no address to give. The
    // variable lives only for the call, so the reader must not keep that address.
    QWidget* self = this;
    chama_(nome.toLatin1().constData(), &self);
}

void TF_Processar_Retorno::lerComMensagens()
{
    // A long file: the busy cursor at once, the progress window after a second.
    platform::ui::Progress progresso(QStringLiteral("Lendo o arquivo retorno %1…").arg(QFileInfo(Edit2->text()).fileName()),
                                     0, this);
    // A SilentAbort ends the reading without a message. Its handler stands before the general one,
    // which would otherwise catch it if it derives from std::exception.
    try {
        lerRetorno();
    } catch (const platform::ui::SilentAbort&) {
    } catch (const std::exception& e) {
        platform::ui::error(QString::fromUtf8(e.what()), windowTitle(), this);
    }
    // Reloaded directly because the scheduled reload would run only after this method returns, and
    // the columns are sized from the new rows. It also runs after an error, so the grid shows
    // whatever the reader left.
    modelo_->recarrega();
    DBGrid1->resizeColumnsToContents();
}

QString TF_Processar_Retorno::tabela(platform::db::Query& q)
{
    // Goes through the stream version, so both forms give the same text; this one holds the whole
    // table in memory.
    QString out;
    QTextStream s(&out);
    tabela(q, s);
    s.flush();
    return out;
}

void TF_Processar_Retorno::tabela(platform::db::Query& q, QTextStream& out)
{
    // Two passes over the rows, the widths first, then each line written as
    // it is formed: a return of many lines is never held as text.
    const std::vector<int> linhas = visiveis(q);
    // A closed query has no names and no rows, and the output is then two empty lines.
    const QStringList nomes = q.active() ? q.fieldNames() : QStringList();
    std::vector<int> largura;
    // Widths start from the names, so a heading is at least as wide as its column even when the
    // values are shorter.
    for (const QString& n : nomes) largura.push_back(int(n.size()));
    for (int l : linhas)
        for (int c = 0; c < int(nomes.size()); ++c)
            largura[std::size_t(c)] = std::max(largura[std::size_t(c)], int(mostra(nomes.at(c), q.rawValue(l, c)).size()));
    // One buffer serves all the lines.
    QString s;
    // Joins one line from a function that gives the text of column c. For ID and BANCO with the
    // values 1 and 15 the lines are "ID | BANCO", "-- | -----" and "1  | 15"; padding at the end
    // of a line is cut.
    auto junta = [&](auto texto) {
        s.clear();
        for (int c = 0; c < nomes.size(); ++c) {
            if (c) s += QStringLiteral(" | ");
            s += texto(c).leftJustified(largura[std::size_t(c)]);
        }
        while (s.endsWith(u' ')) s.chop(1);
        out << s << u'\n';
    };
    junta([&](int c) { return nomes.at(c); });
    junta([&](int c) { return QString(largura[std::size_t(c)], u'-'); });
    // Formats each value a second time, so the query must not change between the passes or the
    // widths would no longer fit.
    for (int l : linhas) junta([&](int c) { return mostra(nomes.at(c), q.rawValue(l, c)); });
}
