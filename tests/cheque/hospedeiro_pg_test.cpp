// The cheque dialog through tesouraria-host on a PostgreSQL demo database
// (skipped without TESOURARIA_PG_URL).
#include "support/casos_hospedeiro.inc"

INSTANTIATE_TEST_SUITE_P(PostgreSQL, HospedeiroCheque, ::testing::Values(true));
