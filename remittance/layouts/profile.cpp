#include "remittance/layouts/profile.h"

#include "remittance/layouts/cnab240.h"

namespace remittance::layouts {

Cnab240Records genericCnab240()
{
    using namespace cnab240;
    return {&Header_Arquivo(), &Header_Lote(),     &Segmento_A(),          &Segmento_B(),
            &Segmento_J(),     &Segmento_J52(),    &Segmento_O(),          &Segmento_W(),
            &Segmento_N_DARF(), &Segmento_N_GPS(), &Segmento_N_DARF_Simples(), &Trailler_Lote(),
            &Trailler_Arquivo()};
}

BankProfile genericCnab240Profile()
{
    BankProfile p;
    p.layout = "CNAB 240";
    p.name = "FEBRABAN CNAB 240";
    p.lineLength = cnab240::kLineLength;
    p.records = genericCnab240();
    p.check.lineLength = cnab240::kLineLength;
    return p;
}

}  // namespace remittance::layouts
