// The reader of Safra's payment return.
#include "bridge/services.h"
#include "returns/safra.h"

void ProcessarRetornoSafra(QWidget** form)
{
    returns::executar(form, [](returns::Leitura& l) { returns::lerSafra(l); });
}
