// The reader of Unibanco's payment return.
#include "bridge/services.h"
#include "returns/unibanco.h"

void ProcessarRetornoUnibanco(QWidget** form)
{
    returns::executar(form, [](returns::Leitura& l) { returns::lerUnibanco(l); });
}
