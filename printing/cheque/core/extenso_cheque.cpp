/*
 * Turns an amount into words and spreads them over two lines filled up with asterisks.
 * linhasExtenso() has preencher() build the first line, whose fechada flag decides the second: an
 * open line continues with the next position of the words, a closed one is followed by asterisks
 * alone in parentheses.
 */
#include "printing/cheque/core/extenso_cheque.h"

#include "platform/text/texto.h"
#include "printing/formatos.h"
#include "platform/words/extenso.h"

namespace printing::cheque {

namespace {
QString estrelas(int n) { return n > 0 ? QString(n, u'*') : QString(); }
}  // namespace

QString palavrasDoValor(double valor) { return MaiusculasSemAcentos(platform::words::extenso(valor)); }

QString valorEmAlgarismos(double valor) { return printing::formatFloat(QStringLiteral("###,###,##0.00"), valor); }

Preenchimento preencher(const QString& palavras, const QString& prefixo, int primeira, int ultima, int quantasEstrelas)
{
    Preenchimento p;
    p.linha = prefixo;
    int n = primeira;
    int vazias = 0;   // empty reads in a row
    const int tamanho = int(palavras.size());
    while (n <= ultima && vazias < 2) {
        if (n >= 1 && n <= tamanho) {
            p.linha += palavras.at(n - 1);
            vazias = 0;
            ++n;
            continue;
        }
        // With 3 letters and a limit of 55, position 4 is skipped and position 5 adds 50 asterisks
        // and the parenthesis; posicao ends at 57, so the second line gets 111 - 57 = 54
        // asterisks.
        if (vazias == 1) {
            // The words ended one position ago: close the line.
            if (n + 1 <= quantasEstrelas) {
                p.linha += estrelas(quantasEstrelas - n);
                n = quantasEstrelas + 1;
            }
            p.linha += u')';
            p.fechada = true;
        }
        ++vazias;
        ++n;
    }
    p.posicao = n;
    return p;
}

bool cabeNoCheque(const QString& palavras) { return palavras.size() <= kUltimaPosicaoExtenso; }

LinhasExtenso linhasExtenso(const QString& palavras, bool comValor, const QString& v)
{
    LinhasExtenso l;
    if (!comValor) {
        const Preenchimento p1 = preencher(palavras, QStringLiteral("("), 1, 55, 55);
        l.primeira = p1.linha;
        l.segunda = p1.fechada ? u'(' + estrelas(111 - p1.posicao) + u')'
                               : preencher(palavras, QString(), 56, kUltimaPosicaoExtenso, 110).linha;
        return l;
    }
    // The figures and their parentheses take N + 3 columns from the words. For 1.234,56, N is 8:
    // the first line holds positions 1 to 44 and the second starts at 45.
    const int N = int(v.size());
    const Preenchimento p1 = preencher(palavras, u'(' + v + QStringLiteral(")("), 1, 52 - N, 52 - N);
    l.primeira = p1.linha;
    l.segunda = p1.fechada ? u'(' + estrelas(111 - N - p1.posicao) + u')'
                           : preencher(palavras, QString(), 53 - N, kUltimaPosicaoExtenso, 107 - N).linha;
    return l;
}

}  // namespace printing::cheque
