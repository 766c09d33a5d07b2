// The cheque dialog, its prints and reports on SQLite.
#include "support/casos_dialogo.inc"

INSTANTIATE_TEST_SUITE_P(SQLite, DialogoCheque, ::testing::Values(Motor::SQLite),
                         [](const auto& i) { return std::string(nomeMotor(i.param)); });
