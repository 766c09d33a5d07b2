/*
 * Answers the readers' lookups from maps held in memory and writes test files into a temporary
 * folder. A lookup is logged in `chamadas` first, then the `antes` hook may run or throw, and then
 * fragments of the SQL text choose the map: batches, transfers or titles. The bound value is the
 * key of that map, and a missing key comes back as nullopt, like a query with no row.
 */
#include "memoria.h"

#include <QFile>
#include <stdexcept>

namespace teste {

std::optional<returns::RegistroConsulta> ConsultaMemoria::primeira(const QStringList& sql, const QString& parametro,
                                                                   const QVariant& valor)
{
    const QString texto = sql.join(u'\n');
    chamadas.emplace_back(texto, valor);
    if (antes) antes();
    if (parametro != QLatin1String("sequencial")) throw std::logic_error("unexpected parameter");
    // Tested before the item lookups because a batch query may name the transfer table too.
    if (texto.contains(QLatin1String("a.codigo_banco"))) {
        const auto& lotes = texto.contains(QLatin1String("item_pagamento_transferencia")) ? lotesTransferencias : lotesTitulos;
        if (!lotes.contains(valor.toLongLong())) return std::nullopt;
        const Lote& l = lotes[valor.toLongLong()];
        return returns::RegistroConsulta({"situacao", "codigo_banco"}, {l.situacao, l.banco});
    }
    // Mirrors the SQL condition: a retorno of "O" hides the item, an empty one does not.
    const bool livre = texto.contains(QLatin1String("(retorno <> 'O' or retorno is null)"));
    const qlonglong chave = valor.toLongLong();
    if (texto.contains(QLatin1String("zelvo_fin.item_pagamento_transferencia"))) {
        if (!transferencias.contains(chave) || (livre && transferencias.value(chave) == QLatin1String("O"))) return std::nullopt;
        return returns::RegistroConsulta({"rownum", "id_item_pagamento_transf"}, {1, chave});
    }
    if (!titulos.contains(chave)) return std::nullopt;
    const ItemTitulo& t = titulos[chave];
    if (livre && t.retorno == QLatin1String("O")) return std::nullopt;
    return returns::RegistroConsulta({"rownum", "sequencial_titulo_pagar", "id_titulo_pagar_modalidade"}, {1, t.tituloPagar, t.modalidade});
}

QString Pasta::arquivo(const QString& nome, const QByteArray& conteudo)
{
    const QString p = dir_.filePath(nome);
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size()) throw std::runtime_error("cannot write test file");
    return p;
}

}  // namespace teste
