// The readers' lookups on the library's database.
#include "returns/host/consulta_banco.h"

#include "platform/db/cursor.h"
#include "platform/db/database.h"

namespace returns {

// One statement with its one parameter under a name of its own (the SQL
// texts of the lookups are the readers' own literals: the parameter appears
// once, and no literal or comment holds a colon), read through the cursor:
// on the embedded engine a lookup steps the statement on the connection's
// own handle, without the driver's copy of every value.
struct ConsultaBanco::Preparada {
    platform::db::Cursor query;
    QStringList nomes;
    QString texto;   // its key in preparadas_
    Preparada(const QSqlDatabase& db, const QString& sql) : query(db, sql) {}
};

namespace {
// The name the parameter takes in the prepared text.
const QString kParametro = QStringLiteral("valor_consultado");
}  // namespace

ConsultaBanco::ConsultaBanco(QString nomeBanco) : db_(std::move(nomeBanco)) {}
ConsultaBanco::~ConsultaBanco()
{
    if (leitura_) leitura_->commit();
}

void ConsultaBanco::lerEmTransacao()
{
    // The lookups of a read run in read transactions of a thousand lookups
    // each: the embedded engine then takes its read lock and checks its
    // journal once per thousand instead of once per lookup, and a writer at
    // another workstation never waits for more than a few milliseconds.
    // The read writes nothing, so ending one is only letting go of the
    // lock; a connection already in a transaction of its host's is left as
    // it is.
    if (transacaoRecusada_) return;
    if (leitura_) {
        if (++naTransacao_ < kPorTransacao) return;
        // Each lookup has let go of its rows: nothing holds the read open.
        leitura_->commit();
        leitura_.reset();
    }
    naTransacao_ = 0;
    platform::db::Database* db = platform::db::Database::byName(db_);
    if (!db) return;
    QSqlDatabase c = db->connection();
    if (c.transaction()) leitura_ = c;
    else transacaoRecusada_ = true;
}

std::optional<RegistroConsulta> ConsultaBanco::primeira(const QStringList& sql, const QString& parametro, const QVariant& valor)
{
    try {
        return consulta(sql, parametro, valor);
    } catch (const platform::db::DatabaseError& e) {
        throw ErroConsulta(e.what());
    }
}

std::optional<RegistroConsulta> ConsultaBanco::consulta(const QStringList& sql, const QString& parametro, const QVariant& valor)
{
    lerEmTransacao();
    // A read asks the same one or two statements on every line: the last
    // one is known by its lines without joining them again.
    if (ultima_ && sql == ultimasLinhas_ && parametro == ultimoParametro_) return executa(*ultima_, valor);
    const QString texto = sql.join(u'\n');
    auto& p = preparadas_[texto];
    if (!p) {
        platform::db::Database* db = platform::db::Database::byName(db_);
        if (!db) throw platform::db::DatabaseError(("Banco de dados '" + db_ + "' não encontrado").toStdString());
        const QString marca = u':' + parametro;
        const qsizetype at = texto.indexOf(marca, 0, Qt::CaseInsensitive);
        if (at < 0 || texto.indexOf(marca, at + 1, Qt::CaseInsensitive) >= 0)
            throw platform::db::DatabaseError(("Parameter '" + parametro + "' not found").toStdString());
        auto nova = std::make_unique<Preparada>(db->connection(), texto.left(at) + u':' + kParametro + texto.mid(at + marca.size()));
        nova->texto = texto;
        p = std::move(nova);
    }
    ultima_ = p.get();
    ultimasLinhas_ = sql;
    ultimoParametro_ = parametro;
    return executa(*p, valor);
}

std::optional<RegistroConsulta> ConsultaBanco::executa(Preparada& p, const QVariant& valor)
{
    platform::db::Cursor& q = p.query;
    try {
        q.bind(kParametro, valor);
        q.exec();
        if (p.nomes.isEmpty())
            for (int i = 0; i < q.columnCount(); ++i) p.nomes << q.columnName(i);
        if (!q.next()) {
            q.finish();
            return std::nullopt;
        }
    } catch (const platform::db::DatabaseError&) {
        // The statement is prepared again by the next lookup that asks for it.
        ultima_ = nullptr;
        const QString texto = p.texto;
        preparadas_.erase(texto);   // p is gone
        throw;
    }
    std::vector<QVariant> valores;
    valores.reserve(std::size_t(p.nomes.size()));
    for (int i = 0; i < p.nomes.size(); ++i) valores.push_back(q.value(i));
    q.finish();
    return RegistroConsulta(p.nomes, std::move(valores));
}

}  // namespace returns
