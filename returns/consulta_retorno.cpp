/*
 * Finds a column by scanning the row's names and taking the value at the same index; the numeric
 * reading builds on that scan, so a missing column throws there too.
 */
#include "returns/consulta_retorno.h"

#include "returns/campos.h"

namespace returns {

const QVariant& RegistroConsulta::valor(const QString& nome) const
{
    for (int i = 0; i < nomes_.size(); ++i)
        if (nomes_[i].compare(nome, Qt::CaseInsensitive) == 0) return valores_[std::size_t(i)];
    throw ErroConsulta(("Field '" + nome + "' not found").toStdString());
}

double RegistroConsulta::numero(const QString& nome) const
{
    const QVariant& v = valor(nome);
    if (!v.isValid() || v.isNull()) return 0;
    // Text that numeroDeTexto turns into a null also counts as 0.
    if (v.typeId() == QMetaType::QString) {
        QVariant n = numeroDeTexto(v.toString(), nome);
        return n.isNull() ? 0 : n.toDouble();
    }
    return v.toDouble();
}

}  // namespace returns
