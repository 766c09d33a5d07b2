// CRESOL: Bradesco's layout without correspondent banks.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/p_rule_family.h"

namespace slip::banks {

class TblBanco133 final : public PRuleBank {
public:
    TblBanco133() : PRuleBank({"133", "CRESOL", FileMethods::AnswerFalse}) {}
};

void registerTblBanco133(RuleRegistry& r) { r.registerClass("TblBanco133", &ruleInstance<TblBanco133>); }

} // namespace slip::banks
