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

#define TES_WRITER(name) \
    TES_WEAK void name(TF_Enviar_Pagamento_Banco**, TF_Enviar_Pagamento_Banco_Senha*) { missingWriter(#name); }
TES_WRITER(GeraPagamentoEletronicoBradesco)
TES_WRITER(GeraPagamentoEletronicoBradescoV2)
TES_WRITER(GeraPagamentoEletronicoSafra)
TES_WRITER(GeraPagamentoEletronicoBradescoCNAB240)
TES_WRITER(GeraPagamentoEletronicoCNAB240)
TES_WRITER(GeraPagamentoEletronicoBrasil)
TES_WRITER(GeraPagamentoEletronicoCitiBank)
TES_WRITER(GeraPagamentoEletronicoHSBC)
TES_WRITER(GeraPagamentoEletronicoItau)
TES_WRITER(GeraPagamentoEletronicoReal)
TES_WRITER(GeraPagamentoEletronicoUnibanco)
TES_WRITER(GeraPagamentoEletronicoSantander)

#define TES_READER(name) \
    TES_WEAK void name(QWidget**) { missingReader(#name); }
TES_READER(ProcessarRetornoBradesco)
TES_READER(ProcessarRetornoBradescoCNAB240)
TES_READER(ProcessarRetornoCNAB240)
TES_READER(ProcessarRetornoBrasil)
TES_READER(ProcessarRetornoHSBC)
TES_READER(ProcessarRetornoItau)
TES_READER(ProcessarRetornoREAL)
TES_READER(ProcessarRetornoUnibanco)
TES_READER(ProcessarRetornoSantander)
TES_READER(ProcessarRetornoSafra)

#define TES_SLIPS(name) \
    TES_WEAK void name(platform::db::Query**, platform::textprint::TextPrinter**) { missing(#name); }
TES_SLIPS(Impressao_Boleto_Merovil)
TES_SLIPS(Imprime_Boletos_Nota_Saida_Banco_do_Brasil)
TES_SLIPS(Imprime_Boletos_Nota_Saida_Bradesco)
TES_SLIPS(Imprime_Boletos_Nota_Saida_Credinosp)
TES_SLIPS(Imprime_Boletos_Nota_Saida_Real)

TES_WEAK void Impressao_Duplicata_Halvercott(QWidget**) { missing("Impressao_Duplicata_Halvercott"); }
TES_WEAK void Impressao_Duplicata_Torquelia(QWidget**) { missing("Impressao_Duplicata_Torquelia"); }
