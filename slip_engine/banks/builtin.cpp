#include "slip_engine/banks/builtin.h"

namespace slip {

// The load order of the bank units. Lookups are by name, so the order only
// matters in that every rule is in place before the first title operation.
void registerBuiltinRules(RuleRegistry& r)
{
    banks::registerTblBanco707(r);
    banks::registerTblBanco237(r);
    banks::registerTblBanco001(r);
    banks::registerTblBanco004(r);
    banks::registerTblBanco275(r);
    banks::registerTblBanco356(r);
    banks::registerTblBanco033(r);
    banks::registerTblBanco341(r);
    banks::registerTblBanco453(r);
    banks::registerTblBanco422(r);
    banks::registerTblBanco399(r);
    banks::registerTblBanco479(r);
    banks::registerTblBanco409(r);
    banks::registerTblBanco347(r);
    banks::registerTblBanco653(r);
    banks::registerTblBanco745(r);
    banks::registerTblBanco748(r);
    banks::registerTblBanco756(r);
    banks::registerTblBanco104(r);
    banks::registerTblBanco246(r);
    banks::registerTblBanco212(r);
    banks::registerTblBanco643(r);
    banks::registerTblBanco224(r);
    banks::registerTblBanco021(r);
    banks::registerTblBanco604(r);
    banks::registerTblBanco329(r);
    banks::registerTblBanco457(r);
    banks::registerTblBanco094(r);
    banks::registerTblBanco274(r);
    banks::registerTblBanco594(r);
    banks::registerTblBanco133(r);
    banks::registerTblBanco336(r);
    banks::registerTblBanco208(r);
    banks::registerTblBanco637(r);
}

} // namespace slip
