// A send killed at each point before its recording, on PostgreSQL (skipped
// without TESOURARIA_PG_URL).
#include "tests/remittance/support/interrupted_cases.h"

using namespace interrupted;

INSTANTIATE_TEST_SUITE_P(PostgreSQL, InterruptedSend, ::testing::Values(Engine::PostgreSQL),
                         [](const auto&) { return std::string("PostgreSQL"); });
