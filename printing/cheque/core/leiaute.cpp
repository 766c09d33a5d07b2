/*
 * Checks a bank's cheque layout and names its unusable fields in one message, so that all of them
 * can be corrected at once. Only lower bounds are tested, not whether a position lies within the
 * page.
 */
#include "printing/cheque/core/leiaute.h"

#include <QStringList>

namespace printing::cheque {

QString LeiauteCheque::problema() const
{
    QStringList faltam;
    if (quantidadeLinhas < 1) faltam << QStringLiteral("QUANTIDADE_LINHAS");
    if (largura < 1) faltam << QStringLiteral("LARGURA");
    if (quantidadeCheques < 1) faltam << QStringLiteral("QUANTIDADE_CHEQUES");
    const struct {
        const char* nome;
        Posicao p;
    } posicoes[] = {{"VALOR", valor}, {"EXTENSO1", extenso1}, {"EXTENSO2", extenso2},
                    {"NOMINAL", nominal}, {"DATA", data}, {"ANO", ano}};
    for (const auto& p : posicoes)
        if (p.p.linha < 1 || p.p.coluna < 1)
            faltam << QStringLiteral("LINHA_%1/COLUNA_%1").arg(QString::fromLatin1(p.nome));
    // Each pair counts as one entry: a column of 0 for DATA is listed as LINHA_DATA/COLUNA_DATA.
    if (faltam.isEmpty()) return {};
    return QStringLiteral("O leiaute de cheque do banco %1 está incompleto (%2).")
        .arg(codigoBanco)
        .arg(faltam.join(QStringLiteral(", ")));
}

}  // namespace printing::cheque
