#pragma once
// The amount in words as a cheque carries it: two lines filled from the
// words, the first optionally opened by the amount in figures, each closed by
// a run of "*" and ")" after the words end.

#include <QString>

namespace printing::cheque {

// Words of an amount as the cheque prints them: the amount-in-words text in
// plain upper case (accents folded first, so "TRÊS" is "TRES", never "TRêS").
QString palavrasDoValor(double valor);
// The amount in figures: "###,###,##0.00" in Brazilian form (1.234,56).
QString valorEmAlgarismos(double valor);

// One line of words: starts as the prefix and takes the characters of the
// words from position `primeira` (1-based) up to `ultima`. Once the words
// have ended and one position was skipped, the line is closed: "*" for each
// position up to `estrelas`, then ")". A line whose words run to its last
// position ends without ")".
struct Preenchimento {
    QString linha;
    int posicao = 0;       // where the step stopped (the next position)
    bool fechada = false;
};
Preenchimento preencher(const QString& palavras, const QString& prefixo, int primeira, int ultima, int estrelas);

struct LinhasExtenso {
    QString primeira;
    QString segunda;
};

// The highest position of the words the two lines print: words longer than
// this do not fit the cheque.
inline constexpr int kUltimaPosicaoExtenso = 110;
bool cabeNoCheque(const QString& palavras);

// The two lines of a cheque's words. With `comValor`, the first line begins
// with "(" + the amount in figures + ")(".
LinhasExtenso linhasExtenso(const QString& palavras, bool comValor, const QString& valorAlgarismos);

}  // namespace printing::cheque
