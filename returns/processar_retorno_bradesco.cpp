// The reader of Bradesco's supplier-payment return (500-character lines).
#include "bridge/services.h"
#include "returns/bradesco.h"

void ProcessarRetornoBradesco(QWidget** form)
{
    returns::executar(form, [](returns::Leitura& l) { returns::lerBradesco(l); });
}
