// The routines of this subsystem that the library's exports forward to.
#include "bridge/services.h"

#include "remittance/cnab240/banco_do_brasil.h"
#include "remittance/cnab240/bradesco240.h"
#include "remittance/cnab240/generic.h"
#include "remittance/cnab240/hsbc.h"
#include "remittance/cnab240/itau.h"
#include "remittance/cnab240/real.h"
#include "remittance/cnab240/santander.h"
#include "remittance/ui/enviar_pagamento_banco.h"
#include "remittance/ui/run_ui.h"

QWidget* CriaEnviarPagamentoBanco()
{
    // One payment dialog at a time: a second call gives the open one.
    if (!F_Enviar_Pagamento_Banco) F_Enviar_Pagamento_Banco = new TF_Enviar_Pagamento_Banco(nullptr);
    return F_Enviar_Pagamento_Banco;
}

void GeraPagamentoEletronicoCNAB240(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::cnab240::GenericWriter writer;
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoItau(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::cnab240::ItauWriter writer;
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoBrasil(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::cnab240::BancoDoBrasilWriter writer;
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoHSBC(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::cnab240::HsbcWriter writer;
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoReal(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::cnab240::RealWriter writer;
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoSantander(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::cnab240::SantanderWriter writer;
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoBradescoCNAB240(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::cnab240::BradescoCnab240Writer writer;
    remittance::runWriter(writer, dialog, senha);
}
