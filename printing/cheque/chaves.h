#pragma once
// Lists of movement keys in SQL: an IN list of bound parameters, one per key
// (":chave0, :chave1, ..."), never the keys written into the text.

#include <QString>
#include <vector>

namespace platform::db { class Query; }

namespace printing::cheque {

// "(:p0, :p1, ...)" for n keys (callers never build one for none).
QString marcadoresIn(int n, const QString& prefixo = QStringLiteral("chave"));
// Binds each key to its parameter.
void vinculaChaves(platform::db::Query& q, const std::vector<qlonglong>& chaves,
                   const QString& prefixo = QStringLiteral("chave"));
// The keys as the dialog shows its IN lists: decimal texts joined by ",".
QString textoDasChaves(const std::vector<qlonglong>& chaves);

}  // namespace printing::cheque
