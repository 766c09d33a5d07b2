#pragma once
// The library's entry points, once: each export's name, the routine it
// forwards to, and its kind. The export table, the routines' declarations and
// their stand-ins, the payment dispatch's and the host's lists of names, the
// linker version script and the export test are all made from these lists, so
// an entry point is added or renamed in one place.
//
// Plain macros without includes: the host reads the names too.

// The session: the library's start and end.
#define TES_SESSION_EXPORTS(X) \
    X(DBSync)                  \
    X(LibExit)

// Dialogs: the export creates its form and shows it through MostraFormulario.
#define TES_DIALOG_EXPORTS(X)                                  \
    X(ex_enviar_pagamento_banco, CriaEnviarPagamentoBanco)     \
    X(ex_impressao_cheque_olvenza, CriaImpressaoChequeOlvenza)

// Remittance writers: the payment dialog and its password form. The bank
// register names one of these; the dispatch calls no other name.
#define TES_WRITER_EXPORTS(X)                                                         \
    X(ex_gera_pagamento_eletronico_bradesco, GeraPagamentoEletronicoBradesco)         \
    X(ex_gera_pagamento_eletronico_bradesco_v2, GeraPagamentoEletronicoBradescoV2)    \
    X(ex_gera_pagamento_eletronico_safra, GeraPagamentoEletronicoSafra)               \
    X(ex_gera_pagamento_eletronico_bradescocnab240, GeraPagamentoEletronicoBradescoCNAB240) \
    X(ex_gera_pagamento_eletronico_cnab240, GeraPagamentoEletronicoCNAB240)           \
    X(ex_gera_pagamento_eletronico_brasil, GeraPagamentoEletronicoBrasil)             \
    X(ex_gera_pagamento_eletronico_citibank, GeraPagamentoEletronicoCitiBank)         \
    X(ex_gera_pagamento_eletronico_hsbc, GeraPagamentoEletronicoHSBC)                 \
    X(ex_gera_pagamento_eletronico_itau, GeraPagamentoEletronicoItau)                 \
    X(ex_gera_pagamento_eletronico_real, GeraPagamentoEletronicoReal)                 \
    X(ex_gera_pagamento_eletronico_unibanco, GeraPagamentoEletronicoUnibanco)         \
    X(ex_gera_pagamento_eletronico_santander, GeraPagamentoEletronicoSantander)

// Return readers: the host's return-processing form. The bank register names
// one of these; the host calls no other name.
#define TES_READER_EXPORTS(X)                                                \
    X(ex_processar_retorno_bradesco, ProcessarRetornoBradesco)               \
    X(ex_processar_retorno_bradescocnab240, ProcessarRetornoBradescoCNAB240) \
    X(ex_processar_retorno_cnab240, ProcessarRetornoCNAB240)                 \
    X(ex_processar_retorno_brasil, ProcessarRetornoBrasil)                   \
    X(ex_processar_retorno_hsbc, ProcessarRetornoHSBC)                       \
    X(ex_processar_retorno_itau, ProcessarRetornoItau)                       \
    X(ex_processar_retorno_real, ProcessarRetornoREAL)                       \
    X(ex_processar_retorno_unibanco, ProcessarRetornoUnibanco)               \
    X(ex_processar_retorno_santander, ProcessarRetornoSantander)             \
    X(ex_processar_retorno_safra, ProcessarRetornoSafra)

// Slip prints: the host's data set of slips and its text printer.
#define TES_SLIP_EXPORTS(X)                                                                   \
    X(ex_impressao_boleto_merovil, Impressao_Boleto_Merovil)                                  \
    X(ex_imprime_boletos_nota_saida_banco_do_brasil, Imprime_Boletos_Nota_Saida_Banco_do_Brasil) \
    X(ex_imprime_boletos_nota_saida_bradesco, Imprime_Boletos_Nota_Saida_Bradesco)            \
    X(ex_imprime_boletos_nota_saida_credinosp, Imprime_Boletos_Nota_Saida_Credinosp)          \
    X(ex_imprime_boletos_nota_saida_real, Imprime_Boletos_Nota_Saida_Real)

// Trade-bill prints: the host's invoiced-notes form.
#define TES_BILL_EXPORTS(X)                                              \
    X(ex_impressao_duplicata_halvercott, Impressao_Duplicata_Halvercott) \
    X(ex_impressao_duplicata_torquelia, Impressao_Duplicata_Torquelia)
