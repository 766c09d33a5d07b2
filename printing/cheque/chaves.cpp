/*
 * Builds the parameter markers of an SQL IN list, binds the keys to them and writes keys as text.
 */
#include "printing/cheque/chaves.h"

#include <QStringList>

#include "platform/db/query.h"

namespace printing::cheque {

QString marcadoresIn(int n, const QString& prefixo)
{
    QStringList m;
    // Three keys give "(:chave0, :chave1, :chave2)".
    for (int i = 0; i < n; ++i) m << u':' + prefixo + QString::number(i);
    return u'(' + m.join(QStringLiteral(", ")) + u')';
}

void vinculaChaves(platform::db::Query& q, const std::vector<qlonglong>& chaves, const QString& prefixo)
{
    // Needs the same prefix and key count as marcadoresIn, since names match by index.
    for (size_t i = 0; i < chaves.size(); ++i)
        q.paramByName(prefixo + QString::number(i)).setInteger(chaves[i]);
}

QString textoDasChaves(const std::vector<qlonglong>& chaves)
{
    QStringList t;
    for (qlonglong c : chaves) t << QString::number(c);
    return t.join(u',');
}

}  // namespace printing::cheque
