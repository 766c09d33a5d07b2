/*
 * Builds two more forms of segment N by giving the generic record new fields at 135-230, so the
 * common part at 1-134 and 231-240 stays as Segmento_N describes it. Each layout is built on the
 * first call, kept until the program ends and returned by reference.
 */
#include "remittance/layouts/cnab240_tributos.h"

#include "remittance/layouts/cnab240.h"

namespace remittance::layouts::cnab240 {

using platform::text::Fill;

// The fields run from 135 to 230 without a gap: the amounts take 15, 14 and 14 positions and end
// at 229, so one blank closes the form.
const RecordLayout& Segmento_N_GARE()
{
    static const RecordLayout r = Segmento_N().with(
        "Segmento_N",
        {
            {"vencimento", "vencimento", 135, 142, Fill::Date},
            {"inscricao_estadual", "inscrição estadual", 143, 154, Fill::NumCut},
            {"divida_ativa", "dívida ativa", 155, 167, Fill::NumCut},
            {"periodo_referencia", "período de referência", 168, 173, Fill::NumCut},
            {"parcela_notificacao", "número da parcela ou notificação", 174, 186, Fill::NumCut},
            {"valor_principal", "valor da receita", 187, 201, Fill::Amount, {}, 2},
            {"juros", "juros", 202, 215, Fill::Amount, {}, 2},
            {"multa", "multa", 216, 229, Fill::Amount, {}, 2},
            {"febraban_230", "reservado", 230, 230, Fill::Blank},
        });
    return r;
}

// The form's own data ends at 175; the blank takes the other 55 positions, 176-230.
const RecordLayout& Segmento_N_Veiculo()
{
    static const RecordLayout r = Segmento_N().with(
        "Segmento_N",
        {
            {"exercicio", "exercício", 135, 138, Fill::NumCut},
            {"renavam", "RENAVAM", 139, 147, Fill::NumCut},
            {"uf_veiculo", "UF do veículo", 148, 149, Fill::AlphaCut},
            {"municipio", "código do município", 150, 154, Fill::NumCut},
            {"placa", "placa", 155, 161, Fill::NumCut},
            {"opcao_pagamento", "opção de pagamento", 162, 162, Fill::AlphaCut},
            {"opcao_retirada", "opção de retirada do CRLV", 163, 163, Fill::Alpha},
            {"novo_renavam", "novo RENAVAM", 164, 175, Fill::NumCut},
            {"febraban_176", "reservado", 176, 230, Fill::Blank},
        });
    return r;
}

}  // namespace remittance::layouts::cnab240
