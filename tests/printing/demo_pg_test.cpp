#define MOTOR 1
#define POR_MOTOR(suite) suite##Postgres   // each test is named by its engine
#include "demo_cenarios.inc"
