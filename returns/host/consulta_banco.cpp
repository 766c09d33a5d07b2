// The readers' lookups on the library's database.
#include "returns/host/consulta_banco.h"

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
    QStringList nomes;
    QString texto;   // its key in preparadas_
    explicit Preparada(const QSqlDatabase& db) : query(db) {}
};

ConsultaBanco::ConsultaBanco(QString nomeBanco) : db_(std::move(nomeBanco)) {}
ConsultaBanco::~ConsultaBanco() = default;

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
        auto nova = std::make_unique<Preparada>(db->connection());
        nova->query.setForwardOnly(true);
        if (!nova->query.prepare(texto.left(at) + u'?' + texto.mid(at + marca.size())))
            throw platform::db::DatabaseError(nova->query.lastError().text().toStdString());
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
    QSqlQuery& q = p.query;
    q.bindValue(0, valor);
    if (!q.exec()) {
        const QString motivo = q.lastError().text();
        ultima_ = nullptr;
        const QString texto = p.texto;
        preparadas_.erase(texto);   // p is gone
        throw platform::db::DatabaseError(motivo.toStdString());
    }
    if (p.nomes.isEmpty()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) p.nomes << r.fieldName(i);
    }
    if (!q.next()) {
        q.finish();
        return std::nullopt;
    }
    std::vector<QVariant> valores;
    valores.reserve(std::size_t(p.nomes.size()));
    for (int i = 0; i < p.nomes.size(); ++i) valores.push_back(q.value(i));
    q.finish();
    return RegistroConsulta(p.nomes, std::move(valores));
}

}  // namespace returns
