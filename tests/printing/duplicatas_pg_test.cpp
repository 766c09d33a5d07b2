#define MOTOR teste::Base::Motor::PostgreSQL
#define POR_MOTOR(suite) suite##Postgres   // each test is named by its engine
#include "duplicatas_cenarios.inc"
