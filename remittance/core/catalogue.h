#pragma once
// The validation catalogue the writers draw their checks from: each rule is
// the item kinds it applies to, a condition and the message logged; the
// modalities a rule covers are its parameter, since the banks differ there.

#include <QString>
#include <QStringList>
#include <functional>

#include "remittance/core/run.h"

namespace remittance {

struct Rule {
    enum class Applies { All, Titles, Transfers };
    Applies applies = Applies::All;
    // True when the item is at fault.
    std::function<bool(RunContext&, const Row&)> fails;
    // The message logged (may depend on the run, e.g. the bank code).
    std::function<QString(RunContext&, const Row&)> message;

    void check(RunContext& run, const Row& item, Validation& v) const;
};

bool modalityIn(const Row& item, const QStringList& modalities);
// Numbers as the writers test them: a text the workstation converts to a
// number (digits with an optional decimal comma and exponent, blanks around).
bool convertsToNumber(const QString& text);

// The favoured party's name of a credit or a title payment: the modality's
// favoured name, else the supplier's name (as the data layer already gives
// it for some banks); empty when neither is filled.
QString favouredName(const Row& item);
// The same name read without copying either text: the hot paths' form.
struct FavouredName {
    explicit FavouredName(const Row& item);
    RowText own, supplier;
    QStringView name;
};

namespace rules {

Rule withMessage(Rule::Applies applies, std::function<bool(RunContext&, const Row&)> fails, const QString& message);

// "Código banco fornecedor incorreto!"
Rule payeeBankMissing(const QStringList& modalities);
// "Verifique a Agencia e dígito da Agência!"
Rule payeeAgencyMissing(const QStringList& modalities);
// "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"
Rule payeeAccountMissing(const QStringList& modalities);
// "O campo "Fator Vencimento" não pode ser zero, ..." for the modality.
Rule dueFactorMissing(const QString& modality);
// ""Tipo de Serviço" inválido ou não preenchido!": an item without a purpose
// belongs to no lot and would be left out of the file.
Rule purposeMissing(Rule::Applies applies = Rule::Applies::All);
// "Nome do favorecido não preenchido ...": neither the modality nor the
// supplier names the party paid, whose name the line would leave blank
// (every modality when the list is empty).
Rule favouredNameMissing(const QStringList& modalities = {});
// An item whose modality the writer writes no line for.
Rule modalityNotWritten(std::function<bool(RunContext&, const QString& modality)> written);

}  // namespace rules

// The message for a modality the layout does not write.
QString modalityNotWrittenMessage(const QString& modality);

}  // namespace remittance
