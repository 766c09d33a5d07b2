// Stand-ins for the routines of subsystems not linked in: a forwarding export
// whose routine is missing raises an error naming it instead of failing to load.
#include <stdexcept>
#include <string>

#include "bridge/services.h"

namespace {
// What the user can do comes first; the missing routine is kept at the end
// for whoever supports the installation.
[[noreturn]] void missing(const char* routine)
{
    throw std::runtime_error(std::string("Esta operação ainda não está disponível nesta versão da biblioteca de "
                                         "tesouraria; atualize a biblioteca ou fale com o suporte. (Rotina ausente: ") +
                             routine + ")");
}
[[noreturn]] void missingWriter(const char* routine)
{
    throw std::runtime_error(std::string("Esta versão da biblioteca de tesouraria ainda não gera o arquivo de remessa "
                                         "deste banco; o pagamento continua aprovado e pode ser enviado quando a "
                                         "biblioteca for atualizada. (Rotina ausente: ") +
                             routine + ")");
}
[[noreturn]] void missingReader(const char* routine)
{
    throw std::runtime_error(std::string("Esta versão da biblioteca de tesouraria ainda não lê o arquivo retorno "
                                         "deste banco; nada foi lido. (Rotina ausente: ") +
                             routine + ")");
}
}  // namespace

#define TES_WEAK __attribute__((weak))

TES_WEAK QWidget* CriaEnviarPagamentoBanco() { missing("TF_Enviar_Pagamento_Banco"); }
TES_WEAK QWidget* CriaImpressaoChequeOlvenza() { missing("TF_Impressao_Cheque_Olvenza"); }

#define TES_WRITER(exp, name) \
    TES_WEAK void name(TF_Enviar_Pagamento_Banco**, TF_Enviar_Pagamento_Banco_Senha*) { missingWriter(#name); }
TES_WRITER_EXPORTS(TES_WRITER)

#define TES_READER(exp, name) \
    TES_WEAK void name(QWidget**) { missingReader(#name); }
TES_READER_EXPORTS(TES_READER)

#define TES_SLIPS(exp, name) \
    TES_WEAK void name(platform::db::Query**, platform::textprint::TextPrinter**) { missing(#name); }
TES_SLIP_EXPORTS(TES_SLIPS)

#define TES_BILLS(exp, name) \
    TES_WEAK void name(QWidget**) { missing(#name); }
TES_BILL_EXPORTS(TES_BILLS)
