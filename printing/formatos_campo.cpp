// The date text of a database field, beside the print texts of formatos.h
// that need no database.
#include "printing/formatos.h"

#include <QDateTime>

#include "platform/db/query.h"

namespace printing {

QString dataTexto(const platform::db::Field& campo)
{
    if (campo.isNull()) return {};
    const QDateTime dt = campo.asDateTime();
    if (!dt.isValid()) return {};
    if (dt.time() == QTime(0, 0)) return dataTexto(dt.date());
    return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

}  // namespace printing
