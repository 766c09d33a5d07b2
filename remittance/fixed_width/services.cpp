// The writers of this subsystem that the library's exports forward to; each
// runs on the shared remittance procedure, bound to the dialog that owns its
// password form.
#include "bridge/services.h"

#include <QWidget>

#include "remittance/ui/run_ui.h"
#include "remittance/fixed_width/bradesco500.h"
#include "remittance/fixed_width/citibank.h"
#include "remittance/fixed_width/safra.h"
#include "remittance/fixed_width/unibanco.h"

// The writer is a local object that ends with the call, so nothing may keep hold of it after
// runWriter returns. The same goes for each function below.
void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::fixed_width::CitiBankWriter writer;
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoSafra(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::fixed_width::SafraWriter writer;
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoBradesco(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    // Version 1 fills the party block from the favoured party when the item names one, and sets
    // its own message for a cancelled file.
    remittance::fixed_width::Bradesco500Writer writer(1);
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoBradescoV2(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    // Version 2 takes the party block from the supplier even when a favoured party is named, and
    // leaves the stop message at its default.
    remittance::fixed_width::Bradesco500Writer writer(2);
    remittance::runWriter(writer, dialog, senha);
}

void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
{
    remittance::fixed_width::UnibancoWriter writer;
    remittance::runWriter(writer, dialog, senha);
}
