/*
 * Declares one registration function for each built-in bank rule, so that registerBuiltinRules can
 * fill the registry without seeing the rule classes. A class can therefore stay private to its
 * source file, as TblBanco756 does, and be reached through the registry by its name.
 */
#pragma once
// Registration of each built-in bank rule class (one per bank file).

#include "slip_engine/registry.h"

namespace slip::banks {
// Each declaration here goes with a definition in the bank's source file and a call in
// registerBuiltinRules. A function that is declared and defined but not called still builds, and
// its bank is then absent from the registry.
void registerTblBanco707(RuleRegistry& r);
void registerTblBanco237(RuleRegistry& r);
void registerTblBanco001(RuleRegistry& r);
void registerTblBanco004(RuleRegistry& r);
void registerTblBanco275(RuleRegistry& r);
void registerTblBanco356(RuleRegistry& r);
void registerTblBanco033(RuleRegistry& r);
void registerTblBanco341(RuleRegistry& r);
void registerTblBanco453(RuleRegistry& r);
void registerTblBanco422(RuleRegistry& r);
void registerTblBanco399(RuleRegistry& r);
void registerTblBanco479(RuleRegistry& r);
void registerTblBanco409(RuleRegistry& r);
void registerTblBanco347(RuleRegistry& r);
void registerTblBanco653(RuleRegistry& r);
void registerTblBanco745(RuleRegistry& r);
void registerTblBanco748(RuleRegistry& r);
void registerTblBanco756(RuleRegistry& r);
void registerTblBanco104(RuleRegistry& r);
void registerTblBanco246(RuleRegistry& r);
void registerTblBanco212(RuleRegistry& r);
void registerTblBanco643(RuleRegistry& r);
void registerTblBanco224(RuleRegistry& r);
void registerTblBanco021(RuleRegistry& r);
void registerTblBanco604(RuleRegistry& r);
void registerTblBanco329(RuleRegistry& r);
void registerTblBanco457(RuleRegistry& r);
void registerTblBanco094(RuleRegistry& r);
void registerTblBanco274(RuleRegistry& r);
void registerTblBanco594(RuleRegistry& r);
void registerTblBanco133(RuleRegistry& r);
void registerTblBanco336(RuleRegistry& r);
void registerTblBanco208(RuleRegistry& r);
void registerTblBanco637(RuleRegistry& r);
} // namespace slip::banks
