#pragma once
// CNPJ and CPF as printed on trade bills: the document's digits read as a
// number, zero-padded and punctuated.

#include <QString>

namespace printing {

// 2.3.3/4-2 digits: "12.345.678/0001-95". A text without digits gives "".
QString MascaraCNPJ(const QString& texto);
// 3.3.3-2 digits: "123.456.789-09". A text without digits gives "".
QString MascaraCPF(const QString& texto);

}  // namespace printing
