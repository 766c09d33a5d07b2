// The reader of HSBC's CNAB 240 payment return.
#include "bridge/services.h"
#include "returns/hsbc.h"

void ProcessarRetornoHSBC(QWidget** form)
{
    returns::executar(form, [](returns::Leitura& l) { returns::lerHsbc(l); });
}
