// The reader of Bradesco's CNAB 240 payment return.
#include "bridge/services.h"
#include "returns/cnab240.h"

void ProcessarRetornoBradescoCNAB240(QWidget** form)
{
    returns::executar(form, [](returns::Leitura& l) { returns::lerCnab240(l, returns::perfilCnab240Bradesco()); });
}
