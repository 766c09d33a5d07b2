// The return-only record descriptions: each covers its record (proved when it
// is built) and holds the fields where the readers' layouts put them.
#include <gtest/gtest.h>

#include "remittance/layouts/bradesco500_retorno.h"
#include "remittance/layouts/safra400_retorno.h"
#include "remittance/layouts/unibanco_retorno.h"

namespace b500 = remittance::layouts::bradesco500_retorno;
namespace s400 = remittance::layouts::safra400_retorno;
namespace u500 = remittance::layouts::unibanco_retorno;
using platform::text::RecordLayout;

// Looks each field up by its id in the record that holds it and compares both ends. Positions
// count from 1 and include both ends: the Safra trailer's sequencial, 395 to 400, is six
// characters and closes a 400-character record.
TEST(LeiautesRetorno, FieldsWhereTheReturnLayoutsPutThem)
{
    const struct {
        const RecordLayout& r;
        const char* id;
        // Both ends belong to the field, so its width is fim - inicio + 1: data_pagamento is eight
        // characters in the Bradesco detail (266 to 273) and six in Safra's Detalhe_L (385 to
        // 390).
        int inicio, fim;
    } casos[] = {
        {b500::Header_Arquivo(), "tipo_confirmacao", 68, 68},
        {b500::Header_Arquivo(), "codigo_remessa", 106, 106},
        {b500::Registro_Detalhe(), "inscricao", 3, 17},
        {b500::Registro_Detalhe(), "seu_numero", 120, 135},
        {b500::Registro_Detalhe(), "valor_documento", 195, 204},
        {b500::Registro_Detalhe(), "valor_pagamento", 205, 219},
        {b500::Registro_Detalhe(), "data_pagamento", 266, 273},
        {b500::Registro_Detalhe(), "ocorrencias", 279, 288},
        {b500::Registro_Detalhe(), "numero_titulo", 416, 450},
        {b500::Trailler_Arquivo(), "quantidade_linhas", 2, 7},
        {s400::Header_Arquivo(), "codigo_remessa", 2, 2},
        {s400::Header_Arquivo(), "banco", 77, 79},
        {s400::Registro_Detalhe(), "seu_numero", 39, 62},
        {s400::Registro_Detalhe(), "especie", 108, 108},
        {s400::Registro_Detalhe(), "ocorrencias", 169, 273},
        {s400::Detalhe_C(), "banco_favorecido", 127, 129},
        {s400::Detalhe_C(), "conta_favorecido", 353, 362},
        {s400::Detalhe_L(), "valor_pagamento", 218, 230},
        {s400::Detalhe_L(), "data_pagamento", 385, 390},
        {s400::Detalhe_K(), "valor_pagamento", 358, 370},
        {s400::Detalhe_K(), "data_pagamento", 371, 376},
        {s400::Trailler_Arquivo(), "sequencial", 395, 400},
        {u500::Registro_1(), "seu_numero", 273, 282},
        {u500::Registro_1(), "valor_pagamento", 488, 500},
        {u500::Registro_2(), "subtipo", 65, 65},
        {u500::Registro_2_Conta(), "seu_numero", 79, 93},
        {u500::Registro_2_Conta(), "ocorrencia_4", 400, 401},
        {u500::Registro_2_CodigoBarras(), "seu_numero", 231, 245},
        {u500::Registro_2_CodigoBarras(), "ocorrencia_3", 383, 384},
        {u500::Registro_2_CodigoBarras(), "data_pagamento", 100, 105},
        {u500::Registro_2_Tributo(), "seu_numero", 357, 367},
        {u500::Registro_2_Tributo(), "nome_contribuinte", 13, 42},
        {u500::Registro_2_Tributo(), "data_pagamento", 351, 356},
    };
    // The lookup goes through the row's own record because an id repeats with other positions:
    // seu_numero starts at 79 in Registro_2_Conta, 231 in Registro_2_CodigoBarras and 357 in
    // Registro_2_Tributo.
    for (const auto& c : casos) {
        const auto& f = c.r.field(c.id);
        // EXPECT lets the remaining rows run after a mismatch, and the record name and id tell
        // which row failed, since they all report from the same two lines.
        EXPECT_EQ(f.start, c.inicio) << c.r.name() << " " << c.id;
        EXPECT_EQ(f.end, c.fim) << c.r.name() << " " << c.id;
    }
    // A kind's record keeps every common field outside what it changes.
    EXPECT_EQ(s400::Detalhe_L().field("nome_favorecido").start, 296);
    // Detalhe_L has valor_pagamento at 218 to 230, inside the 169 to 273 that ocorrencias takes in
    // Registro_Detalhe, so the two cannot share one record.
    EXPECT_FALSE(s400::Detalhe_L().has("ocorrencias"));
    // The last Bradesco detail field in the table ends at 450, so only this check shows that the
    // record runs on to 500.
    EXPECT_EQ(b500::Registro_Detalhe().length(), 500);
    EXPECT_EQ(s400::Detalhe_K().length(), 400);
}
