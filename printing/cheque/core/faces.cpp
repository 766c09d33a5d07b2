/*
 * Prints cheque faces on an open report, several to a row. configurarPagina() sets the page from
 * the layout; each face() call then writes six texts at their layout positions and advances
 * posicao_, so faces land in call order, left to right.
 */
#include "printing/cheque/core/faces.h"

#include <stdexcept>

#include "platform/textprint/text_printer.h"
#include "printing/cheque/core/extenso_cheque.h"
#include "printing/cheque/core/meses.h"

namespace printing::cheque {

QString nominalDoCheque(const QString& nominal)
{
    const int faltam = 55 - int(nominal.size());
    return faltam > 0 ? nominal + QString(faltam, u'*') : nominal;
}

QString localEData(const QString& cidade, const QDate& data)
{
    const QString dia = data.toString(QStringLiteral("dd/MM/yyyy"));
    return cidade + QStringLiteral(", ") + dia.mid(0, 2) + QStringLiteral("    ") + NomeMesCheque(dia.mid(3, 2).toInt());
}

void configurarPagina(platform::textprint::TextPrinter& impressora, const LeiauteCheque& leiaute, bool comLpp)
{
    using platform::textprint::LinhasPorPolegada;
    if (comLpp) impressora.setTamanhoQteLPP(leiaute.oitavos ? LinhasPorPolegada::Oito : LinhasPorPolegada::Seis);
    impressora.setTamanhoQteColunas(leiaute.colunasDaPagina());
    impressora.setTamanhoQteLinhas(leiaute.quantidadeLinhas);
}

void ComposicaoFaces::face(const Face& f)
{
    const QString palavras = palavrasDoValor(f.valor);
    // Checked before anything is printed or any state changes, so a refused face uses up no place
    // in the row.
    if (!cabeNoCheque(palavras))
        throw std::invalid_argument("o valor por extenso não cabe nas duas linhas do cheque");
    // With a width of 80, the second cheque of a row prints 80 columns to the right of the first.
    const int desloc = leiaute_.largura * posicao_;
    if (quebraPendente_) impressora_.Novapagina();
    // Transliteration comes last, so padding and line splits are counted on the original text.
    auto imp = [&](const Posicao& p, const QString& texto) {
        impressora_.Imp(p.linha, p.coluna + desloc, transliteracao_ ? transliteracao_(texto) : texto);
    };

    const QString algarismos = valorEmAlgarismos(f.valor);
    imp(leiaute_.valor, u'(' + algarismos + u')');
    const LinhasExtenso linhas = linhasExtenso(palavras, f.valorNoExtenso, algarismos);
    imp(leiaute_.extenso1, linhas.primeira);
    imp(leiaute_.extenso2, linhas.segunda);
    imp(leiaute_.nominal, nominalDoCheque(f.nominal));
    imp(leiaute_.data, localEData(f.cidade, f.data));
    imp(leiaute_.ano, f.data.toString(QStringLiteral("yyyy")));

    ++posicao_;
    // The page break is only noted here and made by the next face, so a full last row leaves no
    // blank page behind it.
    quebraPendente_ = posicao_ >= leiaute_.quantidadeCheques;
    if (quebraPendente_) posicao_ = 0;
}

}  // namespace printing::cheque
