#pragma once
// Fields of a return line and the conversions the readers apply to them:
// fields by 1-based position and width, trimmed of blanks; amounts and dates
// built from their digits, never through the workstation's locale.

#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>
#include <stdexcept>

#include "platform/text/texto.h"

#include "platform/text/layout.h"

namespace returns {

// A value of the line that the row cannot take (an amount, a number or a
// date that does not convert). The read that meets it ends; the frame adds the
// file and the line to the message.
class ErroConversao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field taken from a line: its text (trimmed unless said otherwise) and
// where it came from, so a message can name the positions.
struct Campo {
    QString texto;
    int inicio = 0;    // 1-based; 0 when the text is not a field of the line
    int largura = 0;

    bool vazio() const { return texto.isEmpty(); }
    bool operator==(QStringView s) const { return texto == s; }
    // "posições 21-23" (or "posição 8"); empty when not a field of the line.
    QString posicoes() const;
};


// The field at a 1-based position with a width, trimmed; shorter or empty past
// the end of the line, never an error.
Campo campo(QStringView linha, int inicio, int largura);
// The same, untrimmed.
Campo campoBruto(QStringView linha, int inicio, int largura);
// A field of a record description, trimmed and untrimmed.
Campo campo(QStringView linha, const platform::text::FieldSpec& f);
Campo campoBruto(QStringView linha, const platform::text::FieldSpec& f);
// The n-th (1-based) code of `largura` characters of a field of codes, trimmed.
Campo codigo(QStringView linha, const platform::text::FieldSpec& f, int n, int largura = 2);

// The digits of a text read as a whole number, leading zeros dropped; nothing
// when there is no digit or the number is too large for an item key.
std::optional<qlonglong> inteiroDosDigitos(QStringView digitos);

// A text converted to a number the way a number column takes it: blank gives
// null; an optional sign, digits and at most one decimal point ("." or ",")
// otherwise; anything else throws ErroConversao naming `oque`.
QVariant numeroDeTexto(QStringView texto, const QString& oque);
// The same without the error: nothing when the text is not a number.
std::optional<QVariant> numeroOuNada(QStringView texto);

// A run of digits with two implied decimals ("000000000012345" is 123.45).
double valorCentavos(const Campo& c, const QString& oque);
// An integer part and a two-digit decimal part kept in two fields, joined as
// "inteiro,decimais" and read as a decimal number.
double valorInteiroDecimais(const Campo& inteiro, const Campo& decimais, const QString& oque);

// The date "DD/MM/YYYY" made of its parts, each trimmed, converted as the
// short date format "dd/mm/yyyy" does: one or two digits for day and month,
// a year of three or four digits as it stands, one or two digits completed by
// the 50-year window around the current year. Invalid: a null QDate.
QDate dataDeTexto(QStringView dia, QStringView mes, QStringView ano);
// Year of two digits completed by the 50-year window (26 -> 2026 and 80 -> 1980
// in 2026); `anoCorrente` 0 takes today's year.
int anoComJanela(int doisDigitos, int anoCorrente = 0);

// Date fields by layout. Each rebuilds the DD/MM/YYYY text from the trimmed
// field and converts it; a null QDate when it does not convert.
QDate dataDDMMAAAA(QStringView f);
QDate dataAAAAMMDD(QStringView f);
QDate dataDDMMAA(QStringView f);
// The DD/MM/YYYY text of a DDMMYYYY field (for messages).
QString textoDDMMAAAA(QStringView f);

// The characters 0-9 of a text read as a decimal number; 0 when there is none.
// Never fails.
double SoNumerosValor(const QString& s);
// The digits of a text as the whole number they form, without leading zeros
// ("0" when there is none): the text of SoNumerosValor's number.
QString textoSoNumerosValor(const QString& s);

// A number as text: whole numbers without decimals, others with "." and up to
// fifteen significant digits.
QString textoDeNumero(double v);

}  // namespace returns
