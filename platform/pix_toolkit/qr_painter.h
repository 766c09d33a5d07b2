#pragma once
// The QR-code painter: a payload to a black-on-white picture, one square of
// `pixelsPorModulo` pixels per module, with a white margin of
// `modulosMargem` modules. The exact bytes given are encoded (no byte-order
// mark or any other byte is added); a text is encoded as its UTF-8 bytes, and
// bytes beyond ASCII that are valid UTF-8 carry the code's UTF-8 designator
// (ECI 26) so readers do not take them for Latin-1.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform::pix_toolkit {

enum class NivelCorrecaoQR { L, M, Q, H };

struct OpcoesQRCode {
    int pixelsPorModulo = 1;
    int modulosMargem = 1;
    NivelCorrecaoQR nivel = NivelCorrecaoQR::M;
};

// Raises EPxPixException when the data is empty, too long for a QR code, or
// the options are out of range (1 to 64 pixels per module, 0 to 16 margin
// modules).
QImage PintarQRCode(const QByteArray& dados, const OpcoesQRCode& opcoes = {});
QImage PintarQRCode(const QString& texto, const OpcoesQRCode& opcoes = {});

} // namespace platform::pix_toolkit
