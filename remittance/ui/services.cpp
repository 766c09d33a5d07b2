// The routines of this subsystem that the library's exports forward to: the
// payment dialog, and the writers as one table.
#include "bridge/exports/catalogue.h"
#include "bridge/services.h"

#include "remittance/cnab240/banco_do_brasil.h"
#include "remittance/cnab240/bradesco240.h"
#include "remittance/cnab240/generic.h"
#include "remittance/cnab240/hsbc.h"
#include "remittance/cnab240/itau.h"
#include "remittance/cnab240/real.h"
#include "remittance/cnab240/santander.h"
#include "remittance/fixed_width/bradesco500.h"
#include "remittance/fixed_width/citibank.h"
#include "remittance/fixed_width/safra.h"
#include "remittance/fixed_width/unibanco.h"
#include "remittance/ui/enviar_pagamento_banco.h"
#include "remittance/ui/run_ui.h"

QWidget* CriaEnviarPagamentoBanco()
{
    // One payment dialog at a time: a second call gives the open one.
    if (!F_Enviar_Pagamento_Banco) F_Enviar_Pagamento_Banco = new TF_Enviar_Pagamento_Banco(nullptr);
    return F_Enviar_Pagamento_Banco;
}

// Routine, writer and what the writer is built with. Each runs on the shared
// remittance procedure, bound to the dialog that owns its password form.
// Bradesco's 500-character layout has two versions of its records.
#define TES_WRITERS(X)                                                                  \
    X(GeraPagamentoEletronicoCNAB240, remittance::cnab240::GenericWriter)               \
    X(GeraPagamentoEletronicoItau, remittance::cnab240::ItauWriter)                     \
    X(GeraPagamentoEletronicoBrasil, remittance::cnab240::BancoDoBrasilWriter)          \
    X(GeraPagamentoEletronicoHSBC, remittance::cnab240::HsbcWriter)                     \
    X(GeraPagamentoEletronicoReal, remittance::cnab240::RealWriter)                     \
    X(GeraPagamentoEletronicoSantander, remittance::cnab240::SantanderWriter)           \
    X(GeraPagamentoEletronicoBradescoCNAB240, remittance::cnab240::BradescoCnab240Writer) \
    X(GeraPagamentoEletronicoCitiBank, remittance::fixed_width::CitiBankWriter)         \
    X(GeraPagamentoEletronicoSafra, remittance::fixed_width::SafraWriter)               \
    X(GeraPagamentoEletronicoBradesco, remittance::fixed_width::Bradesco500Writer, 1)   \
    X(GeraPagamentoEletronicoBradescoV2, remittance::fixed_width::Bradesco500Writer, 2) \
    X(GeraPagamentoEletronicoUnibanco, remittance::fixed_width::UnibancoWriter)

#define TES_DEFINE_WRITER(routine, WriterClass, ...)                                              \
    void routine(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha) \
    {                                                                                       \
        WriterClass writer{__VA_ARGS__};                                                    \
        remittance::runWriter(writer, dialog, senha);                                       \
    }
TES_WRITERS(TES_DEFINE_WRITER)

// A writer export without its line here would fall to its stand-in, which
// writes nothing: the table covers the catalogue's list.
#define TES_COUNT(...) +1
static_assert((0 TES_WRITERS(TES_COUNT)) == (0 TES_WRITER_EXPORTS(TES_COUNT)),
              "every writer export of the catalogue has its writer here");
