#include "printing/duplicatas/mascaras.h"

#include <initializer_list>

#include "platform/text/texto.h"

namespace printing {

namespace {

// The digits as a number (leading zeros dropped), padded to width, with the
// separators after the given digit counts; digits beyond the width (a number
// too long for the document) follow the last group.
QString mascara(const QString& texto, int largura, std::initializer_list<std::pair<int, QChar>> grupos)
{
    QString d = SoNumeros(texto);
    // A document without digits prints an empty field instead of stopping the run.
    if (d.isEmpty()) return {};
    qsizetype z = 0;
    while (z + 1 < d.size() && d[z] == u'0') ++z;
    d = d.mid(z);
    if (d.size() < largura) d = QString(largura - d.size(), u'0') + d;
    QString out;
    int pos = 0;
    for (const auto& [n, sep] : grupos) {
        out += d.mid(pos, n) + sep;
        pos += n;
    }
    out += d.mid(pos);
    return out;
}

}  // namespace

QString MascaraCNPJ(const QString& texto)
{
    return mascara(texto, 14, {{2, u'.'}, {3, u'.'}, {3, u'/'}, {4, u'-'}});
}

QString MascaraCPF(const QString& texto) { return mascara(texto, 11, {{3, u'.'}, {3, u'.'}, {3, u'-'}}); }

}  // namespace printing
