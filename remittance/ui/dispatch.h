#pragma once
// Finding the remittance writer a bank names: the stored name is looked up
// among the library's own exports, and only the twelve writer exports count,
// so a name stored in the database can never call another entry point.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;

namespace remittance {

using WriterEntry = void (*)(TF_Enviar_Pagamento_Banco** dialog, TF_Enviar_Pagamento_Banco_Senha* senha);

// The export names of the twelve writers.
const QStringList& writerExports();

// The writer of that export name (compared exactly, case included); null for
// an empty name, a name that is not a writer export, or one the library's
// export table does not yield.
WriterEntry findWriter(const QString& exportName);

// Where export names are looked up: by default the library's own dynamic
// symbol table. Tests that run the library's code in their own process
// install a resolver of their own; returns the previous one.
using ExportResolver = std::function<void*(const QByteArray& name)>;
ExportResolver setExportResolver(ExportResolver resolver);

}  // namespace remittance

// Raised when no writer can be called; its text is never shown.
class ErroCarregandoDll : public std::runtime_error {
public:
    ErroCarregandoDll() : std::runtime_error("erro tratado") {}
};
