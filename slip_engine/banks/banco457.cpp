// UY3: Bradesco's layout without correspondent banks.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/p_rule_family.h"

namespace slip::banks {

class TblBanco457 final : public PRuleBank {
public:
    TblBanco457() : PRuleBank({"457", "UY3", FileMethods::AnswerFalse}) {}
};

void registerTblBanco457(RuleRegistry& r) { r.registerClass("TblBanco457", &ruleInstance<TblBanco457>); }

} // namespace slip::banks
