// BTG Pactual: Bradesco's digit and free field, correspondents included.
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/p_rule_family.h"

namespace slip::banks {

class TblBanco208 final : public CorrespondentPRuleBank {
public:
    TblBanco208() : CorrespondentPRuleBank({"208", "BTG Pactual", FileMethods::AnswerFalse}) {}
};

void registerTblBanco208(RuleRegistry& r) { r.registerClass("TblBanco208", &ruleInstance<TblBanco208>); }

} // namespace slip::banks
