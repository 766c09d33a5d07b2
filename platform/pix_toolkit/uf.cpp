/*
 * Checks a state code against a fixed list that is built on first use and shared by reference
 * afterwards.
 */
#include "platform/pix_toolkit/uf.h"

namespace platform::pix_toolkit {

const QStringList& ListaUF()
{
    static const QStringList list = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"),
        QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
        QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MT"), QStringLiteral("MS"),
        QStringLiteral("MG"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PR"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"),
        QStringLiteral("SP"), QStringLiteral("SE"), QStringLiteral("TO"),
    };
    return list;
}

// Only a whole code matches: " sp " passes, "S" does not. The caller's text is not normalised, so
// an accepted "sp" stays lower-case with its blanks. Empty input is refused, with nothing after
// the colon in the message.
QString ValidarUF(QStringView uf)
{
    const QString t = uf.trimmed().toString();
    if (ListaUF().contains(t, Qt::CaseInsensitive))
        return {};
    return QStringLiteral("UF inválida: %1").arg(t);
}

} // namespace platform::pix_toolkit
