/*
 * Reads and writes the database side of a remittance run and prepares rows and statements for the
 * dialog. loadItems() brings titles and transfers into one column set, with a Reader serving each
 * row from cells and letting unchanged groups of derived columns reuse the row before. Sending
 * moves a batch from 'A' to 'E': claimFile() commits a 'P' row naming the file to be published,
 * recordSent() turns batch and file row to 'E' in one transaction, and releaseFile() drops a 'P'
 * row that came to nothing. items() has to run before settledTitles(), which uses the batch key it
 * keeps.
 */
#include "remittance/data/store.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstring>
#include <map>

#include "bridge/sessao.h"
#include "platform/db/cursor.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/text/texto.h"
#include "remittance/core/columns.h"
#include "remittance/core/record.h"
#include "remittance/layouts/registry.h"

namespace remittance::data {

// Takes literals, not variables. Adjacent literals inside one call join into a single text, which
// is how the long statements below are built, so each continuation has to bring its own leading
// space or two SQL words run together.
#define C(name) QStringLiteral(name)

namespace {

// An unknown name throws here, before a statement is made, instead of giving back a connection
// that cannot be used.
QSqlDatabase connectionOf(const QString& name)
{
    platform::db::Database* d = platform::db::Database::byName(name);
    if (!d) throw platform::db::DatabaseError(("Banco de dados '" + name + "' não encontrado").toStdString());
    return d->connection();
}

// Covers both an invalid QVariant, which Reader gives for a null cell, and a valid type holding a
// null.
bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// A date or date-time is taken as it is, the latter losing its time of day; another type goes
// through its text and isoDate(). A null gives an invalid date, which dateValue() turns back into
// a null.
QDate dateOf(const QVariant& v)
{
    if (isNull(v)) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return isoDate(v.toString());
}

// Stores a missing date as an empty value, so that isNull() recognises it later; a QVariant
// holding an invalid QDate would still carry the date type.
QVariant dateValue(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// A null reaches yyyymmdd() as an invalid date, so that function decides how a missing date is
// written.
QString ymd(const QVariant& v)
{
    const QDate d = dateOf(v);
    return yyyymmdd(d);
}

// Oracle's "a || b" with a null part taken as empty.
QString cat(std::initializer_list<QString> parts)
{
    QString s;
    for (const QString& p : parts) s += p;
    return s;
}

// A statement with the positions of its result columns, for reading many
// rows. Each row's columns are taken from the engine once, as cells, and
// every read of the row is served from them.
class Reader {
public:
    using Cell = platform::db::Cursor::Cell;
    // The calls have an order: bind() the parameters, exec() once, then next() before each row.
    // Column positions exist after exec(), and cells hold a row after a next() that returned true.
    Reader(const QString& db, const QString& sql) : q_(connectionOf(db), sql) {}
    void bind(const QString& name, const QVariant& v) { q_.bind(name, v); }
    void exec()
    {
        q_.exec();
        const int n = q_.columnCount();
        // Keys are upper-case whatever case the engine reports, so callers have to ask in upper
        // case. Of two result columns with one name the later would replace the earlier, hence
        // aliases such as F_CGC and CGC_EMPRESA in the statements.
        for (int i = 0; i < n; ++i) index_.insert(q_.columnName(i).toUpper().toLatin1(), i);
        all_.resize(size_t(n));
        // These positions and the cells beside them are sized once per statement; next()
        // overwrites the cells in place for each row.
        for (int i = 0; i < n; ++i) all_[size_t(i)] = i;
        cells_.resize(size_t(n));
    }
    bool next()
    {
        // Each row starts the learnt sequence of asks from its beginning; indexOf() moves on from
        // there.
        cursor_ = 0;
        if (!q_.next()) return false;
        // One call fetches the whole row. The text cells refer to the engine's bytes, so what has
        // to outlive the row is copied, as date() and unchanged() do.
        q_.cells(all_.data(), int(all_.size()), cells_.data());
        return true;
    }
    QVariant operator[](const char* column) const { return valueAt(indexOf(column)); }
    // textOf((*this)[column]), a text made once from the engine's bytes.
    QString text(const char* column) const
    {
        const int at = indexOf(column);
        const Cell& c = cells_[size_t(at)];
        switch (c.kind) {
        case Cell::Null: return {};
        case Cell::Text: return QString::fromUtf8(c.utf8);
        case Cell::Integer: return TextoInteiro(c.integer);
        // Real and Other cells go through a QVariant; the frequent kinds above avoid making one.
        default: return textOf(valueAt(at));
        }
    }
    // dateOf((*this)[column]); a text the column gave the row before is not
    // read again (most rows of a batch share their dates).
    QDate date(const char* column) const
    {
        const int at = indexOf(column);
        const Cell& c = cells_[size_t(at)];
        if (c.kind == Cell::Null) return {};
        if (c.kind != Cell::Text) return dateOf(valueAt(at));
        // The cache has one slot per column position and grows when a date column is first read,
        // so columns that are never read as dates cost little.
        if (lastDates_.size() <= size_t(at)) lastDates_.resize(size_t(at) + 1);
        auto& [bytes, date] = lastDates_[size_t(at)];
        // A null slot has not been filled yet. Otherwise the bytes are compared before parsing: a
        // hundred rows in a row with the same date text parse it once. The bytes are copied
        // because the cell's own are gone with the next row.
        if (bytes.isNull() || QByteArrayView(bytes) != c.utf8) {
            bytes = c.utf8.toByteArray();
            date = isoDate(QString::fromUtf8(c.utf8));
        }
        return date;
    }
    // The position of a result column, for a reader that asks by position.
    int column(const char* name) const
    {
        // Looks the name up without touching the learnt sequence of asks, so positions can be
        // resolved between exec() and the first row without disturbing the reads that follow.
        const auto it = index_.constFind(QByteArray(name));
        if (it == index_.constEnd()) throw platform::db::DatabaseError(std::string("Field '") + name + "' not found");
        return *it;
    }
    // Copies result columns into the row's columns as the database gives
    // them, sources[k] into targets[k]: a value a column shares with the
    // rows before is not made again.
    void copy(const std::vector<int>& sources, const std::vector<ItemCol>& targets, Row& row, SharedValues& shared) const
    {
        // Both lists must have the same length and order, since the k-th target takes the k-th
        // source; loadItems() fills them in pairs. No name is looked up per row.
        for (size_t k = 0; k < sources.size(); ++k) put(sources[k], row, targets[k], shared);
    }

    // Columns a derived value is made of, and what they held on the row
    // before: where none changed, the derived values are the row before's.
    class Sources {
    public:
        Sources(const Reader& q, std::initializer_list<const char*> columns)
        {
            // Names are resolved here, so a Sources is made after exec(), and a column absent from
            // the statement throws before the first row is read.
            for (const char* c : columns) at_.push_back(q.column(c));
            last_.resize(at_.size());
        }

    private:
        friend class Reader;
        // A copy of one cell that outlives its row; the text is owned here rather than referring
        // to the engine's bytes.
        struct Held {
            Cell::Kind kind = Cell::Other;
            qint64 integer = 0;
            double real = 0;
            std::string utf8;
        };
        std::vector<int> at_;
        std::vector<Held> last_;
        // Keeps the first row from counting as unchanged against these default values.
        bool seen_ = false;
    };
    // Whether the sources hold on this row what they held on the row
    // before; they are remembered for the next.
    bool unchanged(Sources& s) const
    {
        // Has to be asked on every row. If a row were skipped, the comparison would be with an
        // older row while the caller copies its values from the row just before.
        bool same = s.seen_;
        s.seen_ = true;
        for (size_t k = 0; k < s.at_.size(); ++k) {
            const Cell& c = cells_[size_t(s.at_[k])];
            auto& h = s.last_[k];
            // (A value the cursor gives only as a QVariant, Other, is never
            // equal: what is made of it is made again. A fraction is equal
            // to the same bits only, so -0 is not 0.)
            const bool equal = c.kind == h.kind && (c.kind == Cell::Null ||
                                                    (c.kind == Cell::Integer && c.integer == h.integer) ||
                                                    (c.kind == Cell::Real && std::memcmp(&c.real, &h.real, sizeof c.real) == 0) ||
                                                    (c.kind == Cell::Text && std::string_view(c.utf8.data(), size_t(c.utf8.size())) == h.utf8));
            // The loop goes on after a difference so that the later sources are remembered as
            // well; stopping at the first change would leave them holding an older row's values.
            if (equal) continue;
            same = false;
            h.kind = c.kind;
            h.integer = c.integer;
            h.real = c.real;
            h.utf8.assign(c.utf8.data(), size_t(c.utf8.size()));
        }
        return same;
    }

private:
    // The column's value with the types the cursor gives.
    QVariant valueAt(int at) const
    {
        const Cell& c = cells_[size_t(at)];
        switch (c.kind) {
        case Cell::Null: return {};
        case Cell::Integer: return QVariant(c.integer);
        case Cell::Real: return QVariant(c.real);
        case Cell::Text: return QVariant(QString::fromUtf8(c.utf8));
        case Cell::Other: break;
        }
        // The cell of an Other column carries no value of its own, so the cursor is asked for it.
        return q_.value(at);
    }
    void put(int source, Row& row, ItemCol target, SharedValues& shared) const
    {
        const Cell& c = cells_[size_t(source)];
        switch (c.kind) {
        // A null is not written: the target stays as the row had it, which for a new row is empty.
        case Cell::Null: return;
        case Cell::Integer: row.setShared(target, QVariant(c.integer)); return;
        case Cell::Real: row.setShared(target, QVariant(c.real)); return;
        case Cell::Text:
            // The pool is searched by column and raw bytes first. A position of 0 or more means
            // the text is already there, and the row just points at it without a new QString being
            // made; otherwise the text is converted and added.
            if (const int at = shared.indexOfUtf8(int(target), c.utf8); at >= 0) row.pointShared(int(target), at);
            else row.setShared(target, QVariant(QString::fromUtf8(c.utf8)));
            return;
        case Cell::Other: row.setShared(target, q_.value(source)); return;
        }
    }
    // Columns are asked for in the same order on every row: the asks of a
    // row are learnt as a sequence (a column asked twice is in it twice),
    // and each ask is found at its turn in it, its name compared as text
    // (never by where it is kept). An ask out of turn is looked up by name
    // and learnt at its place.
    int indexOf(const char* column) const
    {
        const size_t n = asked_.size();
        // Looks at up to four places from the current turn on, because a group taken from the row
        // before skips its asks. With the turn at 5 and two asks skipped, the match is at place 7
        // and the turn becomes 8.
        for (size_t k = cursor_; k < n && k < cursor_ + 4; ++k)
            if (std::strcmp(asked_[k].first.constData(), column) == 0) {
                cursor_ = k + 1;
                return asked_[k].second;
            }
        const QByteArray name(column);
        const auto it = index_.constFind(name);
        if (it == index_.constEnd()) throw platform::db::DatabaseError(std::string("Field '") + column + "' not found");
        // Beyond the limit an unlearnt ask still works through the hash; it is merely not added.
        // This bounds the list when rows keep taking different paths.
        if (n < kMaxAsks) {
            asked_.insert(asked_.begin() + std::ptrdiff_t(cursor_), {name, *it});
            ++cursor_;
        }
        return *it;
    }
    static constexpr size_t kMaxAsks = 1024;
    platform::db::Cursor q_;
    QHash<QByteArray, int> index_;   // upper-case name -> position
    std::vector<int> all_;           // 0, 1, ... every column, for cells()
    std::vector<Cell> cells_;        // the row's columns
    // These members are changed by const reads. They affect how fast a value is found, not which
    // value, but they also mean that two threads cannot read one Reader at the same time, even
    // through const methods.
    mutable std::vector<std::pair<QByteArray, int>> asked_;
    mutable std::vector<std::pair<QByteArray, QDate>> lastDates_;   // by position
    mutable size_t cursor_ = 0;
};

// Columns of the item source read as the table gives them.
const ItemCol kModalityColumns[] = {
    ItemCol::DIGITO_CODIGO_BARRA, ItemCol::DATA_VENCIMENTO_BOLETO, ItemCol::DATA_PAGAMENTO_BOLETO,
    ItemCol::VALOR_DOCUMENTO, ItemCol::CARTEIRA, ItemCol::FATOR_VENCIMENTO, ItemCol::NOSSO_NUMERO,
    ItemCol::INSTRUCAO, ItemCol::MODALIDADE_PAGAMENTO, ItemCol::DESCRICAO_MODALIDADE, ItemCol::CAMPO_LIVRE,
    ItemCol::CODIGO_BANCO_FORNECEDOR, ItemCol::DIGITO_AGENCIA_FORNECEDOR, ItemCol::CODIGO_COMPENSACAO,
    ItemCol::TIPO_CONTRIBUINTE, ItemCol::ID_CONTRIBUINTE, ItemCol::NOME_CONTRIBUINTE,
    ItemCol::CODIGO_RECEITA_TRIBUTO, ItemCol::NUMERO_REFERENCIA_TRIBUTO, ItemCol::CODIGO_DIVIDA_ATIVA,
    ItemCol::NUMERO_PARCELA_NOTIFICACAO, ItemCol::EXERCICIO, ItemCol::RENAVAM, ItemCol::NOVO_RENAVAM,
    ItemCol::UNIDADE_FEDERATIVA, ItemCol::CODIGO_MUNICIPIO, ItemCol::PLACA, ItemCol::VALOR_RECEITA_BRUTA_ACUMULADA,
    ItemCol::PAGAMENTO_FGTS, ItemCol::ID_FGTS, ItemCol::NUMERO_LACRE_CONECT_SOCIAL,
    ItemCol::DIGITO_LACRE_CONECT_SOCIAL, ItemCol::CODIGO_FILIAL, ItemCol::LINHA_DIGITAVEL_BOLETO,
    ItemCol::CODIGO_BARRA_BOLETO, ItemCol::CODIGO_RASTREAMENTO, ItemCol::CODIGO_MOTIVO_ALEGACAO,
    ItemCol::RECONHECIMENTO_DIVIDA, ItemCol::MOEDA, ItemCol::RAZAO_SOCIAL_PAGADOR, ItemCol::TIPO_PESSOA_PAGADOR,
    ItemCol::CNPJ_CPF_PAGADOR, ItemCol::RAZAO_SOCIAL_SACADOR, ItemCol::TIPO_PESSOA_SACADOR,
    ItemCol::CNPJ_CPF_SACADOR, ItemCol::TIPO_CHAVE, ItemCol::CHAVE_PIX, ItemCol::PIX_QRCODE,
    ItemCol::COMP_TIPO_SERVICO, ItemCol::VALOR_HONORARIO, ItemCol::VALOR_OUTRAS_ENTIDADES,
    ItemCol::INDICATIVO_FORMA_PAGAMENTO,
};

// Titles, modalities, suppliers and companies are inner joins, so an item lacking one of them
// gives no row. The INSS parameter and the supplier's bank are left joins: without them the item
// stays and their columns are null.
QString titleItemsSql(const QString& program)
{
    QString m;
    // Every name is written with a trailing comma and space, so the column that follows the list
    // in the statement needs no comma before it.
    for (ItemCol c : kModalityColumns) m += C("M.") + QString::fromLatin1(nameOf(c)) + C(", ");
    return C("SELECT ") + program +
           C(" I.SEQUENCIAL_ITEM_PAGAMENTO, T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA,"
             " E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.CGC AS CGC_EMPRESA, E.INSCRICAO_ESTADUAL AS INSCRICAO_EMPRESA,"
             " T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, T.DATA_EMISSAO, T.DATA_VENCIMENTO AS T_DATA_VENCIMENTO,"
             " T.DATA_DESCONTO AS T_DATA_DESCONTO, T.DATA_VENCIMENTO_ORIGINAL, T.TIPO_DESCONTO, T.DESCONTO,"
             " T.DESCONTO_DIARIO, T.DESPESAS, T.ABATIMENTO, T.MULTA, T.MORA_DIARIA, T.TAXA_BOLETO,"
             " T.VALOR AS VALOR_NOMINAL_TITULO, T.ORIGEM, T.OBSERVACAO_PAGFOR, ") +
           m +
           C("M.TIPO_DOCUMENTO, M.CODIGO_INDICE AS M_CODIGO_INDICE, M.FINALIDADE_DOC AS M_FINALIDADE_DOC,"
             " M.TIPO_CONTA AS M_TIPO_CONTA, M.CODIGO_BANCO_MODALIDADE, M.CODIGO_AGENCIA_FORNECEDOR AS M_AGENCIA,"
             " M.CONTA_CORRENTE_FORNECEDOR, M.DIGITO_CONTA_FORNECEDOR, M.RAZAO_SOCIAL_FAVORECIDO AS M_FAVORECIDO,"
             " M.TIPO_PESSOA_FAVORECIDO AS M_TIPO_PESSOA_FAVORECIDO, M.CNPJ_CPF_FAVORECIDO, M.HORA_CONSULTA_SALDO,"
             " M.VALOR AS M_VALOR, M.INSCRICAO_ESTADUAL AS M_INSCRICAO_ESTADUAL,"
             " F.CODIGO_FORNECEDOR, F.TIPO_PESSOA, F.RAZAO_SOCIAL AS F_RAZAO_SOCIAL, F.ENDERECO AS F_ENDERECO,"
             " F.NUMERO AS F_NUMERO, F.BAIRRO AS F_BAIRRO, F.CIDADE AS F_CIDADE, F.CEP AS F_CEP, F.CGC AS F_CGC,"
             " F.UF AS F_UF, F.E_MAIL AS F_E_MAIL, F.FONE AS F_FONE,"
             " PP.CODIGO AS PP_CODIGO, BF.NOME AS BF_NOME, BF.CODIGO_ISPB AS BF_CODIGO_ISPB,"
             " P.DATA_PAGAMENTO AS P_DATA_PAGAMENTO"
             " FROM ZELVO_FIN.ITEM_PAGAMENTO_ELETRONICO I"
             " JOIN ZELVO_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO"
             " JOIN ZELVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR"
             " JOIN ZELVO_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE"
             " JOIN ZELVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
             " JOIN ZELVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
             " LEFT JOIN ZELVO_RH.PARAMETRO_PAGAMENTO_INSS PP ON PP.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS"
             " LEFT JOIN ZELVO_FIN.BANCO BF ON BF.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR"
             " WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"
             " ORDER BY I.SEQUENCIAL_ITEM_PAGAMENTO");
}

// The paying company E comes from the payment, while F is the company owning the destination
// account and takes the supplier's place. Its columns use the F_ aliases of the titles' statement.
// The joins are all inner, so a transfer without account, branch or company gives no row.
QString transferItemsSql(const QString& program)
{
    return C("SELECT ") + program +
           C(" I.ID_ITEM_PAGAMENTO_TRANSF, E.CODIGO_EMPRESA, E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.CGC AS CGC_EMPRESA,"
             " E.INSCRICAO_ESTADUAL AS INSCRICAO_EMPRESA, I.DOCUMENTO, I.COMPLEMENTO, I.VALOR,"
             " I.MODALIDADE_PAGAMENTO, I.TIPO_DOC, I.FINALIDADE_DOC, I.TIPO_CONTA, P.DATA_PAGAMENTO, P.REMESSA_PIX,"
             " F.TIPO_PESSOA, F.RAZAO_SOCIAL AS F_RAZAO_SOCIAL, F.BAIRRO AS F_BAIRRO, F.CIDADE AS F_CIDADE,"
             " F.CEP AS F_CEP, F.CGC AS F_CGC, F.UF AS F_UF, F.CODIGO_EMPRESA AS F_CODIGO_EMPRESA,"
             " F.ENDERECO AS F_ENDERECO, F.NUMERO AS F_NUMERO,"
             " A.CODIGO_BANCO AS A_CODIGO_BANCO, A.CODIGO_AGENCIA AS A_CODIGO_AGENCIA, A.DIGITO AS A_DIGITO,"
             " C.NUMERO_CONTA AS C_NUMERO_CONTA, C.DIGITO AS C_DIGITO"
             " FROM ZELVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA I"
             " JOIN ZELVO_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO"
             " JOIN ZELVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
             " JOIN ZELVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = I.SEQUENCIAL_CONTA_DESTINO"
             " JOIN ZELVO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
             " JOIN ZELVO_FIS.EMPRESA F ON F.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
             " WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"
             " ORDER BY I.ID_ITEM_PAGAMENTO_TRANSF");
}

// The last character of a trimmed account digit, and what precedes it.
QString lastOf(const QString& s) { return s.isEmpty() ? QString() : s.right(1); }

// The type of account of a title item as the item source converts it:
// CC -> 1, PP -> 2, a number as a number; another value is reported.
QVariant accountTypeOf(const QVariant& raw, const remittance::layouts::DataQuirks& bank, QString& problem)
{
    // Cleared on each call, so that a good value following a bad one does not keep the bad one's
    // message.
    problem.clear();
    // A missing type is no problem: the column stays empty and nothing is reported.
    if (isNull(raw)) return {};
    const QString s = raw.toString();
    // For such a bank the text goes out unchanged and unchecked, so no problem can arise.
    if (bank.accountTypeAsIs) return s;
    // The comparison is exact. "CC" becomes "1", whereas "cc" is left as it is, fails the
    // conversion to a number below and is reported.
    const QString mapped = s == u"CC" ? C("1") : s == u"PP" ? C("2") : s;
    bool ok = false;
    const qlonglong n = TiraEspacos(mapped).toLongLong(&ok);
    if (!ok) {
        problem = C("Tipo de conta \"") + s + C("\" inválido no título: use CC, PP ou um número!");
        return {};
    }
    // The text is made anew from the number, so "01" and "1" give the same account type.
    return TextoInteiro(n);
}

}  // namespace

// --- the dialog's statements

QStringList batchListSql()
{
    // The view is wrapped in an outer select so that the ordering can name X's columns. The caller
    // binds :situacao; the comment line marks the place of the ORDER BY clause.
    return {C("SELECT * FROM (SELECT /*PRG# 3613*/ V.* FROM ZELVO_FIN.V_PAGAMENTO_ELETRONICO V"),
            C(" WHERE V.SITUACAO = :situacao AND V.TIPO = 'E') X"),
            C("/* Clausula ORDER BY */"),
            C("ORDER BY X.DATA DESC, X.DATA_PAGAMENTO DESC")};
}

// Inner joins throughout: an account whose history, movement kind or settlement type is missing
// gives no row, and parametersFrom() then answers with nothing. The bank has to match both the
// branch and the parameter row, which keeps out parameters belonging to another bank.
QStringList parameterSql()
{
    return {
        C("SELECT /*PRG# 3613*/ P.QUANTIDADE_APROVACAO, P.CODIGO_TIPO_BAIXA, P.SEQUENCIAL_CONTA_CORRENTE,"),
        C("       P.CODIGO_ESPECIE_MOVIMENTO, P.CODIGO_HISTORICO_BANCARIO, P.DIRETORIO_ARQUIVO_REMESSA,"),
        C("       P.DIRETORIO_ARQUIVO_RETORNO, P.NUMERO_PAGAMENTO, P.SEQUENCIAL_PAGA_ELETRONICO,"),
        C("       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, B.CODIGO_BANCO, B.NOME AS BANCO,"),
        C("       A.CODIGO_AGENCIA, A.DIGITO AS DIGITO_AGENCIA, A.NOME AS AGENCIA, A.ENDERECO AS ENDERECO_AGENCIA,"),
        C("       C.NUMERO_CONTA, C.DIGITO AS DIGITO_CONTA, C.NOME AS NOME_CONTA, C.IDENTIFICACAO_EMPRESA,"),
        C("       C.CONTA_COMPLEMENTAR, C.CNPJ_EMPRESA, C.CODIGO_CONVENIO_PAGFOR AS CODIGO_CONVENIO_PAGAMENTO,"),
        C("       E.TIPO_PESSOA AS TIPO_PESSOA_EMPRESA, H.DESCRICAO AS HISTORICO, EM.TIPO AS TIPO_ESPECIE,"),
        C("       TB.DESCRICAO AS DESCRICAO_BAIXA, E.ENDERECO AS ENDERECO_EMPRESA, E.NUMERO AS NUMERO_EMPRESA,"),
        C("       E.CIDADE, E.UF, E.CEP AS CEP_EMPRESA,"),
        C("       B.VERSAO_LEIAUTE_ARQUIVO_PAGFOR, B.DENSIDADE_GRAVACAO_PAGFOR, B.VERSAO_LEIAUTE_ARQUIVO,"),
        C("       B.VERSAO_LEIAUTE_LOTE_PAGFOR"),
        C("  FROM ZELVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO P"),
        C("  JOIN ZELVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE"),
        C("  JOIN ZELVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        C("  JOIN ZELVO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
        C("  JOIN ZELVO_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO AND B.CODIGO_BANCO = P.CODIGO_BANCO"),
        C("  JOIN ZELVO_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = P.CODIGO_HISTORICO_BANCARIO"),
        C("  JOIN ZELVO_FIN.ESPECIE_MOVIMENTO EM ON EM.CODIGO_ESPECIE_MOVIMENTO = P.CODIGO_ESPECIE_MOVIMENTO"),
        C("  JOIN ZELVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"),
        C(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
    };
}

// Reads the query's current record and does not move it, so the caller positions it first.
Row batchFrom(platform::db::Query& q)
{
    Row r(batchColumns());
    // A closed, empty or finished query gives a row that has its columns but no values, not an
    // error.
    if (!q.active() || q.isEmpty() || q.eof()) return r;
    const auto& cols = r.columns();
    for (int i = 0; i < cols.size(); ++i) {
        // Columns are matched by name; one that the query does not return stays empty.
        const int f = q.fieldIndex(cols.name(i));
        if (f >= 0) r.set(i, q.field(f).value());
    }
    // The loop may have stored a date-time or a text. It is replaced by a plain date, and the
    // file's form is then made from that date.
    r.set(BatchCol::DATA_PAGAMENTO, dateValue(dateOf(r.value(BatchCol::DATA_PAGAMENTO))));
    r.set(BatchCol::DATA_PAGAMENTO_ARQUIVO, ymd(r.value(BatchCol::DATA_PAGAMENTO)));
    return r;
}

// Unlike batchFrom(), an empty query gives no row at all, and the query is moved to its first
// record. Columns found by name are copied; the rest of the function derives the columns the
// statement does not return.
std::optional<Row> parametersFrom(platform::db::Query& q)
{
    if (!q.active() || q.isEmpty()) return std::nullopt;
    q.first();
    Row r(parameterColumns());
    const auto& cols = r.columns();
    for (int i = 0; i < cols.size(); ++i) {
        const int f = q.fieldIndex(cols.name(i));
        if (f >= 0) r.set(i, q.field(f).value());
    }
    // Reads from the query and not from the row, so a derived column does not depend on the row
    // having a place for its source.
    auto val = [&](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
    const QString conta = val("NUMERO_CONTA");
    const QString digito = val("DIGITO_CONTA");
    // A digit of several characters gives all but its last to the account: account "4567" with
    // digit "12" becomes "45671" and "2". With an empty digit the max() keeps the length from
    // going negative and the account stays as it is.
    const QString contaHsbc = digito.size() == 1 ? conta : conta + digito.left(std::max<qsizetype>(0, digito.size() - 1));
    const QString digitoHsbc = digito.size() == 1 ? digito : lastOf(digito);
    r.set(ParamCol::NUMERO_CONTA_HSBC, contaHsbc);
    r.set(ParamCol::NUMERO_CONTA_BRASIL, contaHsbc);
    r.set(ParamCol::DIGITO_CONTA_HSBC, digitoHsbc);
    r.set(ParamCol::DIGITO_CONTA_BRASIL, digitoHsbc);
    // Whatever is not exactly "J", an empty type included, is written as "01".
    r.set(ParamCol::TIPO_INSCRICAO_EMPRESA, val("TIPO_PESSOA_EMPRESA") == u'J' ? C("02") : C("01"));
    r.set(ParamCol::ENDERECO, cat({val("ENDERECO_EMPRESA"), C(" "), val("NUMERO_EMPRESA")}));
    // "12345-678" loses its hyphen and is split into "12345" and "678".
    const QString cep = QString(val("CEP_EMPRESA")).remove(u'-');
    r.set(ParamCol::CEP, cep.mid(0, 5));
    r.set(ParamCol::COMPLEMENTO_CEP, cep.mid(5, 4));
    const QString ident = val("IDENTIFICACAO_EMPRESA");
    // The identification is cut or zero-filled on the left to 12 characters. Bank "033", branch
    // "01234" and identification "123456" give "03301234000000123456".
    r.set(ParamCol::CODIGO_CONVENIO_SANTANDER,
          val("CODIGO_BANCO").left(3) + val("CODIGO_AGENCIA").left(5) +
              (ident.size() >= 12 ? ident.left(12) : QString(12 - ident.size(), u'0') + ident));
    return r;
}

// --- derived columns of the item source

int diasAtraso(const QDate& vencimentoOriginal, const QDate& dataPagamento)
{
    // With either date missing there is nothing to count, and the item is treated as not late.
    if (!vencimentoOriginal.isValid() || !dataPagamento.isValid()) return 0;
    QDate from = vencimentoOriginal;
    // A due date on a weekend is moved to Monday when the payment is made on a Monday. Due
    // Saturday and paid the next Monday counts 0 days; due Friday counts 3. Paid on Tuesday, the
    // Saturday is not moved and also counts 3.
    if (dataPagamento.dayOfWeek() == 1) {
        if (from.dayOfWeek() == 6) from = from.addDays(2);
        else if (from.dayOfWeek() == 7) from = from.addDays(1);
    }
    // Negative when the payment comes before the due date; loadItems() charges late interest for
    // positive results alone.
    return int(from.daysTo(dataPagamento));
}

// Separates the last two characters and fills the rest with zeros on its right to 13, so the
// result has 15 characters: "123.456.789-09" gives "1234567890000" and "09". A document with
// nothing before those two comes back unpadded, and an empty one stays empty.
QString cpfColumn(const QString& document)
{
    QString s = document;
    s.remove(u'-').remove(u'.').remove(u'/');
    if (s.isEmpty()) return {};
    // The max() keeps the length at zero for a one-character document, where taking two away would
    // give a negative length.
    const QString base = s.left(std::max<qsizetype>(0, s.size() - 2));
    const QString tail = s.size() >= 2 ? s.right(2) : s;
    if (base.isEmpty()) return tail;
    return (base.size() >= 13 ? base.left(13) : base + QString(13 - base.size(), u'0')) + tail;
}

int nextNumberOf(const QStringList& names)
{
    // Starts below zero, so that without a usable name the result is 0 and a highest ending of
    // "00" leads to 1.
    int best = -1;
    for (const QString& n : names) {
        if (n.size() < 2) continue;
        const QString end = n.right(2);
        // isDigit() also accepts digits of other scripts; the upper bound limits the ending to
        // ASCII digits. Names ending otherwise are passed over: of "PAG07", "PAG12" and "PAGX" the
        // result is 13.
        if (!end[0].isDigit() || !end[1].isDigit() || end[0].unicode() > u'9' || end[1].unicode() > u'9') continue;
        best = std::max(best, end.toInt());
    }
    return best + 1;
}

// Reads the titles, then the transfers, into rows with the same columns, and finishes with a pass
// that writes the batch's totals. The given payment date takes precedence over the one stored with
// the batch when days late are counted.
std::vector<Row> loadItems(qint64 seq, const QDate& dataPagamento, const QString& program, const QString& db)
{
    std::vector<Row> rows;
    const auto cols = itemColumns();
    // One pool of values serves all the rows of the batch, titles and transfers alike, so a text
    // repeated in a column need not be stored per row.
    const auto shared = std::make_shared<SharedValues>(cols->size());

    {
        // The braces end this reader, and with it its statement, before the transfers are read.
        Reader q(db, titleItemsSql(program));
        q.bind(C("SEQUENCIAL_PAGAMENTO"), seq);
        // Comes before the lists and groups below, which turn column names into positions that do
        // not exist until the statement has run.
        q.exec();
        // The columns read as the statement gives them, by position.
        std::vector<int> sources;
        std::vector<ItemCol> targets;
        // Adds to both lists at once, which keeps the pairs aligned for copy().
        const auto direct = [&](ItemCol c, const char* source) {
            targets.push_back(c);
            sources.push_back(q.column(source));
        };
        // These columns have the same name in the statement and in the item row, so one name
        // serves as source and target; a name missing from the statement throws here.
        for (ItemCol c : {ItemCol::SEQUENCIAL_ITEM_PAGAMENTO, ItemCol::SEQUENCIAL_TITULO_PAGAR, ItemCol::CODIGO_EMPRESA, ItemCol::RAZAO_SOCIAL_EMPRESA, ItemCol::CGC_EMPRESA, ItemCol::INSCRICAO_EMPRESA, ItemCol::NUMERO_TITULO, ItemCol::NUMERO_TITULO_BANCO, ItemCol::TIPO_DESCONTO, ItemCol::DESCONTO, ItemCol::DESCONTO_DIARIO, ItemCol::DESPESAS, ItemCol::ABATIMENTO, ItemCol::MULTA, ItemCol::MORA_DIARIA, ItemCol::TAXA_BOLETO, ItemCol::VALOR_NOMINAL_TITULO, ItemCol::ORIGEM, ItemCol::OBSERVACAO_PAGFOR, ItemCol::TIPO_DOCUMENTO, ItemCol::CODIGO_FORNECEDOR, ItemCol::TIPO_PESSOA})
            direct(c, nameOf(c));
        // The two boleto dates are among these. Their raw values are replaced further down by
        // plain dates, so copy() has to run before the derived groups.
        for (ItemCol c : kModalityColumns) direct(c, nameOf(c));
        // ... and those kept under a name of their own.
        for (const auto& [c, source] : std::initializer_list<std::pair<ItemCol, const char*>>{
                                                             {ItemCol::TIPO_CONTA_TITULO_PAGAR, "M_TIPO_CONTA"},
                                                             {ItemCol::RAZAO_SOCIAL_FORNECEDOR, "F_RAZAO_SOCIAL"},
                                                             {ItemCol::BAIRRO_FORNECEDOR, "F_BAIRRO"},
                                                             {ItemCol::CIDADE_FORNECEDOR, "F_CIDADE"},
                                                             {ItemCol::CEP_FORNECEDOR, "F_CEP"},
                                                             {ItemCol::CGC_FORNECEDOR, "F_CGC"},
                                                             {ItemCol::UF_FORNECEDOR, "F_UF"},
                                                             {ItemCol::CONTA_CORRENTE, "CONTA_CORRENTE_FORNECEDOR"},
                                                             {ItemCol::DIGITO_CONTA_CORRENTE, "DIGITO_CONTA_FORNECEDOR"},
                                                             {ItemCol::VALOR_BRUTO, "M_VALOR"},
                                                             {ItemCol::CODIGO_PARAMETRO_PAG_INSS, "PP_CODIGO"},
                                                             {ItemCol::INSCRICAO_ESTADUAL_TRIBUTO, "M_INSCRICAO_ESTADUAL"},
                                                             {ItemCol::NOME_BANCO_FORNECEDOR, "BF_NOME"},
                                                             {ItemCol::CODIGO_ISPB, "BF_CODIGO_ISPB"},
                                                             {ItemCol::EMAIL_FORNECEDOR, "F_E_MAIL"},
                                                             {ItemCol::FONE_FORNECEDOR, "F_FONE"}})
            direct(c, source);
        int held = 0;   // own values of the row before: the next one's room
        // What each group of derived columns is made of. The rows of a batch
        // repeat their dates, suppliers and accounts: a group whose sources
        // hold what they held on the row before takes that row's values.
        using S = Reader::Sources;
        // A group has to list everything its columns depend on. The due date's text depends on the
        // bank as well as the date, so leaving the bank out would repeat one bank's format on
        // another bank's item. The payment date passed to loadItems() is constant for the call and
        // needs no entry.
        S emissaoOf(q, {"DATA_EMISSAO"}), vencimentoOf(q, {"T_DATA_VENCIMENTO", "CODIGO_BANCO_MODALIDADE"}),
            descontoOf(q, {"T_DATA_DESCONTO"}), boletoOf(q, {"DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"}),
            atrasoOf(q, {"DATA_VENCIMENTO_ORIGINAL", "P_DATA_PAGAMENTO", "MORA_DIARIA"}), indiceOf(q, {"M_CODIGO_INDICE"}),
            finalidadeOf(q, {"M_FINALIDADE_DOC"}), tipoContaOf(q, {"M_TIPO_CONTA", "CODIGO_BANCO_MODALIDADE"}),
            enderecoOf(q, {"F_ENDERECO", "F_NUMERO"}), cpfOf(q, {"F_CGC"}), agenciaOf(q, {"M_AGENCIA"}),
            contaOf(q, {"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"}),
            cnpjFavorecidoOf(q, {"CNPJ_CPF_FAVORECIDO", "F_CGC", "CODIGO_BANCO_MODALIDADE"}),
            cpfFavorecidoOf(q, {"CNPJ_CPF_FAVORECIDO"}),
            horaOf(q, {"HORA_CONSULTA_SALDO"}), modalidadeOf(q, {"MODALIDADE_PAGAMENTO"}),
            pixOf(q, {"CNPJ_CPF_FAVORECIDO", "BF_CODIGO_ISPB", "M_TIPO_CONTA"});
        QString tipoContaProblem;   // what the type of account of the row before gave
        while (q.next()) {
            Row r(cols);
            r.reserve(held);
            // Has to be the same pool that copy() receives below, because copy() makes the row
            // point at positions in that pool.
            r.useShared(shared);
            r.setShared(ItemCol::TIPO, C("D"));
            q.copy(sources, targets, r, *shared);
            // Taken again for each row, since the push_back() at the end of the loop may move the
            // rows to other memory.
            const Row* before = rows.empty() ? nullptr : &rows.back();
            // The group's columns, the row before's when its sources did not change.
            const auto same = [&](S& sources, std::initializer_list<ItemCol> columns) {
                // unchanged() is evaluated first because it also remembers this row's sources;
                // testing for a row before it would skip that on the first row.
                if (!q.unchanged(sources) || !before) return false;
                for (ItemCol c : columns) r.sameAs(*before, c);
                return true;
            };
            // The quirks of the bank of the item's modality.
            const remittance::layouts::DataQuirks& bank =
                remittance::layouts::dataQuirks(int(numberOf(q["CODIGO_BANCO_MODALIDADE"])));
            // One column keeps the date as a value, the other its yyyymmdd text. The groups below
            // work alike: on a change the columns are made again, otherwise they are taken from
            // the row before.
            if (!same(emissaoOf, {ItemCol::DATA_EMISSAO_SEM_FORMATO, ItemCol::DATA_EMISSAO})) {
                const QDate emissao = q.date("DATA_EMISSAO");
                r.setShared(ItemCol::DATA_EMISSAO_SEM_FORMATO, dateValue(emissao));
                r.setShared(ItemCol::DATA_EMISSAO, ymd(dateValue(emissao)));
            }
            // The text has the day first for banks whose quirks ask for it, and the year first for
            // the others.
            if (!same(vencimentoOf, {ItemCol::DATA_VENCIMENTO_SEM_FORMATO, ItemCol::DATA_VENCIMENTO})) {
                const QDate vencimento = q.date("T_DATA_VENCIMENTO");
                r.setShared(ItemCol::DATA_VENCIMENTO_SEM_FORMATO, dateValue(vencimento));
                r.setShared(ItemCol::DATA_VENCIMENTO, bank.dueDateDayFirst ? ddmmyyyy(vencimento) : yyyymmdd(vencimento));
            }
            // Here the plain name holds the text and the one ending in 1 holds the date, the
            // reverse of what the issue and due date names suggest.
            if (!same(descontoOf, {ItemCol::DATA_DESCONTO, ItemCol::DATA_DESCONTO1})) {
                const QDate desconto = q.date("T_DATA_DESCONTO");
                r.setShared(ItemCol::DATA_DESCONTO, ymd(dateValue(desconto)));
                r.setShared(ItemCol::DATA_DESCONTO1, dateValue(desconto));
            }
            if (!same(boletoOf, {ItemCol::DATA_VENCIMENTO_BOLETO, ItemCol::DATA_PAGAMENTO_BOLETO})) {
                r.setShared(ItemCol::DATA_VENCIMENTO_BOLETO, dateValue(q.date("DATA_VENCIMENTO_BOLETO")));
                r.setShared(ItemCol::DATA_PAGAMENTO_BOLETO, dateValue(q.date("DATA_PAGAMENTO_BOLETO")));
            }
            if (!same(indiceOf, {ItemCol::CODIGO_MOEDA, ItemCol::CODIGO_INDICE})) {
                const QVariant indice = q["M_CODIGO_INDICE"];
                r.setShared(ItemCol::CODIGO_MOEDA, indice);
                // Index 1 is written as 9 in this column, while CODIGO_MOEDA above keeps the raw
                // index. A null stays null in both.
                r.setShared(ItemCol::CODIGO_INDICE, !isNull(indice) && numberOf(indice) == 1 ? QVariant(9) : indice);
            }
            // A null stays null instead of becoming an empty text; another value becomes text
            // whatever type the engine gave it.
            if (!same(finalidadeOf, {ItemCol::FINALIDADE_DOC}))
                r.setShared(ItemCol::FINALIDADE_DOC, isNull(q["M_FINALIDADE_DOC"]) ? QVariant() : QVariant(q.text("M_FINALIDADE_DOC")));
            // When the group is unchanged accountTypeOf() is not called, and the problem text
            // still holds what the same sources gave before. It is therefore right for this row
            // too and is added to it below.
            if (!same(tipoContaOf, {ItemCol::TIPO_CONTA}))
                r.setShared(ItemCol::TIPO_CONTA, accountTypeOf(q["M_TIPO_CONTA"], bank, tipoContaProblem));
            // A type of account that cannot be read is each row's problem.
            if (!tipoContaProblem.isEmpty()) r.addProblem(tipoContaProblem);
            // The separating space is written even when street or number is null, so the result is
            // not empty for a supplier without an address.
            if (!same(enderecoOf, {ItemCol::ENDERECO_FORNECEDOR}))
                r.setShared(ItemCol::ENDERECO_FORNECEDOR, cat({q.text("F_ENDERECO"), C(" "), q.text("F_NUMERO")}));
            if (!same(cpfOf, {ItemCol::CPF_FORNECEDOR})) r.setShared(ItemCol::CPF_FORNECEDOR, cpfColumn(q.text("F_CGC")));
            if (!same(agenciaOf, {ItemCol::CODIGO_AGENCIA_FORNECEDOR}))
                r.setShared(ItemCol::CODIGO_AGENCIA_FORNECEDOR, isNull(q["M_AGENCIA"]) ? QVariant() : QVariant(q.text("M_AGENCIA")));
            // As in parametersFrom(), the leading characters of a long digit move to the account:
            // "98765" with "43" gives "987654" and "3". The digit goes through TiraEspacos()
            // first, so that blanks do not count towards its length.
            if (!same(contaOf, {ItemCol::CONTA_CORRENTE_HSBC, ItemCol::DIGITO_CONTA_CORRENTE_HSBC})) {
                const QString conta = q.text("CONTA_CORRENTE_FORNECEDOR");
                const QString digito = TiraEspacos(q.text("DIGITO_CONTA_FORNECEDOR"));
                r.setShared(ItemCol::CONTA_CORRENTE_HSBC, digito.size() > 1 ? conta + digito.left(digito.size() - 1) : conta);
                r.setShared(ItemCol::DIGITO_CONTA_CORRENTE_HSBC, digito.size() == 1 ? digito : lastOf(digito));
            }
            // The favoured party, the supplier where the bank's items leave it out.
            const bool fallback = bank.favouredFallsBackToSupplier;
            // Name and person type fall back separately: a party with a name but no type keeps its
            // name and takes the supplier's type. These two columns belong to no group and are
            // read again for each row.
            QVariant favorecido = q["M_FAVORECIDO"], tipoFavorecido = q["M_TIPO_PESSOA_FAVORECIDO"];
            if (fallback && isNull(favorecido)) favorecido = q["F_RAZAO_SOCIAL"];
            if (fallback && isNull(tipoFavorecido)) tipoFavorecido = q["TIPO_PESSOA"];
            r.setShared(ItemCol::RAZAO_SOCIAL_FAVORECIDO, favorecido);
            r.setShared(ItemCol::TIPO_PESSOA_FAVORECIDO, tipoFavorecido);
            // With the fallback, a missing document is replaced by the supplier's as stored;
            // without it the column becomes an empty text. As the bank decides which, its code is
            // among the group's sources.
            if (!same(cnpjFavorecidoOf, {ItemCol::CNPJ_FAVORECIDO})) {
                const bool semDocumento = isNull(q["CNPJ_CPF_FAVORECIDO"]);
                r.setShared(ItemCol::CNPJ_FAVORECIDO,
                            fallback && semDocumento ? q.text("F_CGC") : TiraEspacos(q.text("CNPJ_CPF_FAVORECIDO")));
            }
            if (!same(cpfFavorecidoOf, {ItemCol::CPF_FAVORECIDO}))
                r.setShared(ItemCol::CPF_FAVORECIDO, cpfColumn(TiraEspacos(q.text("CNPJ_CPF_FAVORECIDO"))));
            if (!same(horaOf, {ItemCol::HORA_CONSULTA_SALDO})) {
                const QVariant hora = q["HORA_CONSULTA_SALDO"];
                // For a null the column is simply not set, and a following row with the same null
                // takes over that empty column.
                if (!isNull(hora)) {
                    // A text is tried in ISO form first and then in the form with a space between
                    // date and time. A time of 14:35 gives "1435"; a text that fits neither form
                    // leaves the column null instead of stopping the load.
                    QDateTime dt = hora.typeId() == QMetaType::QDateTime ? hora.toDateTime()
                                                                         : QDateTime::fromString(hora.toString(), Qt::ISODate);
                    if (!dt.isValid()) dt = QDateTime::fromString(hora.toString(), C("yyyy-MM-dd HH:mm:ss"));
                    r.setShared(ItemCol::HORA_CONSULTA_SALDO, dt.isValid() ? dt.toString(C("HHmm")) : QVariant());
                }
            }
            // Derived from the modality here, with 1 for "45" and "47" and 0 for another or an
            // empty one; transfers take this column from their payment instead.
            if (!same(modalidadeOf, {ItemCol::REMESSA_PIX})) {
                const QString modalidade = q.text("MODALIDADE_PAGAMENTO");
                r.setShared(ItemCol::REMESSA_PIX, modalidade == u"45" || modalidade == u"47" ? 1 : 0);
            }
            if (!same(pixOf, {ItemCol::INFORMACAO_PIX})) {
                const QString documento = q.text("CNPJ_CPF_FAVORECIDO");
                QString doc = SoNumeros(documento);
                // Brings the document to 14 digits: eleven digits such as 12345678909 become
                // 00012345678909, and a longer one is cut on the right.
                doc = doc.size() >= 14 ? doc.left(14) : QString(14 - doc.size(), u'0') + doc;
                // A missing document is left out altogether, so the text then begins with the
                // bank's code and not with 14 zeros.
                r.setShared(ItemCol::INFORMACAO_PIX, isNull(q["CNPJ_CPF_FAVORECIDO"])
                                                         ? cat({q.text("BF_CODIGO_ISPB"), q.text("M_TIPO_CONTA")})
                                                         : cat({doc, q.text("BF_CODIGO_ISPB"), q.text("M_TIPO_CONTA")}));
            }
            if (!same(atrasoOf, {ItemCol::DATA_VENCIMENTO_ORIGINAL, ItemCol::DATA_PAGAMENTO_SEM_FORMATO, ItemCol::DIAS_ATRASO,
                                 ItemCol::VALOR_MORA})) {
                const QDate original = q.date("DATA_VENCIMENTO_ORIGINAL");
                const QDate pagamento = q.date("P_DATA_PAGAMENTO");
                r.setShared(ItemCol::DATA_VENCIMENTO_ORIGINAL, dateValue(original));
                r.setShared(ItemCol::DATA_PAGAMENTO_SEM_FORMATO, dateValue(pagamento));
                // The caller's payment date wins; the one stored with the batch is used when the
                // caller gave no valid date.
                const int dias = diasAtraso(original, dataPagamento.isValid() ? dataPagamento : pagamento);
                r.setShared(ItemCol::DIAS_ATRASO, dias);
                // Three days late at 0.50 a day gives 1.5. A payment on time or early gives 0.0,
                // although DIAS_ATRASO itself may be negative.
                r.setShared(ItemCol::VALOR_MORA, dias > 0 ? dias * numberOf(q["MORA_DIARIA"]) : 0.0);
            }
            // Read before the row is moved into the vector, after which r no longer has its values
            // to count.
            held = r.valueCount();
            rows.push_back(std::move(r));
        }
    }
    {
        // Transfers fill the same columns, so the writers can treat both kinds of item alike. The
        // destination company stands in as supplier and favoured party, and what a transfer does
        // not have gets a fixed value. No groups are used here; the columns are made for each row.
        Reader q(db, transferItemsSql(program));
        q.bind(C("SEQUENCIAL_PAGAMENTO"), seq);
        q.exec();
        int held = 0;
        while (q.next()) {
            Row r(cols);
            r.reserve(held);
            r.useShared(shared);
            const QDate pagamento = q.date("DATA_PAGAMENTO");
            r.setShared(ItemCol::TIPO, C("T"));
            r.setShared(ItemCol::CODIGO_EMPRESA, q["CODIGO_EMPRESA"]);
            r.setShared(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO, q["ID_ITEM_PAGAMENTO_TRANSF"]);
            // No title stands behind a transfer, and key 0 says so, as it does in a Fault.
            r.setShared(ItemCol::SEQUENCIAL_TITULO_PAGAR, 0);
            r.setShared(ItemCol::RAZAO_SOCIAL_EMPRESA, q["RAZAO_SOCIAL_EMPRESA"]);
            r.setShared(ItemCol::CGC_EMPRESA, q["CGC_EMPRESA"]);
            r.setShared(ItemCol::INSCRICAO_EMPRESA, q["INSCRICAO_EMPRESA"]);
            // Document and complement are joined by a slash, present even without a complement,
            // and cut to 35 characters. The next column keeps the document whole.
            r.setShared(ItemCol::NUMERO_TITULO, cat({q.text("DOCUMENTO"), C("/"), q.text("COMPLEMENTO")}).left(35));
            r.setShared(ItemCol::NUMERO_TITULO_BANCO, q["DOCUMENTO"]);
            // Eight zeros, the width of a yyyymmdd date, stand for the issue date a transfer does
            // not have; the discount date below is filled the same way.
            r.setShared(ItemCol::DATA_EMISSAO, C("00000000"));
            // The payment date also serves as due date and original due date, which agrees with
            // the zero days late set below.
            r.setShared(ItemCol::DATA_VENCIMENTO_SEM_FORMATO, dateValue(pagamento));
            r.setShared(ItemCol::DATA_VENCIMENTO, ymd(dateValue(pagamento)));
            r.setShared(ItemCol::DATA_DESCONTO, C("00000000"));
            r.setShared(ItemCol::DATA_VENCIMENTO_ORIGINAL, dateValue(pagamento));
            r.setShared(ItemCol::TIPO_DESCONTO, C("P"));
            // These amounts and codes have no source in a transfer and are set to 0 instead of
            // being left null.
            for (ItemCol c : {ItemCol::DESCONTO, ItemCol::DESCONTO_DIARIO, ItemCol::DESPESAS, ItemCol::ABATIMENTO, ItemCol::MULTA, ItemCol::MORA_DIARIA, ItemCol::DIGITO_CODIGO_BARRA, ItemCol::DIAS_ATRASO, ItemCol::CARTEIRA, ItemCol::FATOR_VENCIMENTO, ItemCol::CODIGO_PARAMETRO_PAG_INSS, ItemCol::VALOR_HONORARIO, ItemCol::VALOR_OUTRAS_ENTIDADES, ItemCol::TAXA_BOLETO})
                r.setShared(c, 0);
            r.setShared(ItemCol::VALOR_MORA, 0.0);
            r.setShared(ItemCol::TIPO_DOCUMENTO, C("01"));
            // The same 9 that a title row gets for index 1.
            r.setShared(ItemCol::CODIGO_INDICE, 9);
            r.setShared(ItemCol::CODIGO_MOEDA, 9);
            r.setShared(ItemCol::VALOR_DOCUMENTO, q["VALOR"]);
            r.setShared(ItemCol::MODALIDADE_PAGAMENTO, q["MODALIDADE_PAGAMENTO"]);
            r.setShared(ItemCol::DESCRICAO_MODALIDADE, C(" "));
            r.setShared(ItemCol::CAMPO_LIVRE, q["TIPO_DOC"]);
            r.setShared(ItemCol::FINALIDADE_DOC, q["FINALIDADE_DOC"]);
            r.setShared(ItemCol::TIPO_CONTA_TITULO_PAGAR, q["TIPO_CONTA"]);
            r.setShared(ItemCol::TIPO_PESSOA, q["TIPO_PESSOA"]);
            r.setShared(ItemCol::RAZAO_SOCIAL_FORNECEDOR, q["F_RAZAO_SOCIAL"]);
            r.setShared(ItemCol::BAIRRO_FORNECEDOR, q["F_BAIRRO"]);
            r.setShared(ItemCol::CIDADE_FORNECEDOR, q["F_CIDADE"]);
            r.setShared(ItemCol::CEP_FORNECEDOR, q["F_CEP"]);
            r.setShared(ItemCol::CGC_FORNECEDOR, q["F_CGC"]);
            r.setShared(ItemCol::UF_FORNECEDOR, q["F_UF"]);
            // This is the code of the company owning the destination account, not a code of the
            // supplier table, so it must not be looked up there.
            r.setShared(ItemCol::CODIGO_FORNECEDOR, q["F_CODIGO_EMPRESA"]);
            r.setShared(ItemCol::ENDERECO_FORNECEDOR, cat({q.text("F_ENDERECO"), C(" "), q.text("F_NUMERO")}));
            r.setShared(ItemCol::CPF_FORNECEDOR, cpfColumn(q.text("F_CGC")));
            // Fixed at the value a title's "CC" is converted to; the type stored with the transfer
            // is kept in TIPO_CONTA_TITULO_PAGAR.
            r.setShared(ItemCol::TIPO_CONTA, C("1"));
            r.setShared(ItemCol::CODIGO_BANCO_FORNECEDOR, q["A_CODIGO_BANCO"]);
            r.setShared(ItemCol::CODIGO_AGENCIA_FORNECEDOR, q["A_CODIGO_AGENCIA"]);
            r.setShared(ItemCol::DIGITO_AGENCIA_FORNECEDOR, q["A_DIGITO"]);
            r.setShared(ItemCol::CONTA_CORRENTE, q["C_NUMERO_CONTA"]);
            // Account and digit are taken over as stored, without the shift of leading digit
            // characters done for titles.
            r.setShared(ItemCol::CONTA_CORRENTE_HSBC, q["C_NUMERO_CONTA"]);
            r.setShared(ItemCol::DIGITO_CONTA_CORRENTE, q["C_DIGITO"]);
            r.setShared(ItemCol::DIGITO_CONTA_CORRENTE_HSBC, q["C_DIGITO"]);
            r.setShared(ItemCol::RAZAO_SOCIAL_FAVORECIDO, q["F_RAZAO_SOCIAL"]);
            r.setShared(ItemCol::TIPO_PESSOA_FAVORECIDO, q["TIPO_PESSOA"]);
            r.setShared(ItemCol::CNPJ_FAVORECIDO, q["F_CGC"]);
            r.setShared(ItemCol::CPF_FAVORECIDO, q["F_CGC"]);
            // The transfer's single amount fills the document, gross and nominal columns; the
            // gross one is what the batch total adds up.
            r.setShared(ItemCol::VALOR_BRUTO, q["VALOR"]);
            r.setShared(ItemCol::VALOR_NOMINAL_TITULO, q["VALOR"]);
            r.setShared(ItemCol::ORIGEM, C("X"));
            r.setShared(ItemCol::REMESSA_PIX, q["REMESSA_PIX"]);
            r.setShared(ItemCol::DATA_PAGAMENTO_SEM_FORMATO, dateValue(pagamento));
            r.setShared(ItemCol::INDICATIVO_FORMA_PAGAMENTO, C("1"));
            held = r.valueCount();
            rows.push_back(std::move(r));
        }
    }
    // Needs every row loaded, hence a separate pass. Two titles of 100.00 and 50.50 and a transfer
    // of 20.00 put a count of 3 and a total of 170.5 on all three rows.
    double total = 0;
    for (const Row& r : rows) total += r.number(ItemCol::VALOR_BRUTO);
    // Made once before the loop, since the rows all carry the same two values.
    const QVariant count(qint64(rows.size())), sum(total);
    for (Row& r : rows) {
        r.setShared(ItemCol::QTD_PAGAMENTOS, count);
        r.setShared(ItemCol::VALOR_TOTAL, sum);
    }
    rows.shrink_to_fit();
    return rows;
}

// --- the dialog's other statements

std::optional<int> enviaBanco(const QString& db)
{
    platform::db::Query q(nullptr, db);
    // Finds the user of the database session, comparing the names without regard to case.
    q.setSqlLines({C("SELECT /*PRG# 3613*/ envia_banco FROM ZELVO_FIN.Usuario_Pagamento_Eletronico P, All_Users U "),
                   C(" WHERE U.User_Id = Uid"), C("   AND UPPER(U.UserName) = UPPER(P.Nome) ")});
    q.open();
    // No entry for the user is reported as nothing, which the caller can tell apart from a stored
    // 0.
    if (q.isEmpty()) return std::nullopt;
    q.first();
    return int(q.field(0).asInteger());
}

// The code arrives as a double and is cut to a whole number for the query. An empty result means
// either that the bank does not exist or that it has no writer recorded.
QString writerNameOfBank(double codigoBanco, const QString& db)
{
    platform::db::Query q(nullptr, db);
    q.setSqlLines({C("SELECT TRIM(REMESSA_PAGAMENTO_ELETRONICO) REMESSA_PAGAMENTO_ELETRONICO"), C("  FROM zelvo_fin.banco"),
                   C(" WHERE codigo_banco = :codigo_banco")});
    q.paramByName(C("codigo_banco")).setInteger(qint64(codigoBanco));
    q.open();
    if (q.isEmpty()) return {};
    q.first();
    return q.fieldByName(C("REMESSA_PAGAMENTO_ELETRONICO")).asString();
}

// Puts the batch back to 'A', the state that claimFile() and recordSent() require, so it can be
// sent again. The recorded file name is left in place, and nextRemittanceNumber() therefore still
// counts it.
int cancelSending(double seq, const QString& db)
{
    platform::db::Query q(nullptr, db);
    q.setSqlLines({C("UPDATE ZELVO_FIN.PAGAMENTO_ELETRONICO "), C("   SET SITUACAO = 'A' "),
                   C(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento")});
    q.paramByName(C("sequencial_pagamento")).setInteger(qint64(seq));
    q.execSql();
    // Kept at once because it decides about the file's row and is also the result: 0 means that no
    // batch has this key.
    const int changed = q.rowsAffected();
    // The file set aside is no longer the batch's sent one.
    if (changed == 1)
        platform::db::exec(C("DELETE FROM ZELVO_FIN.ARQUIVO_REMESSA_ENVIO WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"),
                           {{C("SEQUENCIAL_PAGAMENTO"), qint64(seq)}}, db);
    return changed;
}

// --- the run's statements

DatabaseStore::DatabaseStore(QString databaseName) : db_(std::move(databaseName)) {}

std::vector<Row> DatabaseStore::items(const Row& batch)
{
    // Remembered for settledTitles(), which is given title keys but no batch.
    batch_ = batch.integer(BatchCol::SEQUENCIAL_PAGAMENTO);
    return loadItems(batch_, batch.date(BatchCol::DATA_PAGAMENTO), program_, db_);
}

std::map<qint64, qint64> DatabaseStore::settledTitles(const std::vector<qint64>& titleKeys)
{
    // One statement for the whole batch in place of one per item.
    std::map<qint64, qint64> out;
    // Selects by the batch remembered in items(), not by the keys passed in; without that call
    // first it would look at the wrong batch.
    Reader q(db_, C("SELECT ") + program_ +
                      C(" T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR FROM ZELVO_FIN.TITULO_PAGAR T"
                        " WHERE T.DATA_BAIXA IS NOT NULL AND T.SEQUENCIAL_TITULO_PAGAR IN"
                        " (SELECT I.SEQUENCIAL_TITULO_PAGAR FROM ZELVO_FIN.ITEM_PAGAMENTO_ELETRONICO I"
                        " WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO)"));
    q.bind(C("SEQUENCIAL_PAGAMENTO"), batch_);
    q.exec();
    std::map<qint64, qint64> found;
    while (q.next())
        found.emplace(qint64(numberOf(q["SEQUENCIAL_TITULO_PAGAR"])), qint64(numberOf(q["CODIGO_FORNECEDOR"])));
    // Limits the answer to the keys asked for: a settled title of the batch that is not among them
    // is left out, and a key given twice appears once.
    for (qint64 k : titleKeys)
        if (auto it = found.find(k); it != found.end()) out.insert(*it);
    return out;
}

QString DatabaseStore::supplierPersonType(qint64 supplierCode)
{
    platform::db::Query q(nullptr, db_);
    q.setSql(C("SELECT ") + program_ + C(" TIPO_PESSOA FROM ZELVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO"));
    q.paramByName(C("CODIGO")).setInteger(supplierCode);
    q.open();
    // An unknown supplier gives an empty text, not an error.
    if (q.isEmpty()) return {};
    q.first();
    return q.field(0).asString();
}

// Goes through LeConfiguracao() and does not use the database name held by this store.
QVariant DatabaseStore::configuration(const QString& column) { return LeConfiguracao(column); }

// Takes the names recorded for that payment date whatever their account, and leaves the reading of
// their two-digit endings to nextNumberOf().
int DatabaseStore::nextRemittanceNumber(const QDate& paymentDate)
{
    platform::db::Query q(nullptr, db_);
    q.setSqlLines({C("SELECT ") + program_ + C(" NOME_ARQUIVO FROM ZELVO_FIN.PAGAMENTO_ELETRONICO"),
                   C(" WHERE DATA_PAGAMENTO = :data AND NOME_ARQUIVO IS NOT NULL")});
    q.paramByName(C("data")).setDate(paymentDate);
    q.open();
    QStringList names;
    for (q.first(); !q.eof(); q.next()) names << q.field(0).asString();
    return nextNumberOf(names);
}

void DatabaseStore::log(const QString& runKey, const Fault& fault)
{
    platform::db::Query q(nullptr, db_);
    q.setSqlLines({C("INSERT INTO ZELVO_FIN.LOG_REMESSA_PAGFOR(EXECUCAO, SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "),
                   C(" VALUES (:EXECUCAO, :SEQUENCIAL, :CODIGO, :MENSAGEM)")});
    q.paramByName(C("EXECUCAO")).setString(runKey);
    q.paramByName(C("SEQUENCIAL")).setInteger(fault.titleKey);
    q.paramByName(C("CODIGO")).setInteger(fault.supplierCode);
    // The message is shortened to at most 250 before it is stored, so a long one is logged in
    // part.
    q.paramByName(C("MENSAGEM")).setString(mensagemAte(fault.message, 250));
    q.execSql();
}

std::vector<LogRow> DatabaseStore::logRows(const QString& runKey)
{
    platform::db::Query q(nullptr, db_);
    // Left joins keep an entry that has no title, such as a transfer's with key 0; its title
    // number and supplier name are then empty. The name is found through the title, not through
    // the logged supplier code. The order by ID is the order of logging.
    q.setSqlLines({C("SELECT /*PRG# 3613*/ L.SEQUENCIAL_TITULO_PAGAR, L.CODIGO_FORNECEDOR, L.OBSERVACAO,"),
                   C("       P.NUMERO_TITULO, F.RAZAO_SOCIAL"),
                   C("  FROM ZELVO_FIN.LOG_REMESSA_PAGFOR L"),
                   C("  LEFT JOIN ZELVO_FIN.TITULO_PAGAR P ON P.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR"),
                   C("  LEFT JOIN ZELVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.CODIGO_FORNECEDOR"),
                   C(" WHERE L.EXECUCAO = :EXECUCAO"), C(" ORDER BY L.ID")});
    q.paramByName(C("EXECUCAO")).setString(runKey);
    q.open();
    std::vector<LogRow> rows;
    // The values are listed in the order of LogRow's members and have to follow it if that struct
    // changes.
    for (q.first(); !q.eof(); q.next())
        rows.push_back({q.fieldByName(C("SEQUENCIAL_TITULO_PAGAR")).asInteger(), q.fieldByName(C("NUMERO_TITULO")).asString(),
                        q.fieldByName(C("CODIGO_FORNECEDOR")).asInteger(), q.fieldByName(C("RAZAO_SOCIAL")).asString(),
                        q.fieldByName(C("OBSERVACAO")).asString()});
    return rows;
}

void DatabaseStore::clearLog(const QString& runKey)
{
    // Removes the entries of this run key alone, so the log of another run going on at the same
    // time stays.
    platform::db::exec(C("DELETE FROM ZELVO_FIN.LOG_REMESSA_PAGFOR WHERE EXECUCAO = :EXECUCAO"), {{C("EXECUCAO"), runKey}}, db_);
}

RunStore::Recording DatabaseStore::recordSent(const Row& batch, const QString& nomeArquivo,
                                              const std::function<bool()>& publish,
                                              const std::function<void()>& unpublish)
{
    const qint64 seq = batch.integer(BatchCol::SEQUENCIAL_PAGAMENTO);
    // The updates below count once commit() is reached; the early returns leave without it, so
    // AlreadySent and NameTaken record nothing.
    platform::db::Transaction tx(db_);
    // The state first: the row is locked, and a batch another workstation has
    // just sent matches no row.
    platform::db::Query state(nullptr, db_);
    state.setSqlLines({C("UPDATE ") + program_ + C(" ZELVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'E'"),
                       C(" WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND SITUACAO = 'A'")});
    state.paramByName(C("SEQUENCIAL_PAGAMENTO")).setInteger(seq);
    state.execSql();
    // Returns before publish() is called, so no file appears for a batch that someone else has
    // sent.
    if (state.rowsAffected() != 1) return Recording::AlreadySent;

    // Needs no check of the state again: the update above holds the batch's row until the
    // transaction ends.
    platform::db::Query name(nullptr, db_);
    name.setSqlLines({C("UPDATE ") + program_ + C(" ZELVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = :NOME_ARQUIVO,"),
                      C("       DATA_ENVIO = :DATA_ENVIO"),
                      C(" WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO")});
    name.paramByName(C("NOME_ARQUIVO")).setString(nomeArquivo);
    // The workstation's clock, as the file's header time is.
    name.paramByName(C("DATA_ENVIO")).setDateTime(QDateTime::currentDateTime());
    name.paramByName(C("SEQUENCIAL_PAGAMENTO")).setInteger(seq);
    name.execSql();

    // The database adds to the value it holds at that moment, so two accounts' or stations' sends
    // do not write back an old number. A null counter counts as 0 and becomes 1.
    platform::db::Query counter(nullptr, db_);
    counter.setSqlLines({C("UPDATE ") + program_ + C(" ZELVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"),
                         C("   SET SEQUENCIAL_PAGA_ELETRONICO = COALESCE(SEQUENCIAL_PAGA_ELETRONICO, 0) + 1"),
                         C(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL")});
    counter.paramByName(C("SEQUENCIAL")).setInteger(batch.integer(BatchCol::SEQUENCIAL_CONTA_CORRENTE));
    counter.execSql();

    // The file that this send was publishing is now the batch's recorded one.
    platform::db::Query file(nullptr, db_);
    // From here on pendingFile() no longer finds the row, and recordedFilePath() does.
    file.setSqlLines({C("UPDATE ") + program_ + C(" ZELVO_FIN.ARQUIVO_REMESSA_ENVIO SET SITUACAO = 'E'"),
                      C(" WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO")});
    file.paramByName(C("SEQUENCIAL_PAGAMENTO")).setInteger(seq);
    file.execSql();

    // Runs after the last statement, so a failing update throws while no file has its final name
    // yet. What remains between publishing and recording is the commit.
    if (!publish()) return Recording::NameTaken;
    // If the commit fails, the file already has its final name while the database knows nothing of
    // it; it is taken back and the error is passed on to the caller.
    try {
        tx.commit();
    } catch (...) {
        unpublish();
        throw;
    }
    return Recording::Recorded;
}

// Looks for state 'P' alone: a file already recorded as sent is not pending. Nothing is returned
// when no send is under way or was interrupted.
std::optional<RunStore::PendingFile> DatabaseStore::pendingFile(const Row& batch)
{
    platform::db::Query q(nullptr, db_);
    q.setSqlLines({C("SELECT ") + program_ + C(" CAMINHO_ARQUIVO, NOME_ARQUIVO, RESUMO_ARQUIVO"),
                   C("  FROM ZELVO_FIN.ARQUIVO_REMESSA_ENVIO"),
                   C(" WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND SITUACAO = 'P'")});
    q.paramByName(C("SEQUENCIAL_PAGAMENTO")).setInteger(batch.integer(C("SEQUENCIAL_PAGAMENTO")));
    q.open();
    if (q.isEmpty()) return std::nullopt;
    q.first();
    // Path, name and digest follow the order of the columns in the statement.
    return PendingFile{q.field(0).asString(), q.field(1).asString(), q.field(2).asString()};
}

// Covers every batch, so a caller choosing a file name can avoid the paths other sends are
// holding.
QStringList DatabaseStore::pendingPaths()
{
    platform::db::Query q(nullptr, db_);
    q.setSql(C("SELECT ") + program_ + C(" CAMINHO_ARQUIVO FROM ZELVO_FIN.ARQUIVO_REMESSA_ENVIO WHERE SITUACAO = 'P'"));
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next()) out << q.field(0).asString();
    return out;
}

RunStore::Claim DatabaseStore::claimFile(const Row& batch, const PendingFile& f)
{
    const qint64 seq = batch.integer(C("SEQUENCIAL_PAGAMENTO"));
    platform::db::Transaction tx(db_);
    // Locks the batch's row; a batch no longer approved matches none.
    platform::db::Query lock(nullptr, db_);
    // Assigns the state to itself: nothing changes, but the row stays locked until the transaction
    // ends. A second send of the same batch has to wait here and then finds the 'P' row left by
    // the first.
    lock.setSqlLines({C("UPDATE ") + program_ + C(" ZELVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = SITUACAO"),
                      C(" WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND SITUACAO = 'A'")});
    lock.paramByName(C("SEQUENCIAL_PAGAMENTO")).setInteger(seq);
    lock.execSql();
    if (lock.rowsAffected() != 1) return Claim::AlreadySent;
    // Asked after the lock is held; asked before it, two sends could both find nothing and both go
    // on.
    if (pendingFile(batch)) return Claim::InProgress;
    platform::db::Query other(nullptr, db_);
    // The batch's own row is excluded and paths are compared as exact text. Rows in state 'E' do
    // not count, so the path of a file already recorded is not reserved by this check.
    other.setSqlLines({C("SELECT ") + program_ + C(" COUNT(*) FROM ZELVO_FIN.ARQUIVO_REMESSA_ENVIO"),
                       C(" WHERE CAMINHO_ARQUIVO = :CAMINHO AND SITUACAO = 'P' AND SEQUENCIAL_PAGAMENTO <> :SEQUENCIAL_PAGAMENTO")});
    other.paramByName(C("CAMINHO")).setString(f.path);
    other.paramByName(C("SEQUENCIAL_PAGAMENTO")).setInteger(seq);
    other.open();
    other.first();
    if (other.field(0).asInteger() > 0) return Claim::NameReserved;
    // A 'P' row has been ruled out above, so what is removed here is the row of an earlier,
    // recorded send. The batch is left with the single row inserted next.
    platform::db::exec(C("DELETE FROM ZELVO_FIN.ARQUIVO_REMESSA_ENVIO WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"),
                       {{C("SEQUENCIAL_PAGAMENTO"), seq}}, db_);
    platform::db::Query ins(nullptr, db_);
    ins.setSqlLines({C("INSERT INTO ZELVO_FIN.ARQUIVO_REMESSA_ENVIO"),
                     C(" (SEQUENCIAL_PAGAMENTO, CAMINHO_ARQUIVO, NOME_ARQUIVO, RESUMO_ARQUIVO, SITUACAO)"),
                     C(" VALUES (:SEQUENCIAL_PAGAMENTO, :CAMINHO, :NOME, :RESUMO, 'P')")});
    ins.paramByName(C("SEQUENCIAL_PAGAMENTO")).setInteger(seq);
    ins.paramByName(C("CAMINHO")).setString(f.path);
    ins.paramByName(C("NOME")).setString(f.name);
    ins.paramByName(C("RESUMO")).setString(f.digest);
    ins.execSql();
    // Committed before the caller publishes, so the row survives a crash in between and the next
    // send can find it through pendingFile().
    tx.commit();
    return Claim::Claimed;
}

// The condition on 'P' protects a row that recordSent() has already turned to 'E'; for such a
// batch, or one without a row, nothing is deleted.
void DatabaseStore::releaseFile(const Row& batch)
{
    platform::db::exec(C("DELETE FROM ZELVO_FIN.ARQUIVO_REMESSA_ENVIO WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"
                         " AND SITUACAO = 'P'"),
                       {{C("SEQUENCIAL_PAGAMENTO"), batch.integer(C("SEQUENCIAL_PAGAMENTO"))}}, db_);
}

// Prefers the full path kept at sending and otherwise rebuilds one from the batch's name and its
// account's folder. An empty result means that neither way gave a file.
QString recordedFilePath(double seq, const QString& db)
{
    platform::db::Query q(nullptr, db);
    q.setSqlLines({C("SELECT CAMINHO_ARQUIVO FROM ZELVO_FIN.ARQUIVO_REMESSA_ENVIO"),
                   C(" WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND SITUACAO = 'E'")});
    q.paramByName(C("SEQUENCIAL_PAGAMENTO")).setInteger(qint64(seq));
    q.open();
    // The stored path is returned without looking whether the file is still there; the rebuilt
    // path below is checked.
    if (!q.isEmpty()) {
        q.first();
        return q.field(0).asString();
    }
    // A batch sent before the paths were kept: its name in the account's
    // remittance folder, with the extension found there.
    platform::db::Query n(nullptr, db);
    n.setSqlLines({C("SELECT B.NOME_ARQUIVO, P.DIRETORIO_ARQUIVO_REMESSA FROM ZELVO_FIN.PAGAMENTO_ELETRONICO B"),
                   C("  JOIN ZELVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"),
                   C(" WHERE B.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND B.NOME_ARQUIVO IS NOT NULL")});
    n.paramByName(C("SEQUENCIAL_PAGAMENTO")).setInteger(qint64(seq));
    n.open();
    if (n.isEmpty()) return {};
    n.first();
    const QString name = n.field(0).asString(), folder = n.field(1).asString().trimmed();
    // Without a name or a folder the joined path would point somewhere else, so the search ends
    // here.
    if (name.isEmpty() || folder.isEmpty()) return {};
    // ".REM" is tried first and wins when both files exist. The file name is upper-cased before
    // the test, while the folder keeps its case.
    for (const char* ext : {".REM", ".TXT"}) {
        const QString path = upperCaseFileName(joinPath(folder, name + QLatin1String(ext)));
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

}  // namespace remittance::data
