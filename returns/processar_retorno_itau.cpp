// The reader of Itaú's CNAB 240 payment return.
#include "bridge/services.h"
#include "returns/itau_santander.h"

void ProcessarRetornoItau(QWidget** form)
{
    returns::executar(form, [](returns::Leitura& l) { returns::lerItau(l); });
}
