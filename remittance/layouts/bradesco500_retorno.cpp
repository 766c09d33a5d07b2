#include "remittance/layouts/bradesco500_retorno.h"

namespace remittance::layouts::bradesco500_retorno {

using platform::text::Fill;

const RecordLayout& Header_Arquivo()
{
    static const RecordLayout r("Header_Arquivo", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "0"},
                                    {"identificacao_empresa", "identificação da empresa", 2, 9, Fill::Num},
                                    {"tipo_inscricao", "tipo de inscrição", 10, 10, Fill::Num},
                                    {"inscricao_empresa", "CNPJ da empresa", 11, 25, Fill::Num},
                                    {"nome_empresa", "nome da empresa", 26, 65, Fill::Text},
                                    {"tipo_servico", "tipo de serviço", 66, 67, Fill::Num},
                                    {"tipo_confirmacao", "tipo de confirmação", 68, 68, Fill::Num},
                                    {"numero_pagamento", "número do pagamento", 69, 73, Fill::Num},
                                    {"reservado_74", "reservado", 74, 78, Fill::Zeros},
                                    {"data_geracao", "data da geração", 79, 86, Fill::Num},
                                    {"hora_geracao", "hora da geração", 87, 92, Fill::Num},
                                    {"reservado_93", "reservado", 93, 105, Fill::Blank},
                                    {"codigo_remessa", "código remessa/retorno", 106, 106, Fill::Num},
                                    {"reservado_107", "reservado", 107, 494, Fill::Blank},
                                    {"sequencial", "número da linha", 495, 500, Fill::Num},
                                });
    return r;
}

const RecordLayout& Registro_Detalhe()
{
    static const RecordLayout r("Registro_Detalhe", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "1"},
                                    {"tipo_inscricao", "tipo de inscrição", 2, 2, Fill::Num},
                                    {"inscricao_favorecido", "CPF/CNPJ do favorecido", 3, 17, Fill::Num},
                                    {"nome_favorecido", "nome do favorecido", 18, 47, Fill::Text},
                                    {"endereco", "endereço", 48, 87, Fill::Folded},
                                    {"cep", "CEP", 88, 95, Fill::Num},
                                    {"banco_favorecido", "banco do favorecido", 96, 98, Fill::Num},
                                    {"agencia_favorecido", "agência do favorecido", 99, 103, Fill::Num},
                                    {"digito_agencia_favorecido", "dígito da agência", 104, 104, Fill::Alpha},
                                    {"conta_favorecido", "conta do favorecido", 105, 117, Fill::Num},
                                    {"digito_conta_favorecido", "dígito da conta", 118, 119, Fill::Alpha},
                                    // The item's kind ("T" transfer, "D" title) and number, or a tracking code.
                                    {"seu_numero", "referência do item", 120, 135, Fill::Alpha},
                                    {"carteira", "carteira", 136, 138, Fill::Num},
                                    {"nosso_numero", "nosso número", 139, 150, Fill::Num},
                                    {"reservado_151", "reservado", 151, 165, Fill::Blank},
                                    {"vencimento", "vencimento (AAAAMMDD)", 166, 173, Fill::Num},
                                    {"emissao", "emissão", 174, 181, Fill::Num},
                                    {"data_desconto", "data do desconto", 182, 189, Fill::Num},
                                    {"reservado_190", "fixo", 190, 190, Fill::Zeros},
                                    {"fator_vencimento", "fator de vencimento", 191, 194, Fill::Num},
                                    {"valor_documento", "valor do documento", 195, 204, Fill::Amount, {}, 2},
                                    {"valor_pagamento", "valor do pagamento", 205, 219, Fill::Amount, {}, 2},
                                    {"deducoes", "deduções", 220, 234, Fill::Amount, {}, 2},
                                    {"acrescimos", "acréscimos", 235, 249, Fill::Amount, {}, 2},
                                    {"tipo_documento", "tipo de documento", 250, 251, Fill::Num},
                                    {"numero_documento", "número do documento", 252, 261, Fill::Num},
                                    {"reservado_262", "reservado", 262, 263, Fill::Blank},
                                    {"modalidade", "modalidade", 264, 265, Fill::Num},
                                    {"data_pagamento", "data do pagamento (AAAAMMDD)", 266, 273, Fill::Num},
                                    {"reservado_274", "reservado", 274, 278, Fill::Blank},
                                    // Five codes of two characters.
                                    {"ocorrencias", "ocorrências", 279, 288, Fill::Blank},
                                    {"reservado_289", "reservado", 289, 415, Fill::Blank},
                                    {"numero_titulo", "número do título", 416, 450, Fill::Alpha},
                                    {"reservado_451", "reservado", 451, 494, Fill::Blank},
                                    {"sequencial", "número da linha", 495, 500, Fill::Num},
                                });
    return r;
}

const RecordLayout& Trailler_Arquivo()
{
    static const RecordLayout r("Trailler_Arquivo", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "9"},
                                    // Every line of the file, header and trailer included.
                                    {"registros", "quantidade de linhas", 2, 7, Fill::Num},
                                    {"valor_total", "total pago", 8, 24, Fill::Amount, {}, 2},
                                    {"reservado_25", "reservado", 25, 494, Fill::Blank},
                                    {"sequencial", "número da linha", 495, 500, Fill::Num},
                                });
    return r;
}

}  // namespace remittance::layouts::bradesco500_retorno
