#pragma once
// Cheque faces side by side on the bank's continuous forms: the amount in
// figures, the two lines of words, the payee padded with "*", the place and
// date, and the year, each at the layout's position shifted by the cheque's
// place in the row.

#include <QDate>
#include <QString>
#include <functional>

#include "printing/cheque/core/leiaute.h"

namespace platform::textprint { class TextPrinter; }

namespace printing::cheque {

struct Face {
    double valor = 0;
    QString nominal;
    QDate data;
    QString cidade;              // of the current company
    bool valorNoExtenso = false; // IMPRIMIR_VALOR_EXTENSO not zero
};

// The payee followed by "*" up to 55 characters in all.
QString nominalDoCheque(const QString& nominal);
// City, ", ", the day in two digits, four blanks and the month's name.
QString localEData(const QString& cidade, const QDate& data);

// Sets the printer's page for the layout: lines per inch (when `comLpp`),
// columns of the whole row and lines of one page.
void configurarPagina(platform::textprint::TextPrinter& impressora, const LeiauteCheque& leiaute, bool comLpp);

// How a printer with accents transliterated takes a text (none: as it is).
using Transliteracao = std::function<QString(const QString&)>;

// Places the faces one after another on an open report, starting a new page
// before the first cheque of each row but the first.
class ComposicaoFaces {
public:
    ComposicaoFaces(platform::textprint::TextPrinter& impressora, const LeiauteCheque& leiaute,
                    Transliteracao transliteracao = {})
        : impressora_(impressora), leiaute_(leiaute), transliteracao_(std::move(transliteracao)) {}
    // Throws std::invalid_argument when the words do not fit the two lines
    // (callers check every cheque before the report is opened).
    void face(const Face& f);

private:
    platform::textprint::TextPrinter& impressora_;
    const LeiauteCheque leiaute_;
    Transliteracao transliteracao_;
    int posicao_ = 0;
    bool quebraPendente_ = false;
};

}  // namespace printing::cheque
