/*
 * Runs the shared session cases on a fresh SQLite database, with no way to skip.
 */
#include <gtest/gtest.h>

#include "support/sessao_cases.h"

TEST(SessaoSqlite, Helpers)
{
    auto fresh = server::testing::freshSqlite();
    bridge_tests::runSessionHelpers(*fresh);
}

TEST(SessaoSqlite, HandOverIsPrivateToTheSession)
{
    auto fresh = server::testing::freshSqlite();
    bridge_tests::runHandOverPrivacy(*fresh);
}
