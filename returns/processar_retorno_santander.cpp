// The reader of Santander's CNAB 240 payment return.
#include "bridge/services.h"
#include "returns/itau_santander.h"

void ProcessarRetornoSantander(QWidget** form)
{
    returns::executar(form, [](returns::Leitura& l) { returns::lerSantander(l); });
}
