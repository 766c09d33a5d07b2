#define MOTOR teste::Base::Motor::SQLite
#define POR_MOTOR(suite) suite##Sqlite   // each test is named by its engine
#include "duplicatas_cenarios.inc"
