// The ten reader entry points of the host's return form, as one table: each
// export's routine and the reader it runs. Every read runs over the form as
// the destination and the lookups on the library's database; a stopped read
// ends as the silent stop.
#include "bridge/exports/catalogue.h"
#include "bridge/services.h"
#include "platform/ui/guard.h"
#include "returns/bradesco.h"
#include "returns/cnab240.h"
#include "returns/host/consulta_banco.h"
#include "returns/host/formulario_retorno.h"
#include "returns/hsbc.h"
#include "returns/itau_santander.h"
#include "returns/leitura.h"
#include "returns/safra.h"
#include "returns/unibanco.h"

namespace returns {
namespace {

void executarNoFormulario(QWidget** form, const CorpoLeitor& corpo)
{
    FormularioRetorno destino(form);
    ConsultaBanco consulta;
    try {
        executar(destino, consulta, corpo);
    } catch (const LeituraInterrompida&) {
        platform::ui::abortSilently();
    }
}

void lerGenerico(Leitura& l) { lerCnab240(l, perfilCnab240Generico()); }
void lerBradescoCnab240(Leitura& l) { lerCnab240(l, perfilCnab240Bradesco()); }
void lerReal(Leitura& l) { lerCnab240(l, perfilCnab240Real()); }

}  // namespace
}  // namespace returns

// Routine and reader. Banco do Brasil's return is the generic CNAB 240 one;
// Bradesco's 500-character return is lerBradesco, its CNAB 240 one the generic
// reader over Bradesco's profile.
#define TES_READERS(X)                                             \
    X(ProcessarRetornoBradesco, returns::lerBradesco)              \
    X(ProcessarRetornoBradescoCNAB240, returns::lerBradescoCnab240) \
    X(ProcessarRetornoCNAB240, returns::lerGenerico)               \
    X(ProcessarRetornoBrasil, returns::lerGenerico)                \
    X(ProcessarRetornoHSBC, returns::lerHsbc)                      \
    X(ProcessarRetornoItau, returns::lerItau)                      \
    X(ProcessarRetornoREAL, returns::lerReal)                      \
    X(ProcessarRetornoUnibanco, returns::lerUnibanco)              \
    X(ProcessarRetornoSantander, returns::lerSantander)            \
    X(ProcessarRetornoSafra, returns::lerSafra)

#define TES_DEFINE_READER(rotina, leitor) \
    void rotina(QWidget** form) { returns::executarNoFormulario(form, leitor); }
TES_READERS(TES_DEFINE_READER)

// A reader export without its line here would fall to its stand-in, which
// reads nothing: the table covers the catalogue's list.
#define TES_COUNT(...) +1
static_assert((0 TES_READERS(TES_COUNT)) == (0 TES_READER_EXPORTS(TES_COUNT)),
              "every reader export of the catalogue has its reader here");
