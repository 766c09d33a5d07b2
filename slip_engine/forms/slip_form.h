#pragma once
// The printable bank slips: one A4 page of up to four bands (delivery
// receipt, payer's receipt, registration slip, compensation slip with the bar
// code) built on the banded report layer, and their filling from a title.
//
// The four slip forms differ as data: `FormKind` picks a description of what
// the form holds (logos, captions, extra boxes, band heights) and how its
// filling treats the boxes; one builder and one filling serve all of them.

#include "platform/report/report.h"
#include "slip_engine/model.h"

#include <QHash>
#include <QString>
#include <memory>

namespace slip::forms {

enum class FormKind {
    Geral,        // TBoleto: every bank but the three below
    SemRegistro,  // TBoletoSemRegistro: bank 399 in unregistered collection
    Caixa,        // TBoleto104
    Asbace,       // TBoleto021
};

const char* formName(FormKind kind);

// Bands by their role; index into SlipForm::band().
enum BandRole { Entrega = 0, Recibo = 1, Ficha = 2, Compensacao = 3 };

class SlipForm {
public:
    explicit SlipForm(FormKind kind);
    SlipForm(const SlipForm&) = delete;
    SlipForm& operator=(const SlipForm&) = delete;

    FormKind kind() const { return kind_; }
    platform::report::Report& report() { return report_; }
    const platform::report::Report& report() const { return report_; }
    platform::report::Band& band(BandRole role) const { return *bands_[role]; }

    // Elements by their component name; a missing name is a programming
    // error of the form and raises std::logic_error.
    platform::report::Element& element(const QString& name) const;
    platform::report::Label& label(const QString& name) const;
    platform::report::Memo& memo(const QString& name) const;
    platform::report::Image& image(const QString& name) const;
    bool has(const QString& name) const { return find(name) != nullptr; }
    platform::report::Element* find(const QString& name) const;

    // Whether the form was filled already (a form is filled once).
    bool filled = false;
    // The printer the form prints on (empty: the workstation's default).
    QString printerName;

private:
    FormKind kind_;
    platform::report::Report report_;
    // Components by lower-case name, made on the first lookup (the layout is
    // complete by then; elements keep their addresses when reordered).
    mutable QHash<QString, platform::report::Element*> byName_;
    platform::report::Band* bands_[4] = {};
};

// Which form a title's output uses: 399 unregistered, 104, 021, else general.
FormKind formKindFor(const TblTitulo& titulo);

// Creates the form of that kind, laid out as designed and not yet filled.
std::unique_ptr<SlipForm> createForm(FormKind kind);

// Fills the form from the title (PreencherBoleto and its variants, chosen by
// the form's kind). Raises EngineError for a blank or zero title number before
// anything on the form is set, ConversionError for one that is not a number,
// and passes on the errors of the bank rule and of the bar code. Reading the
// bar code refreshes the title's ChaveASBACE, nothing else of it changes.
void PreencherBoleto(TblTitulo& titulo, SlipForm& form);

// The instruction lines the filling would print for the title on that kind of
// form (the standard lines, the title's own lines, the correspondent's lines).
QStringList instructionLines(const TblTitulo& titulo, FormKind kind);

// Makes the first of the printers whose upper-cased name holds "PDF" the
// form's printer (only when it is not that one already); with none, the form
// keeps its printer. The printers are the workstation's installed ones unless
// given.
void SelecionarImpressoraPDF(SlipForm& form);
void SelecionarImpressoraPDF(SlipForm& form, const QStringList& printers);

// Logo pictures. Files named after the bank code ("341.png", "104.jpg") in
// this folder replace the built-in pictures; empty: the built-in ones only.
void setLogoFolder(const QString& folder);
QImage logoPicture(const QString& bankCode3);

} // namespace slip::forms
