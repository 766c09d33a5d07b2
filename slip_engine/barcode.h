#pragma once
// The 44-digit bar code of a bank slip, its 47-digit typeable line and the
// interleaved 2 of 5 picture of its bars.
//
// Positions of the code: 1-3 bank, 4 currency "9", 5 general check digit,
// 6-9 due-date factor, 10-19 amount in cents, 20-44 the bank's free field.

#include "slip_engine/model.h"

#include <string>
#include <string_view>

class QImage;

namespace slip {

class TblCobCodBar {
public:
    std::string Codigo;

    // The typeable line of Codigo (54 characters for 44 digits; a shorter
    // code gives a shorter line). A non-digit raises ConversionError.
    std::string LinhaDigitavel() const;
    // The wide/narrow pattern of Codigo ("1" wide, "0" narrow), or "Erro"
    // when Codigo holds a non-digit.
    std::string MontarBarras2de5() const;
    // The bars, 50 pixels high, narrow 1 pixel and wide 3, drawn from x = 0
    // (405 pixels for 44 digits). Empty (width 0) for a code that is not all
    // digits. A picture: defined with the slip forms (forms/barcode_image.cpp).
    QImage Imagem() const;
};

// Builds the bar code of the title into `out` without allocating. Refuses,
// naming the field, anything that would not give a valid 44-digit code: no
// due date or one the factor cannot express, a negative amount or one of
// 100,000,000.00 or more, a free field that is not 25 digits, a title number
// longer than its bank's field. Sets the title's ChaveASBACE (bank 021) or
// clears it.
void montarCodigoBarra(TblTitulo& titulo, char out[44]);

// The typeable line of a 44-digit code (all digits) into `out`, 54 characters.
void montarLinhaDigitavel(const char code[44], char out[54]);

// The general check digit of the 43 other digits (modulo 11, weights 2 to 9
// from the right; 1 when the remainder is 0 or 1).
char digitoGeralCodigoBarra(std::string_view code43);

} // namespace slip
