#pragma once
// CPF and CNPJ check digits (Receita Federal's published modulo 11 rules).
//
// The functions take the bare number: digits only for a CPF; for a CNPJ the
// twelve base positions may also hold capital letters (the alphanumeric CNPJ,
// each character worth its ASCII code minus 48, so a numeric CNPJ computes as
// it always did) and the two check digits are always digits. Use
// `semPontuacao` first when the text may carry the usual ". - /" punctuation.

#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

namespace platform::checks {

enum class TipoDocumento { Nenhum, CPF, CNPJ };

// The two check digits of a CPF from its first nine digits; nothing when the
// base is not nine digits.
std::optional<QString> digitosCPF(QStringView base9);
// The two check digits of a CNPJ from its first twelve positions; nothing when
// the base is not twelve digits or capital letters.
std::optional<QString> digitosCNPJ(QStringView base12);

// A valid CPF: eleven digits, both check digits right, and not one digit
// repeated eleven times (those pass the arithmetic but are never issued).
bool cpfValido(QStringView numero);
bool cpfValido(std::string_view numero);
// A valid CNPJ: twelve digits or capital letters, two check digits, both right,
// and not one character repeated fourteen times.
bool cnpjValido(QStringView numero);
bool cnpjValido(std::string_view numero);

// Which document a bare number is (by its length) when it is also valid.
TipoDocumento tipoDocumento(QStringView numero);

// The text without blanks and the punctuation ". - /"; any other character is
// kept, so a validation after it still fails on letters in a CPF.
QString semPontuacao(QStringView texto);

// The fourteen characters of an alphanumeric CNPJ written in a text, as a
// bank file carries them: the punctuation ". - /" and blanks removed, the
// letters upper case, zeros on the left. Nothing when the text holds no
// letter, or is not twelve digits or letters followed by two digits (a
// numeric CNPJ or CPF is written by its digits, as it always was); a text
// shorter than fourteen is taken only when its zeros make it a valid CNPJ.
std::optional<QString> cnpjAlfanumerico(QStringView texto);

// "000.000.000-00" and "00.000.000/0000-00"; the input is returned unchanged
// when it is not eleven (fourteen) characters after `semPontuacao`.
QString formatarCPF(QStringView numero);
QString formatarCNPJ(QStringView numero);

// The reason a number is refused, in the system's words, or an empty text when
// it is valid: "CPF inválido: ..." / "CNPJ inválido: ...".
QString problemaCPF(QStringView numero);
QString problemaCNPJ(QStringView numero);

} // namespace platform::checks
