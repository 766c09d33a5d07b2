#pragma once
// The host's invoiced-notes form as the trade-bill prints reach it: its
// components by object name, its plain fields as dynamic properties.

#include <QString>
#include <QVariant>

class QWidget;
namespace platform::db { class Query; }
namespace platform::textprint { class TextPrinter; }
namespace platform::words { class Extenso; }

namespace printing::duplicatas {

// The form's query that gives, when the load list is distributed, the trade
// bills in place of Q_Impressao_Duplicata (only its SQL text is used).
inline constexpr const char* kConsultaAlternativa = "Q_Impressao_Duplicata_Romaneio";

class NotaFaturada {
public:
    // Throws std::invalid_argument when no form is given.
    explicit NotaFaturada(QWidget** form);

    // A component by name; throws std::runtime_error naming it when the form
    // has none of that name and kind.
    platform::db::Query& consulta(const char* nome) const;
    platform::textprint::TextPrinter& impressora(const char* nome) const;
    platform::words::Extenso& extenso(const char* nome) const;

    QVariant campo(const char* nome) const;
    QString texto(const char* nome) const { return campo(nome).toString(); }
    void setCampo(const char* nome, const QVariant& valor) const;

private:
    QWidget* form_;
};

}  // namespace printing::duplicatas
