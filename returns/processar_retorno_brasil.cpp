// The reader of Banco do Brasil's CNAB 240 payment return: the generic reader.
#include "bridge/services.h"
#include "returns/cnab240.h"

void ProcessarRetornoBrasil(QWidget** form)
{
    returns::executar(form, [](returns::Leitura& l) { returns::lerCnab240(l, returns::perfilCnab240Generico()); });
}
