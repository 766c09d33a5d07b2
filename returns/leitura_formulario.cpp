// The read over the host's return form: the form as the destination, the
// lookups on the library's database, a stopped read as the silent stop.
#include "returns/leitura.h"

#include "platform/ui/guard.h"
#include "returns/formulario_retorno.h"

namespace returns {

void executar(QWidget** form, const CorpoLeitor& corpo)
{
    FormularioRetorno destino(form);
    ConsultaBanco consulta;
    try {
        executar(destino, consulta, corpo);
    } catch (const LeituraInterrompida&) {
        platform::ui::abortSilently();
    }
}

}  // namespace returns
