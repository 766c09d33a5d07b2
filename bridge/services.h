#pragma once
// The routines of the other subsystems that the export table forwards to.
// Each subsystem defines its own; until it does, a weak stand-in in the bridge
// raises an error naming the routine, so the export table always links.

class QWidget;
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace platform::db { class Query; }
namespace platform::textprint { class TextPrinter; }

// Dialogs opened by exports: each creates its form (one instance per kind; a
// second call returns the open one) and hands it back for MostraFormulario.
QWidget* CriaEnviarPagamentoBanco();
QWidget* CriaImpressaoChequeOlvenza();

// Remittance writers: the payment dialog (through the variable that holds it)
// and its password form.
#define TES_WRITER(name) void name(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha)
TES_WRITER(GeraPagamentoEletronicoBradesco);
TES_WRITER(GeraPagamentoEletronicoBradescoV2);
TES_WRITER(GeraPagamentoEletronicoSafra);
TES_WRITER(GeraPagamentoEletronicoBradescoCNAB240);
TES_WRITER(GeraPagamentoEletronicoCNAB240);
TES_WRITER(GeraPagamentoEletronicoBrasil);
TES_WRITER(GeraPagamentoEletronicoCitiBank);
TES_WRITER(GeraPagamentoEletronicoHSBC);
TES_WRITER(GeraPagamentoEletronicoItau);
TES_WRITER(GeraPagamentoEletronicoReal);
TES_WRITER(GeraPagamentoEletronicoUnibanco);
TES_WRITER(GeraPagamentoEletronicoSantander);
#undef TES_WRITER

// Return readers: the host's return-processing form (through its variable).
#define TES_READER(name) void name(QWidget** form)
TES_READER(ProcessarRetornoBradesco);
TES_READER(ProcessarRetornoBradescoCNAB240);
TES_READER(ProcessarRetornoCNAB240);
TES_READER(ProcessarRetornoBrasil);
TES_READER(ProcessarRetornoHSBC);
TES_READER(ProcessarRetornoItau);
TES_READER(ProcessarRetornoREAL);
TES_READER(ProcessarRetornoUnibanco);
TES_READER(ProcessarRetornoSantander);
TES_READER(ProcessarRetornoSafra);
#undef TES_READER

// Slip prints: the host's data set of slips and its text printer component.
#define TES_SLIPS(name) void name(platform::db::Query** dataSet, platform::textprint::TextPrinter** printer)
TES_SLIPS(Impressao_Boleto_Merovil);
TES_SLIPS(Imprime_Boletos_Nota_Saida_Banco_do_Brasil);
TES_SLIPS(Imprime_Boletos_Nota_Saida_Bradesco);
TES_SLIPS(Imprime_Boletos_Nota_Saida_Credinosp);
TES_SLIPS(Imprime_Boletos_Nota_Saida_Real);
#undef TES_SLIPS

// Trade-bill prints: the host's invoiced-notes form (through its variable).
void Impressao_Duplicata_Halvercott(QWidget** notaFaturada);
void Impressao_Duplicata_Torquelia(QWidget** notaFaturada);
