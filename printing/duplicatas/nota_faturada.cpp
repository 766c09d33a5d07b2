/*
 * Wraps the invoice form so that printing code can reach its child components and properties by
 * name. Component lookups return references to objects found under the form, so the form must
 * outlive both the wrapper and those references.
 */
#include "printing/duplicatas/nota_faturada.h"

#include <QWidget>
#include <stdexcept>

#include "platform/db/query.h"
#include "platform/textprint/text_printer.h"
#include "platform/words/extenso.h"

namespace printing::duplicatas {

namespace {
template <class T>
T& componente(QWidget* form, const char* nome, const char* tipo)
{
    // findChild matches object name and type together and searches nested children, so a component
    // with the right name but another class also ends in the exception.
    T* c = form->findChild<T*>(QString::fromLatin1(nome));
    if (!c)
        throw std::runtime_error(std::string("O formulário ") + form->objectName().toStdString() + " não tem o componente " +
                                 nome + " (" + tipo + ").");
    return *c;
}
}  // namespace

NotaFaturada::NotaFaturada(QWidget** form) : form_(form ? *form : nullptr)
{
    if (!form_) throw std::invalid_argument("Formulário de notas faturadas não informado.");
}

platform::db::Query& NotaFaturada::consulta(const char* nome) const
{
    return componente<platform::db::Query>(form_, nome, "consulta");
}

platform::textprint::TextPrinter& NotaFaturada::impressora(const char* nome) const
{
    return componente<platform::textprint::TextPrinter>(form_, nome, "impressora");
}

platform::words::Extenso& NotaFaturada::extenso(const char* nome) const
{
    return componente<platform::words::Extenso>(form_, nome, "extenso");
}

QVariant NotaFaturada::campo(const char* nome) const { return form_->property(nome); }
// A name the form does not declare becomes a dynamic property instead of failing.
void NotaFaturada::setCampo(const char* nome, const QVariant& valor) const { form_->setProperty(nome, valor); }

}  // namespace printing::duplicatas
