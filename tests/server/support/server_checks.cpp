/*
 * Runs one count query per name in a fixed list over the caller's connection and turns each
 * refusal into a test failure. The checks are non-fatal, so one run reports all the failing names
 * together. The connection must already be open, with its schemas reachable under the names
 * listed.
 */
#include "server/support/server_checks.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace tes_server_test {

void expectEveryObject(const QSqlDatabase& db)
{
    // Names go into the SQL unquoted, so the mixed case here relies on both engines ignoring case.
    // The last entries have no schema and test unqualified lookup.
    static const QStringList objects = {
        "zelvo.config_zelvo", "zelvo.clausula_in", "zelvo.erro_mensagem", "zelvo.dual", "zelvo.all_users",
        "zelvo_fis.empresa", "zelvo_fis.conta_contabil",
        "zelvo_mat.fornecedor", "zelvo_mat.nota_saida",
        "zelvo_rh.parametro_pagamento_inss",
        "zelvo_ven.romaneio", "zelvo_ven.pedido", "zelvo_ven.item_pedido",
        "zelvo_coop.propriedade_rural", "Zelvo_Ger.Empenho",
        "zelvo_fin.banco", "zelvo_fin.agencia", "zelvo_fin.conta_corrente", "zelvo_fin.historico_bancario",
        "zelvo_fin.especie_movimento", "zelvo_fin.tipo_baixa", "zelvo_fin.parametro_pagamento_eletronico",
        "zelvo_fin.usuario_pagamento_eletronico", "zelvo_fin.pagamento_eletronico",
        "zelvo_fin.item_pagamento_eletronico", "zelvo_fin.item_pagamento_transferencia", "zelvo_fin.titulo_pagar",
        "zelvo_fin.titulo_pagar_modalidade", "zelvo_fin.log_remessa_pagfor", "zelvo_fin.titulo_receber",
        "zelvo_fin.titulo_receber_observacao", "zelvo_fin.cliente", "zelvo_fin.representante",
        "zelvo_fin.especie_cobranca", "zelvo_fin.relacionamento_titulo_receber", "zelvo_fin.venda_pdv",
        "zelvo_fin.instrucao_titulo", "zelvo_fin.instrucao_cobranca", "zelvo_fin.movimento_bancario",
        "zelvo_fin.pagamento_titulo", "zelvo_fin.especie_titulo", "zelvo_fin.parametros",
        "zelvo_fin.ocorrencia_retorno", "ZELVO_FIN.V_PAGAMENTO_ELETRONICO", "ZELVO_FIN.V_TITULO_PAGAR_ELETRONICO",
        "zelvo_session", "inconsistencia_contabilizacao", "inconsistencia_pendente", "dual", "all_users"};
    for (const QString& o : objects) {
        QSqlQuery q(db);
        // count(*) yields a row even for an empty table, so this proves the object can be read,
        // not that it holds data.
        EXPECT_TRUE(q.exec("select count(*) from " + o)) << o.toStdString() << ": " << q.lastError().text().toStdString();
    }
}

}  // namespace tes_server_test
