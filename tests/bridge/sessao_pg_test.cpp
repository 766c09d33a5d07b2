/*
 * Runs the shared session cases on a fresh PostgreSQL database, and skips a test with the reason
 * given when no such database can be had.
 */
#include <gtest/gtest.h>

#include "common/testkit.h"

#include "support/sessao_cases.h"

TEST(SessaoPg, Helpers)
{
    auto fresh = server::testing::freshPostgres();
    if (!fresh) TES_SKIP() << server::testing::postgresSkipReason().toStdString();
    bridge_tests::runSessionHelpers(*fresh);
}

TEST(SessaoPg, HandOverIsPrivateToTheSession)
{
    auto fresh = server::testing::freshPostgres();
    if (!fresh) TES_SKIP() << server::testing::postgresSkipReason().toStdString();
    bridge_tests::runHandOverPrivacy(*fresh);
}
