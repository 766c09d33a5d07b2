/*
 * Checks the options, has libqrencode build the module matrix, then paints it into an 8-bit grey
 * picture. Plain ASCII goes in as a C string so the library can choose the segment modes; other
 * data goes through encodeBytes as one byte segment. Either way a null code means failure, which
 * PintarQRCode turns into an exception.
 */
#include "platform/pix_toolkit/qr_painter.h"

#include "platform/pix_toolkit/pix_exception.h"

#include <qrencode.h>

#include <QStringDecoder>

#include <memory>

namespace platform::pix_toolkit {
namespace {

QRecLevel toLevel(NivelCorrecaoQR n)
{
    switch (n) {
    case NivelCorrecaoQR::L: return QR_ECLEVEL_L;
    case NivelCorrecaoQR::M: return QR_ECLEVEL_M;
    case NivelCorrecaoQR::Q: return QR_ECLEVEL_Q;
    case NivelCorrecaoQR::H: return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_M;
}

// The two deleters return the library's objects through its own free functions, so an early return
// or a throw below still releases them.
struct QrFree {
    void operator()(QRcode* c) const { QRcode_free(c); }
};

struct InputFree {
    void operator()(QRinput* i) const { QRinput_free(i); }
};

bool validUtf8(const QByteArray& d)
{
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)dec.decode(d);
    return !dec.hasError();
}

// Bytes in one 8-bit segment, preceded by the ECI designator of UTF-8 when
// they are UTF-8 text, so a reader does not take them for Latin-1.
QRcode* encodeBytes(const QByteArray& d, QRecLevel level)
{
    // Version 0 lets the library pick the smallest symbol that fits. The designator has to be
    // appended before the bytes, since it governs what follows it.
    std::unique_ptr<QRinput, InputFree> input(QRinput_new2(0, level));
    if (!input)
        return nullptr;
    if (validUtf8(d) && QRinput_appendECIheader(input.get(), 26) != 0)
        return nullptr;
    if (QRinput_append(input.get(), QR_MODE_8, static_cast<int>(d.size()),
                       reinterpret_cast<const unsigned char*>(d.constData())) != 0)
        return nullptr;
    return QRcode_encodeInput(input.get());
}

// NUL is refused because the string call stops at the first one and would drop the rest. Where
// char is signed, bytes from 0x80 up are negative and fail the first test; where it is unsigned
// they fail the second.
bool plainAscii(const QByteArray& d)
{
    for (char c : d)
        if (c <= 0 || c > 0x7E)
            return false;
    return true;
}

} // namespace

QImage PintarQRCode(const QByteArray& dados, const OpcoesQRCode& opcoes)
{
    if (dados.isEmpty())
        throw EPxPixException(QStringLiteral("QR Code: nada a codificar"));
    if (opcoes.pixelsPorModulo < 1 || opcoes.pixelsPorModulo > 64)
        throw EPxPixException(QStringLiteral("QR Code: pixels por módulo fora da faixa 1-64: %1").arg(opcoes.pixelsPorModulo));
    if (opcoes.modulosMargem < 0 || opcoes.modulosMargem > 16)
        throw EPxPixException(QStringLiteral("QR Code: margem fora da faixa 0-16: %1").arg(opcoes.modulosMargem));

    // ASCII text (every BR Code) goes through the mode optimiser: digit runs
    // in numeric mode make a smaller code. Anything else as 8-bit bytes,
    // unchanged.
    std::unique_ptr<QRcode, QrFree> code;
    if (plainAscii(dados))
        code.reset(QRcode_encodeString(dados.constData(), 0, toLevel(opcoes.nivel), QR_MODE_8, 1));
    else
        code.reset(encodeBytes(dados, toLevel(opcoes.nivel)));
    if (!code)
        throw EPxPixException(QStringLiteral("QR Code: dados não codificáveis (%1 bytes)").arg(dados.size()));

    const int modules = code->width;
    const int px = opcoes.pixelsPorModulo;
    // With 21 modules, a margin of 4 and 4 pixels per module, the side is (21 + 8) * 4 = 116 and
    // the offset 16. The range checks bound it: the largest QR code gives (177 + 32) * 64 = 13376.
    const int side = (modules + 2 * opcoes.modulosMargem) * px;
    QImage img(side, side, QImage::Format_Grayscale8);
    img.fill(255);
    const int offset = opcoes.modulosMargem * px;
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The lowest bit of a module's byte is its colour; the other bits tell what kind of
            // module it is.
            if (!(code->data[y * modules + x] & 1))
                continue;
            for (int dy = 0; dy < px; ++dy) {
                // Rows are reached through scanLine because Qt pads them to a multiple of four
                // bytes: 23 pixels take 24.
                uchar* line = img.scanLine(offset + y * px + dy);
                for (int dx = 0; dx < px; ++dx)
                    line[offset + x * px + dx] = 0;
            }
        }
    }
    return img;
}

QImage PintarQRCode(const QString& texto, const OpcoesQRCode& opcoes)
{
    return PintarQRCode(texto.toUtf8(), opcoes);
}

} // namespace platform::pix_toolkit
