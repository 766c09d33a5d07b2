#include "platform/pix_toolkit/text_fold.h"

namespace platform::pix_toolkit {
namespace {

bool printable(char32_t c) { return c >= 0x20 && c <= 0x7E; }

// The base letter of a character by its canonical decomposition, followed down
// (Ấ decomposes to Â and a combining acute, Â to A and a circumflex).
char16_t foldOne(char16_t c)
{
    if (printable(c))
        return c;
    if (c < 0x80 || QChar::isSurrogate(c))
        return u' ';
    QChar q(c);
    for (int depth = 0; depth < 4; ++depth) {
        if (q.decompositionTag() != QChar::Canonical)
            break;
        const QString d = q.decomposition();
        if (d.isEmpty())
            break;
        q = d.front();
        if (printable(q.unicode()))
            return q.isLetter() ? q.unicode() : u' ';
    }
    return u' ';
}

} // namespace

QString DobrarTexto(QStringView texto)
{
    QString out(texto.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (QChar c : texto)
        *o++ = QChar(foldOne(c.unicode()));
    return out;
}

bool TextoPermitido(QStringView texto)
{
    for (QChar c : texto)
        if (!printable(c.unicode()))
            return false;
    return true;
}

} // namespace platform::pix_toolkit
