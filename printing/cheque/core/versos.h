#pragma once
// Cheque backs: "Este cheque destina-se ao pagamento de: " and the list of the
// titles the cheque pays, on the line of the first line of words, cut into a
// first chunk of 20 characters and five more lines of 60.

#include <QString>
#include <vector>

#include "printing/cheque/core/faces.h"
#include "printing/cheque/core/leiaute.h"

namespace platform::textprint { class TextPrinter; }

namespace printing::cheque {

struct TituloVerso {
    QString numeroTitulo;        // trimmed
    QString numeroTituloBanco;   // trimmed; "." or "-" when the bank gave none
    QString codigoEspecie;       // trimmed
};

// "ESP-number" per title (the bank's number, or the title's own when the
// bank's is "." or "-"), joined by ", ".
QString listaDoVerso(const std::vector<TituloVerso>& titulos);

class ComposicaoVersos {
public:
    ComposicaoVersos(platform::textprint::TextPrinter& impressora, const LeiauteCheque& leiaute,
                     Transliteracao transliteracao = {})
        : impressora_(impressora), leiaute_(leiaute), transliteracao_(std::move(transliteracao)) {}
    // Places one back at the next position of the row.
    void verso(const QString& lista);
    // A cheque that pays no title gets no back but keeps its position, so
    // every later back stays behind its own face.
    void semVerso();

private:
    int avanca();   // the offset of the next position (starting its page when due)
    platform::textprint::TextPrinter& impressora_;
    const LeiauteCheque leiaute_;
    Transliteracao transliteracao_;
    int posicao_ = 0;
    bool quebraPendente_ = false;
};

}  // namespace printing::cheque
