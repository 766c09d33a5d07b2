/*
 * Lays the backs side by side: verso and semVerso both step through avanca, which holds the
 * position and the pending page break between calls.
 */
#include "printing/cheque/core/versos.h"

#include <QStringList>

#include "platform/textprint/text_printer.h"

namespace printing::cheque {

QString listaDoVerso(const std::vector<TituloVerso>& titulos)
{
    QStringList entradas;
    for (const TituloVerso& t : titulos) {
        const bool semNumeroDoBanco = t.numeroTituloBanco == u"." || t.numeroTituloBanco == u"-";
        entradas << t.codigoEspecie + u'-' + (semNumeroDoBanco ? t.numeroTitulo : t.numeroTituloBanco);
    }
    return entradas.join(QStringLiteral(", "));
}

int ComposicaoVersos::avanca()
{
    const int desloc = leiaute_.largura * posicao_;
    // The break waits for the next back, so a full last page is not followed by a blank one: with
    // 3 cheques of width 80 the offsets run 0, 80, 160, then a new page at 0.
    if (quebraPendente_) impressora_.Novapagina();
    quebraPendente_ = leiaute_.quantidadeCheques == posicao_ + 1;
    posicao_ = quebraPendente_ ? 0 : posicao_ + 1;
    return desloc;
}

void ComposicaoVersos::semVerso() { avanca(); }

void ComposicaoVersos::verso(const QString& lista)
{
    const int desloc = avanca();
    const int linha = leiaute_.extenso1.linha;
    auto imp = [&](int l, int c, const QString& texto) {
        impressora_.Imp(l, c, transliteracao_ ? transliteracao_(texto) : texto);
    };
    imp(linha, desloc + 5, QStringLiteral("Este cheque destina-se ao pagamento de: "));
    imp(linha, desloc + 46, lista.mid(0, 20));
    // A list of 45 characters prints 20 and then 25.
    if (lista.size() > 20)
        for (int i = 0; i < 5; ++i) imp(linha + 1 + i, desloc + 5, lista.mid(20 + 60 * i, 60));
}

}  // namespace printing::cheque
