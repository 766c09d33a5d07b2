#pragma once
// Texts as a BR Code carries them: printable ASCII only (0x20 to 0x7E).

#include <QString>
#include <QStringView>

namespace platform::pix_toolkit {

// Folds accented letters to their plain letter (é -> e, Ç -> C, ñ -> n, Ấ -> A)
// and turns every other character outside printable ASCII, control characters
// included, into a blank. One character in, one character out, so a text cut
// to a length before folding keeps that length.
QString DobrarTexto(QStringView texto);

// Whether every character is printable ASCII.
bool TextoPermitido(QStringView texto);

} // namespace platform::pix_toolkit
