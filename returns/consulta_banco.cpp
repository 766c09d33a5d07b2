// The readers' lookups on the library's database.
#include "returns/consulta_retorno.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/db/database.h"

namespace returns {

// One statement with its one parameter turned into a positional marker (the
// SQL texts of the lookups are the readers' own literals: the parameter
// appears once, and no literal or comment holds a colon).
struct ConsultaBanco::Preparada {
    QSqlQuery query;
    // Column names in result order, taken from the record after the first successful run and
    // reused by the later ones.
    QStringList nomes;
    explicit Preparada(const QSqlDatabase& db) : query(db) {}
};

ConsultaBanco::ConsultaBanco(QString databaseName) : db_(std::move(databaseName)) {}
ConsultaBanco::~ConsultaBanco() = default;

// Turns the database layer's exception into ErroConsulta, so that callers can tell a failure from
// the empty optional that lookup gives for no row.
std::optional<RegistroConsulta> ConsultaBanco::primeira(const QStringList& sql, const QString& parametro, const QVariant& valor)
{
    try {
        return lookup(sql, parametro, valor);
    } catch (const platform::db::DatabaseError& e) {
        throw ErroConsulta(e.what());
    }
}

std::optional<RegistroConsulta> ConsultaBanco::lookup(const QStringList& sql, const QString& parametro, const QVariant& valor)
{
    const QString texto = sql.join(u'\n');
    // operator[] leaves an empty entry for a new text; when preparing throws, that entry stays
    // null and the next call with the same text prepares again.
    auto& p = preparadas_[texto];
    if (!p) {
        platform::db::Database* db = platform::db::Database::byName(db_);
        if (!db) throw platform::db::DatabaseError(("Banco de dados '" + db_ + "' não encontrado").toStdString());
        const QString marca = u':' + parametro;
        const qsizetype at = texto.indexOf(marca, 0, Qt::CaseInsensitive);
        // A single value is bound below, at index 0, so a text with no marker or with two of them
        // is refused.
        if (at < 0 || texto.indexOf(marca, at + 1, Qt::CaseInsensitive) >= 0)
            throw platform::db::DatabaseError(("Parameter '" + parametro + "' not found").toStdString());
        auto nova = std::make_unique<Preparada>(db->connection());
        nova->query.setForwardOnly(true);
        // With parametro "sequencial", the text "where id = :sequencial" is prepared as "where id
        // = ?".
        if (!nova->query.prepare(texto.left(at) + u'?' + texto.mid(at + marca.size())))
            throw platform::db::DatabaseError(nova->query.lastError().text().toStdString());
        p = std::move(nova);
    }
    QSqlQuery& q = p->query;
    q.bindValue(0, valor);
    if (!q.exec()) {
        // The message is copied first: the erase destroys the Preparada that p and q refer to, and
        // the next lookup prepares afresh.
        const QString why = q.lastError().text();
        preparadas_.erase(texto);
        throw platform::db::DatabaseError(why.toStdString());
    }
    if (p->nomes.isEmpty()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) p->nomes << r.fieldName(i);
    }
    if (!q.next()) {
        q.finish();
        return std::nullopt;
    }
    std::vector<QVariant> valores;
    valores.reserve(std::size_t(p->nomes.size()));
    for (int i = 0; i < p->nomes.size(); ++i) valores.push_back(q.value(i));
    // The values are already copied out; finishing lets go of the result so that the kept
    // statement can run again.
    q.finish();
    return RegistroConsulta(p->nomes, std::move(valores));
}

}  // namespace returns
