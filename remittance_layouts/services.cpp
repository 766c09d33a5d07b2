// The writers of this subsystem that the library's exports forward to; each
// runs on the shared remittance procedure, bound to the dialog that owns its
// password form.
#include "bridge/services.h"

#include <QWidget>

#include "remittance/ui/run_ui.h"
#include "remittance_layouts/bradesco500.h"
#include "remittance_layouts/citibank.h"
#include "remittance_layouts/safra.h"
#include "remittance_layouts/unibanco.h"

void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::layouts::CitiBankWriter writer;
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoSafra(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::layouts::SafraWriter writer;
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoBradesco(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::layouts::Bradesco500Writer writer(1);
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoBradescoV2(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::layouts::Bradesco500Writer writer(2);
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::layouts::UnibancoWriter writer;
    remittance::runWriter(writer, dialog, senha);
}
