#pragma once
// The session helpers and the hand-over over a real server database, run on
// each engine by the sqlite and postgres test files.
#include <memory>

#include "server/testing.h"

namespace bridge_tests {
void runSessionHelpers(server::testing::FreshDatabase& fresh);
void runHandOverPrivacy(server::testing::FreshDatabase& fresh);
}  // namespace bridge_tests
