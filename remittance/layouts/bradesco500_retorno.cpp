#include "remittance/layouts/bradesco500_retorno.h"

#include "remittance/layouts/bradesco500.h"

namespace remittance::layouts::bradesco500_retorno {

using platform::text::Fill;
namespace remessa = remittance::layouts::bradesco500_records;

// The remittance's header with what the bank writes in its answer.
const RecordLayout& Header_Arquivo()
{
    static const RecordLayout r = remessa::Header_Arquivo().with(
        "Header_Arquivo", {
                              {"tipo_confirmacao", "tipo de confirmação", 68, 68, Fill::Num},
                              {"codigo_remessa", "código remessa/retorno", 106, 106, Fill::Num},
                              {"sequencial", "número da linha", 495, 500, Fill::Num},
                          });
    return r;
}

// A supplier's credit as the remittance sends it, with the bank's five
// occurrence codes of two characters.
const RecordLayout& Registro_Detalhe()
{
    static const RecordLayout r =
        remessa::Registro_Detalhe(remessa::Party::Supplier, remessa::Account::Full, remessa::Info::None)
            .with("Registro_Detalhe", {{"ocorrencias", "ocorrências", 279, 288, Fill::Blank}});
    return r;
}

const RecordLayout& Trailler_Arquivo() { return remessa::Trailler_Arquivo(); }

}  // namespace remittance::layouts::bradesco500_retorno
