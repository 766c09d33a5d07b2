// The picture of a bar code's bars, with the slip forms that draw it (the
// bar code itself is plain core: slip_engine/barcode.*).
#include "slip_engine/barcode.h"

#include <QImage>
#include <cstring>

namespace slip {

QImage TblCobCodBar::Imagem() const
{
    const std::string pattern = MontarBarras2de5();
    if (pattern == "Erro")
        return QImage();
    int width = 0;
    for (char e : pattern)
        width += e == '1' ? 3 : 1;
    QImage img(width, 50, QImage::Format_Mono);
    img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    img.fill(0);
    // The first row, bit by bit (most significant first); the others copy it.
    uchar* row = img.scanLine(0);
    int x = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const int w = pattern[i] == '1' ? 3 : 1;
        if (i % 2 == 0) // bars at the odd elements (1st, 3rd, ...)
            for (int k = x; k < x + w; ++k)
                row[k >> 3] |= uchar(0x80 >> (k & 7));
        x += w;
    }
    for (int y = 1; y < img.height(); ++y)
        std::memcpy(img.scanLine(y), row, std::size_t(img.bytesPerLine()));
    return img;
}

} // namespace slip
