// The cheque dialog through tesouraria-host on an SQLite demo database.
#include "support/casos_hospedeiro.inc"

INSTANTIATE_TEST_SUITE_P(SQLite, HospedeiroCheque, ::testing::Values(false));
