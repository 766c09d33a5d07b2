/*
 * Builds the text of the cheque copies in memory as a growing list of lines, which bytes() encodes
 * only when asked. copia() adds one whole cheque per call: a 12-line head, one row per title, then
 * empty lines up to the page length. The copy number carries over from call to call, so the order
 * of the calls decides which cheque gets which number.
 */
#include "printing/cheque/core/copias.h"

#include "printing/formatos.h"
#include "platform/text/cp1252.h"
#include "printing/cheque/core/extenso_cheque.h"

namespace printing::cheque {

namespace {
QString brancos(int n) { return n > 0 ? QString(n, u' ') : QString(); }
// Pads on the left, never cuts.
QString direita(const QString& s, int largura) { return brancos(largura - int(s.size())) + s; }
QString valorCopia(double v) { return printing::formatFloat(QStringLiteral("#,###,##0.00"), v); }
// A value from the database as it may reach a raw printer: each control
// character becomes a blank, so no value moves the columns or forges a line.
QString limpo(QString s)
{
    for (QChar& c : s)
        if (c.unicode() < 32 || c.unicode() == 127) c = u' ';
    return s;
}
}  // namespace

void ArquivoCopias::linha(const QString& texto) { linhas_ << texto; }

void ArquivoCopias::vazias(int n)
{
    for (int i = 0; i < n; ++i) linhas_ << QString();
}

bool ArquivoCopias::copia(const Copia& c)
{
    // This test must stay ahead of the increments, or a refused cheque would leave a gap in the
    // numbering.
    if (c.linhas.empty()) return false;
    // contador_ starts one below the user's number, so the first accepted copy bears exactly that
    // number.
    ++contador_;
    ++copias_;
    int pagina = 1;
    const QString banco = brancos(12) + limpo(c.nomeBanco).left(40);
    const QString agenciaEData =
        brancos(12) + limpo(c.agencia) + brancos(44) + c.data.toString(QStringLiteral("dd/MM/yyyy"));
    const QString nominal = brancos(29) + limpo(c.nominal).left(45);
    const QString traco = brancos(5) + QString(69, u'=');
    const QString palavras = palavrasDoValor(c.valor);

    linha(brancos(46) + QStringLiteral("Copia: %1/%2").arg(contador_).arg(pagina));   // 1
    linha(banco);                                                                     // 2
    linha(agenciaEData);                                                              // 3
    vazias(2);                                                                        // 4, 5
    linha(brancos(8) + direita(limpo(c.documento), 10) + brancos(30) + valorCopia(c.valor));   // 6
    vazias(1);                                                                        // 7
    linha(brancos(7) + palavras.mid(0, 65));                                          // 8
    linha(brancos(7) + palavras.mid(65, 100));                                        // 9
    vazias(1);                                                                        // 10
    linha(nominal);                                                                   // 11
    linha(traco);                                                                     // 12

    const int total = int(c.linhas.size());
    int naPagina = 0;
    for (int i = 0; i < total; ++i) {
        // Breaks before titles 15, 29 and so on; exactly 14 titles never reach i = 14 and stay on
        // one page.
        if (i > 0 && i % kTitulosPorPagina == 0) {
            // A page after a continuation header holds one header line more,
            // so one empty line less keeps every page at 34 lines.
            vazias(pagina == 1 ? 4 : 3);
            ++pagina;
            linha(QStringLiteral("       CONTINUA NA PROXIMA COPIA"));
            vazias(3);
            linha(QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: %1/%2").arg(contador_).arg(pagina));
            linha(banco);
            linha(agenciaEData);
            vazias(8);
            linha(nominal);
            linha(traco);
            naPagina = 0;
        }
        const LinhaCopia& l = c.linhas[size_t(i)];
        // razaoSocial is neither padded nor cut here, so the amounts line up only when the caller
        // gives every row a name of the same width.
        linha(brancos(3) + direita(limpo(l.codigoEspecie), 5) + u' ' + direita(limpo(l.numeroTitulo), 8) + u' ' +
              limpo(l.razaoSocial) + u' ' + direita(valorCopia(l.valorLiquido), 12));
        ++naPagina;
    }
    // The first page has 12 lines above its titles and a continuation page 13, hence 22 and 21.
    // With 3 titles: 12 + 3 + 19 = 34. With 20 titles, 6 fall on the second page: 13 + 6 + 15 =
    // 34.
    if (total <= kTitulosPorPagina) vazias(22 - total);
    else vazias(21 - naPagina);
    return true;
}

QByteArray ArquivoCopias::bytes() const
{
    QByteArray out;
    for (const QString& l : linhas_) {
        out += platform::text::toCp1252(l);
        out += "\r\n";
    }
    return out;
}

}  // namespace printing::cheque
