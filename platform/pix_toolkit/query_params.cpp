/*
 * Keeps the query as decoded name and value pairs and applies percent-encoding only at the border,
 * in AsURL and setAsURL. Order and repeated names survive a round trip, while empty names are
 * dropped on writing.
 */
#include "platform/pix_toolkit/query_params.h"

#include <QUrl>

namespace platform::pix_toolkit {

QByteArray CodificarURL(const QString& texto)
{
    return QUrl::toPercentEncoding(texto, QByteArrayLiteral("!$'()*,-._~"));
}

// Names are compared case-sensitively. Later lines of the same name keep their values, and Value
// does not see them.
void TPxQueryParams::Values(const QString& nome, const QString& valor)
{
    for (auto& l : m_linhas)
        if (l.first == nome) {
            l.second = valor;
            return;
        }
    m_linhas.append({nome, valor});
}

void TPxQueryParams::Add(const QString& linha)
{
    // The first "=" splits the line, so "a=b=c" is name "a" with value "b=c". Nothing is decoded
    // here.
    const qsizetype eq = linha.indexOf(u'=');
    if (eq < 0)
        m_linhas.append({linha, QString()});
    else
        m_linhas.append({linha.left(eq), linha.mid(eq + 1)});
}

QString TPxQueryParams::Value(const QString& nome) const
{
    for (const auto& l : m_linhas)
        if (l.first == nome)
            return l.second;
    return {};
}

QByteArray TPxQueryParams::AsURL() const
{
    QByteArray out;
    for (const auto& l : m_linhas) {
        if (l.first.isEmpty())
            continue;
        // Tests the output and not the position, so a skipped first line leaves no leading "&".
        if (!out.isEmpty())
            out += '&';
        // The "=" is written even without a value: "a&b=1" read by setAsURL comes back as
        // "a=&b=1".
        out += CodificarURL(l.first) + '=' + CodificarURL(l.second);
    }
    return out;
}

void TPxQueryParams::setAsURL(const QByteArray& query)
{
    m_linhas.clear();
    QByteArray q = query;
    if (q.startsWith('?'))
        q.remove(0, 1);
    for (const QByteArray& parte : q.split('&')) {
        if (parte.isEmpty())
            continue;
        // Splitting comes before decoding, so an encoded "%3D" cannot be taken for the separator.
        // A "+" stays a plus sign.
        const qsizetype eq = parte.indexOf('=');
        const QByteArray nome = eq < 0 ? parte : parte.left(eq);
        const QByteArray valor = eq < 0 ? QByteArray() : parte.mid(eq + 1);
        m_linhas.append({QString::fromUtf8(QByteArray::fromPercentEncoding(nome)),
                         QString::fromUtf8(QByteArray::fromPercentEncoding(valor))});
    }
}

} // namespace platform::pix_toolkit
