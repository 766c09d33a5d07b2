#pragma once
// The routines of the other subsystems that the export table forwards to, as
// the catalogue of entry points lists them. Each subsystem defines its own;
// until it does, a weak stand-in in the bridge raises an error naming the
// routine, so the export table always links.

#include "bridge/exports/catalogue.h"

class QWidget;
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace platform::db { class Query; }
namespace platform::textprint { class TextPrinter; }

// Dialogs opened by exports: each creates its form (one instance per kind; a
// second call returns the open one) and hands it back for MostraFormulario.
#define TES_DIALOG(exp, name) QWidget* name();
TES_DIALOG_EXPORTS(TES_DIALOG)
#undef TES_DIALOG

// Remittance writers: the payment dialog (through the variable that holds it)
// and its password form.
#define TES_WRITER(exp, name) void name(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha);
TES_WRITER_EXPORTS(TES_WRITER)
#undef TES_WRITER

// Return readers: the host's return-processing form (through its variable).
#define TES_READER(exp, name) void name(QWidget** form);
TES_READER_EXPORTS(TES_READER)
#undef TES_READER

// Slip prints: the host's data set of slips and its text printer component.
#define TES_SLIPS(exp, name) void name(platform::db::Query** dataSet, platform::textprint::TextPrinter** printer);
TES_SLIP_EXPORTS(TES_SLIPS)
#undef TES_SLIPS

// Trade-bill prints: the host's invoiced-notes form (through its variable).
#define TES_BILLS(exp, name) void name(QWidget** notaFaturada);
TES_BILL_EXPORTS(TES_BILLS)
#undef TES_BILLS
