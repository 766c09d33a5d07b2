// The cheque dialog, its prints and reports on PostgreSQL (skipped without
// TESOURARIA_PG_URL).
#include "support/casos_dialogo.inc"

INSTANTIATE_TEST_SUITE_P(PostgreSQL, DialogoCheque, ::testing::Values(Motor::PostgreSQL),
                         [](const auto& i) { return std::string(nomeMotor(i.param)); });
