// Stand-ins for the routines of subsystems not linked in: a forwarding export
// whose routine is missing raises an error naming it instead of failing to load.
#include <stdexcept>
#include <string>

#include "bridge/services.h"

namespace {
[[noreturn]] void missing(const char* routine)
{
    throw std::runtime_error(std::string("Rotina não disponível nesta versão da biblioteca: ") + routine);
}
}  // namespace

#define TES_WEAK __attribute__((weak))

TES_WEAK QWidget* CriaEnviarPagamentoBanco() { missing("TF_Enviar_Pagamento_Banco"); }
TES_WEAK QWidget* CriaImpressaoChequeOlvenza() { missing("TF_Impressao_Cheque_Olvenza"); }

#define TES_WRITER(exp, name) \
    TES_WEAK void name(TF_Enviar_Pagamento_Banco**, TF_Enviar_Pagamento_Banco_Senha*) { missing(#name); }
TES_WRITER_EXPORTS(TES_WRITER)

#define TES_READER(exp, name) \
    TES_WEAK void name(QWidget**) { missing(#name); }
TES_READER_EXPORTS(TES_READER)

#define TES_SLIPS(exp, name) \
    TES_WEAK void name(platform::db::Query**, platform::textprint::TextPrinter**) { missing(#name); }
TES_SLIP_EXPORTS(TES_SLIPS)

#define TES_BILLS(exp, name) \
    TES_WEAK void name(QWidget**) { missing(#name); }
TES_BILL_EXPORTS(TES_BILLS)
