#pragma once
// The cheque layout of a bank, as its register row holds it: the page of one
// row of continuous cheques and the 1-based line and column of each text on
// the first cheque of the row. The cheque at position k of a row (from 0) is
// shifted right by k x largura columns.

#include <QString>
#include <optional>

namespace printing::cheque {

struct Posicao {
    int linha = 0;
    int coluna = 0;
};

struct LeiauteCheque {
    int codigoBanco = 0;
    int quantidadeLinhas = 0;    // QUANTIDADE_LINHAS: lines of one page
    int largura = 0;             // LARGURA: columns of one cheque
    int quantidadeCheques = 0;   // QUANTIDADE_CHEQUES: cheques side by side
    bool oitavos = false;        // IMPRESSAO_OITAVOS = 1: eight lines per inch
    Posicao valor, extenso1, extenso2, nominal, data, ano;

    int colunasDaPagina() const { return largura * quantidadeCheques; }
    // What makes the layout unusable, for the message that refuses it; empty
    // when it can be printed.
    QString problema() const;
};

}  // namespace printing::cheque
