#include "returns/consulta_retorno.h"

#include "platform/db/query.h"
#include "returns/campos.h"

namespace returns {

const QVariant& RegistroConsulta::valor(const QString& nome) const
{
    for (int i = 0; i < nomes_.size(); ++i)
        if (nomes_[i].compare(nome, Qt::CaseInsensitive) == 0) return valores_[std::size_t(i)];
    throw platform::db::DatabaseError(("Field '" + nome + "' not found").toStdString());
}

double RegistroConsulta::numero(const QString& nome) const
{
    const QVariant& v = valor(nome);
    if (!v.isValid() || v.isNull()) return 0;
    if (v.typeId() == QMetaType::QString) {
        QVariant n = numeroDeTexto(v.toString(), nome);
        return n.isNull() ? 0 : n.toDouble();
    }
    return v.toDouble();
}

ConsultaBanco::ConsultaBanco(QString databaseName) : db_(std::move(databaseName)) {}
ConsultaBanco::~ConsultaBanco() = default;

std::optional<RegistroConsulta> ConsultaBanco::primeira(const QStringList& sql, const QString& parametro, const QVariant& valor)
{
    const QString key = sql.join(u'\n');
    auto& q = queries_[key];
    if (!q) {
        q = std::make_unique<platform::db::Query>(nullptr, db_);
        q->setSqlLines(sql);
    }
    q->paramByName(parametro).value = valor;
    q->open();
    if (q->eof()) {
        q->close();
        return std::nullopt;
    }
    std::vector<QVariant> valores;
    valores.reserve(std::size_t(q->fieldCount()));
    for (int i = 0; i < q->fieldCount(); ++i) valores.push_back(q->field(i).value());
    RegistroConsulta r(q->fieldNames(), std::move(valores));
    q->close();
    return r;
}

}  // namespace returns
