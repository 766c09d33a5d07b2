// The export table of libtesouraria.so. Every name here is in the linker
// version script; nothing else is visible. Exceptions pass to the host (the
// host and the library share one compiler and one Qt).

#include <QWidget>

#include "bridge/library.h"
#include "bridge/services.h"
#include "platform/db/database.h"

#define TES_EXPORT extern "C" __attribute__((visibility("default")))

TES_EXPORT void DBSync(void* /*unused*/, const platform::db::Handle* handle) { bridge::dbSync(handle); }

TES_EXPORT void LibExit() { bridge::libExit(); }

TES_EXPORT void ex_enviar_pagamento_banco(void* /*unused*/, unsigned char modal)
{
    bridge::ensureStarted();
    MostraFormulario(CriaEnviarPagamentoBanco(), modal != 0);
}

TES_EXPORT void ex_impressao_cheque_olvenza(void* /*unused*/, unsigned char modal)
{
    bridge::ensureStarted();
    MostraFormulario(CriaImpressaoChequeOlvenza(), modal != 0);
}

#define TES_WRITER_EXPORT(exp, routine)                                                              \
    TES_EXPORT void exp(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha) \
    {                                                                                                \
        routine(dialog, senha);                                                                      \
    }
TES_WRITER_EXPORT(ex_gera_pagamento_eletronico_bradesco, GeraPagamentoEletronicoBradesco)
TES_WRITER_EXPORT(ex_gera_pagamento_eletronico_bradesco_v2, GeraPagamentoEletronicoBradescoV2)
TES_WRITER_EXPORT(ex_gera_pagamento_eletronico_safra, GeraPagamentoEletronicoSafra)
TES_WRITER_EXPORT(ex_gera_pagamento_eletronico_bradescocnab240, GeraPagamentoEletronicoBradescoCNAB240)
TES_WRITER_EXPORT(ex_gera_pagamento_eletronico_cnab240, GeraPagamentoEletronicoCNAB240)
TES_WRITER_EXPORT(ex_gera_pagamento_eletronico_brasil, GeraPagamentoEletronicoBrasil)
TES_WRITER_EXPORT(ex_gera_pagamento_eletronico_citibank, GeraPagamentoEletronicoCitiBank)
TES_WRITER_EXPORT(ex_gera_pagamento_eletronico_hsbc, GeraPagamentoEletronicoHSBC)
TES_WRITER_EXPORT(ex_gera_pagamento_eletronico_itau, GeraPagamentoEletronicoItau)
TES_WRITER_EXPORT(ex_gera_pagamento_eletronico_real, GeraPagamentoEletronicoReal)
TES_WRITER_EXPORT(ex_gera_pagamento_eletronico_unibanco, GeraPagamentoEletronicoUnibanco)
TES_WRITER_EXPORT(ex_gera_pagamento_eletronico_santander, GeraPagamentoEletronicoSantander)

#define TES_READER_EXPORT(exp, routine) \
    TES_EXPORT void exp(QWidget** form) { routine(form); }
TES_READER_EXPORT(ex_processar_retorno_bradesco, ProcessarRetornoBradesco)
TES_READER_EXPORT(ex_processar_retorno_bradescocnab240, ProcessarRetornoBradescoCNAB240)
TES_READER_EXPORT(ex_processar_retorno_cnab240, ProcessarRetornoCNAB240)
TES_READER_EXPORT(ex_processar_retorno_brasil, ProcessarRetornoBrasil)
TES_READER_EXPORT(ex_processar_retorno_hsbc, ProcessarRetornoHSBC)
TES_READER_EXPORT(ex_processar_retorno_itau, ProcessarRetornoItau)
TES_READER_EXPORT(ex_processar_retorno_real, ProcessarRetornoREAL)
TES_READER_EXPORT(ex_processar_retorno_unibanco, ProcessarRetornoUnibanco)
TES_READER_EXPORT(ex_processar_retorno_santander, ProcessarRetornoSantander)
TES_READER_EXPORT(ex_processar_retorno_safra, ProcessarRetornoSafra)

#define TES_SLIPS_EXPORT(exp, routine)                                                                   \
    TES_EXPORT void exp(platform::db::Query** dataSet, platform::textprint::TextPrinter** printer) \
    {                                                                                                    \
        routine(dataSet, printer);                                                                       \
    }
TES_SLIPS_EXPORT(ex_impressao_boleto_merovil, Impressao_Boleto_Merovil)
TES_SLIPS_EXPORT(ex_imprime_boletos_nota_saida_banco_do_brasil, Imprime_Boletos_Nota_Saida_Banco_do_Brasil)
TES_SLIPS_EXPORT(ex_imprime_boletos_nota_saida_bradesco, Imprime_Boletos_Nota_Saida_Bradesco)
TES_SLIPS_EXPORT(ex_imprime_boletos_nota_saida_credinosp, Imprime_Boletos_Nota_Saida_Credinosp)
TES_SLIPS_EXPORT(ex_imprime_boletos_nota_saida_real, Imprime_Boletos_Nota_Saida_Real)

TES_EXPORT void ex_impressao_duplicata_halvercott(QWidget** form) { Impressao_Duplicata_Halvercott(form); }
TES_EXPORT void ex_impressao_duplicata_torquelia(QWidget** form) { Impressao_Duplicata_Torquelia(form); }
