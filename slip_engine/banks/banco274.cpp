// Banco BMP: Bradesco's layout without correspondent banks.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/p_rule_family.h"

namespace slip::banks {

class TblBanco274 final : public PRuleBank {
public:
    TblBanco274() : PRuleBank({"274", "Banco BMP", FileMethods::AnswerFalse}) {}
};

void registerTblBanco274(RuleRegistry& r) { r.registerClass("TblBanco274", &ruleInstance<TblBanco274>); }

} // namespace slip::banks
