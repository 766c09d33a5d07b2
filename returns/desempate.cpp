/*
 * Settles which of two items a number means by running one lookup for the title item and one for
 * the transfer, both through the same check of batch situation and account bank. The two
 * statements return the same columns, situacao and codigo_banco, which is what lets one helper
 * read either. A lookup error passes through to the caller and is not taken for a "no".
 */
#include "returns/desempate.h"

#include "returns/campos.h"

namespace returns {

namespace {

// Refers to the alias p, so it has to follow the join that introduces pagamento_eletronico.
const QString kContaBanco = QStringLiteral("  join zelvo_fin.conta_corrente c on c.sequencial_conta_corrente = p.sequencial_conta_corrente "
                                           "  join zelvo_fin.agencia a on a.sequencial_agencia = c.sequencial_agencia ");

// True when the item's batch was sent from an account of the bank.
bool enviadoPeloBanco(ConsultaRetorno& consulta, const QStringList& sql, qlonglong numero, qlonglong banco)
{
    const auto r = consulta.primeira(sql, QStringLiteral("sequencial"), numero);
    if (!r) return false;
    // Both banks are compared as integers, so a code written "033" in the file equals a stored 33.
    return r->valor(QStringLiteral("situacao")).toString() == u"E" && qlonglong(r->numero(QStringLiteral("codigo_banco"))) == banco;
}

}  // namespace

QStringList sqlLoteItemTitulo()
{
    return {QStringLiteral("select p.situacao, a.codigo_banco from zelvo_fin.item_pagamento_eletronico i "),
            QStringLiteral("  join zelvo_fin.pagamento_eletronico p on p.sequencial_pagamento = i.sequencial_pagamento "), kContaBanco,
            QStringLiteral(" where i.sequencial_item_pagamento = :sequencial ")};
}

QStringList sqlLoteItemTransferencia()
{
    return {QStringLiteral("select p.situacao, a.codigo_banco from zelvo_fin.item_pagamento_transferencia t "),
            QStringLiteral("  join zelvo_fin.pagamento_eletronico p on p.sequencial_pagamento = t.sequencial_pagamento "), kContaBanco,
            QStringLiteral(" where t.id_item_pagamento_transf = :sequencial ")};
}

Escolha desempatar(ConsultaRetorno& consulta, qlonglong numero, QStringView banco)
{
    const auto b = inteiroDosDigitos(Trim(banco));
    if (!b) return Escolha::Nenhum;
    const bool titulo = enviadoPeloBanco(consulta, sqlLoteItemTitulo(), numero, *b);
    const bool transferencia = enviadoPeloBanco(consulta, sqlLoteItemTransferencia(), numero, *b);
    // Equal flags cover both undecided cases, two matches and none.
    if (titulo == transferencia) return Escolha::Nenhum;
    return titulo ? Escolha::Titulo : Escolha::Transferencia;
}

}  // namespace returns
