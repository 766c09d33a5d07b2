// A send killed at each point before its recording, on SQLite.
#include "tests/remittance/support/interrupted_cases.h"

using namespace interrupted;

INSTANTIATE_TEST_SUITE_P(SQLite, InterruptedSend, ::testing::Values(Engine::SQLite),
                         [](const auto&) { return std::string("SQLite"); });
