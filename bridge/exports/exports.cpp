// The export table of libtesouraria.so, made from the catalogue; the linker
// version script is made from it too, so nothing else is visible. Exceptions pass to the host (the
// host and the library share one compiler and one Qt).

#include <QWidget>

#include "bridge/exports/catalogue.h"
#include "bridge/library.h"
#include "bridge/services.h"
#include "platform/db/database.h"

#define TES_EXPORT extern "C" __attribute__((visibility("default")))

TES_EXPORT void DBSync(void* /*unused*/, const platform::db::Handle* handle) { bridge::dbSync(handle); }

TES_EXPORT void LibExit() { bridge::libExit(); }

#define TES_DIALOG_EXPORT(exp, routine)                              \
    TES_EXPORT void exp(void* /*unused*/, unsigned char modal)       \
    {                                                                \
        bridge::ensureStarted();                                     \
        MostraFormulario(routine(), modal != 0);                     \
    }
TES_DIALOG_EXPORTS(TES_DIALOG_EXPORT)

#define TES_WRITER_EXPORT(exp, routine)                                                              \
    TES_EXPORT void exp(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha) \
    {                                                                                                \
        routine(dialog, senha);                                                                      \
    }
TES_WRITER_EXPORTS(TES_WRITER_EXPORT)

#define TES_READER_EXPORT(exp, routine) \
    TES_EXPORT void exp(QWidget** form) { routine(form); }
TES_READER_EXPORTS(TES_READER_EXPORT)

#define TES_SLIPS_EXPORT(exp, routine)                                                                   \
    TES_EXPORT void exp(platform::db::Query** dataSet, platform::textprint::TextPrinter** printer) \
    {                                                                                                    \
        routine(dataSet, printer);                                                                       \
    }
TES_SLIP_EXPORTS(TES_SLIPS_EXPORT)

#define TES_BILL_EXPORT(exp, routine) \
    TES_EXPORT void exp(QWidget** form) { routine(form); }
TES_BILL_EXPORTS(TES_BILL_EXPORT)
