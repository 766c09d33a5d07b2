#pragma once
// The frame every slip form shares: one page per row of the host's data set,
// each title numbered at the bank and set to printed as its page is composed.
// A form is a table of fields at (line, column) or ending at a column, in the
// order of the pre-printed form.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/textprint/text_printer.h"

namespace platform::db { class Query; }

namespace printing::boletos {

using platform::textprint::Estilos;
using platform::textprint::negrito;
using platform::textprint::comp12;
using platform::textprint::comp17;
using platform::textprint::comp20;

// The current row of the data set, as a form reads it.
class Linha {
public:
    Linha(platform::db::Query& ds, qlonglong numeroBoleto, bool comObservacao);
    QString texto(const char* coluna) const;   // the column as text
    QString data(const char* coluna) const;    // "dd/mm/yyyy"
    double valor(const char* coluna) const;
    qlonglong numeroBoleto() const { return numero_; }
    // "Nota Fiscal: A/B..." of the title's observations, or "".
    QString observacao() const { return observacao_; }

private:
    platform::db::Query& ds_;
    qlonglong numero_;
    QString observacao_;
};

// What a field prints for the row; nothing prints no entry.
using Conteudo = std::function<std::optional<QString>(const Linha&)>;

struct Campo {
    int linha = 0;
    int coluna = 0;       // first column, or
    int ultimaColuna = 0; // last column of a right-aligned text
    Estilos fonte = platform::textprint::normal;
    Conteudo conteudo;
};

inline Campo em(int linha, int coluna, Conteudo c, Estilos f = platform::textprint::normal)
{
    return Campo{linha, coluna, 0, f, std::move(c)};
}
// Right-aligned: starts at ultimaColuna + 1 minus the length of the text.
inline Campo terminaEm(int linha, int ultimaColuna, Conteudo c, Estilos f = platform::textprint::normal)
{
    return Campo{linha, 0, ultimaColuna, f, std::move(c)};
}

// Contents.
Conteudo coluna(const char* nome);
Conteudo data(const char* nome);
Conteudo numero(const char* nome);        // 1.234,56
Conteudo moeda(const char* nome);         // R$ 1,23
Conteudo literal(const char* texto);
Conteudo numeroBoleto();                  // 1.000
Conteudo juntar(std::vector<Conteudo> partes);
// Characters de to ate (1-based) of the observation text.
Conteudo observacao(int de, int ate);

struct Pagina {
    int linhas;
    int colunas;
    platform::textprint::Fonte fonte;
    std::optional<platform::textprint::LinhasPorPolegada> lpp;   // none: the component's own
};

struct Formulario {
    std::optional<Pagina> pagina;   // none: the component's own page settings
    bool observacoes = false;       // prints the invoice observations
    std::vector<Campo> campos;
};

// Prints one page per row and numbers each title (committed slip by slip);
// after the last row, the set-up dialog and the close. The data set is left
// open after its last row. When the report does not print (set-up cancelled,
// failing send), the titles of the run get back what they held before.
void imprimir(platform::db::Query** dataSet, platform::textprint::TextPrinter** printer, const Formulario& f);

}  // namespace printing::boletos
