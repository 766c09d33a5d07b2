#pragma once
// The server routines' contracts, written once and run on each engine by the
// *_sqlite_test.cpp and *_pg_test.cpp suites.
#include "server/testing.h"

namespace tes_server_test {

using server::testing::FreshDatabase;

void companyIsPerSession(FreshDatabase& d);
void companyRefusesNonWholeCodes(FreshDatabase& d);
void soNumeroInSqlAndCpp(FreshDatabase& d);
void padFunctionsCutAndFill(FreshDatabase& d);
void mensagemErroMapsAndFallsBack(FreshDatabase& d);
void inconsistenciesArePerSession(FreshDatabase& d);
void sessionTableIsPrivate(FreshDatabase& d);
void workChequeIsPrivateAndBinaryOrdered(FreshDatabase& d);
void serverClockIsNow(FreshDatabase& d);
void usersViewAndCurrentUser(FreshDatabase& d, const QString& expectedUser);
void likeComparesCase(FreshDatabase& d);
void viewsAndTitleFunctions(FreshDatabase& d);
void demoDocumentsAreValid(FreshDatabase& d);
void demoBatchesAreConsistent(FreshDatabase& d);
void demoExportNamesAreReal(FreshDatabase& d);
void demoFoldersExist(FreshDatabase& d);

// CPF / CNPJ check digits by the published rules (digits only, or formatted).
bool validCpf(const QString& s);
bool validCnpj(const QString& s);

}  // namespace tes_server_test
