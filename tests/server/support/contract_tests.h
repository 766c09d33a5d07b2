/*
 * The macros turn a list of contract calls into gtest tests, so that each engine's suite runs the
 * same checks. Every generated test obtains its own database through FRESH_DATABASE(), skips when
 * there is none, and otherwise hands the dereferenced database to a contract function. The
 * including suite has to define FRESH_DATABASE() before it expands either macro. Since no test
 * receives another's database, contracts may insert and delete rows freely.
 */
#pragma once
// One test per contract on a fresh demo database of the engine the including
// suite names with FRESH_DATABASE() (nullptr skips: no server).
#include <gtest/gtest.h>

#include "common/testkit.h"

#include "server/support/contracts.h"
#include "server/support/server_checks.h"
#include "server/testing.h"

// The call passed in must name the database `d`, because it is pasted into the body where that
// variable lives. The null check has to come first, as the call dereferences d.
#define SERVER_CONTRACT(Suite, Name, ...)                                            \
    TEST(Suite, Name)                                                                \
    {                                                                                \
        auto d = FRESH_DATABASE();                                                   \
        if (!d) TES_SKIP() << server::testing::postgresSkipReason().toStdString(); \
        __VA_ARGS__;                                                                 \
    }

// `user` reaches only usersViewAndCurrentUser, as the login the suite expects. A new contract
// needs a line here as well as its declaration, or no suite using this macro runs it.
#define SERVER_CONTRACTS(Suite, user)                                                                \
    SERVER_CONTRACT(Suite, CompanyIsPerSession, tes_server_test::companyIsPerSession(*d))           \
    SERVER_CONTRACT(Suite, CompanyRefusesNonWholeCodes, tes_server_test::companyRefusesNonWholeCodes(*d)) \
    SERVER_CONTRACT(Suite, SoNumeroInSqlAndCpp, tes_server_test::soNumeroInSqlAndCpp(*d))           \
    SERVER_CONTRACT(Suite, PadFunctionsCutAndFill, tes_server_test::padFunctionsCutAndFill(*d))     \
    SERVER_CONTRACT(Suite, MensagemErroMapsAndFallsBack, tes_server_test::mensagemErroMapsAndFallsBack(*d)) \
    SERVER_CONTRACT(Suite, InconsistenciesArePerSession, tes_server_test::inconsistenciesArePerSession(*d)) \
    SERVER_CONTRACT(Suite, SessionTableIsPrivate, tes_server_test::sessionTableIsPrivate(*d))       \
    SERVER_CONTRACT(Suite, WorkChequeIsPrivateAndBinaryOrdered,                                      \
                    tes_server_test::workChequeIsPrivateAndBinaryOrdered(*d))                        \
    SERVER_CONTRACT(Suite, ServerClockIsNow, tes_server_test::serverClockIsNow(*d))                 \
    SERVER_CONTRACT(Suite, UsersViewAndCurrentUser, tes_server_test::usersViewAndCurrentUser(*d, user)) \
    SERVER_CONTRACT(Suite, LikeComparesCase, tes_server_test::likeComparesCase(*d))                 \
    SERVER_CONTRACT(Suite, ViewsAndTitleFunctions, tes_server_test::viewsAndTitleFunctions(*d))     \
    SERVER_CONTRACT(Suite, DemoDocumentsAreValid, tes_server_test::demoDocumentsAreValid(*d))       \
    SERVER_CONTRACT(Suite, DemoBatchesAreConsistent, tes_server_test::demoBatchesAreConsistent(*d)) \
    SERVER_CONTRACT(Suite, DemoExportNamesAreReal, tes_server_test::demoExportNamesAreReal(*d))     \
    SERVER_CONTRACT(Suite, DemoFoldersExist, tes_server_test::demoFoldersExist(*d))
