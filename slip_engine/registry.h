#pragma once
// The rule registry: rule classes by name, the name compared without regard
// to letter case, and the dispatch every bank-dependent operation goes
// through, with its "not available" messages.

#include "slip_engine/bank_rule.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace slip {

class RuleRegistry {
public:
    // Gives the one instance of a rule class.
    using Instance = const BankRule& (*)();

    // The registry of the process, holding the built-in bank rules.
    static RuleRegistry& global();

    // Registers a class under a name. The same name again with the same class
    // is ignored; with another class it raises EngineError.
    void registerClass(std::string_view className, Instance instance);

    // The rule of that class name, or nullptr.
    const BankRule* find(std::string_view className) const;
    // The rule of "TblBanco" + code3 (the code as given), or nullptr.
    const BankRule* findCode(std::string_view code3) const;

    // Class names in registration order.
    const std::vector<std::string>& classNames() const { return order_; }

private:
    std::map<std::string, Instance> byName_; // key: the name in lower case
    std::array<const BankRule*, 1000> byCode_{};
    std::vector<std::string> order_;
};

template <class Rule>
const BankRule& ruleInstance()
{
    static const Rule rule;
    return rule;
}

// Puts the built-in bank rules into the registry, in their load order.
void registerBuiltinRules(RuleRegistry& registry);

// The code a lookup uses: FormatarCampo(code, 3, fill on the left, "0").
std::string normalizedBankCode(std::string_view code);

// --- Dispatch -------------------------------------------------------------
// Each finds the class from the code the operation uses and raises the
// operation's message when the class or the method is missing.

std::string nomeBanco(std::string_view codigo);
std::string digitoNossoNumero(const TblTitulo& titulo);
// The rule that gives the title's free field; `code3` receives the code used.
const BankRule& regraCodigoBarra(const TblTitulo& titulo, char code3[3]);
// The slip fillers' call: false (texts untouched) when class or method is missing.
bool formatarBoleto(const TblTitulo& titulo, SlipTexts& texts);
// The collection files: the first title's bank code, or the three characters
// read from the return file as they are.
bool gerarRemessa(TblCobranca& cobranca, std::vector<std::string>& remessa);
bool lerRetorno(TblCobranca& cobranca, std::string_view fileCode3, const std::vector<std::string>& retorno);

} // namespace slip
