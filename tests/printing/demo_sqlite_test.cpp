#define MOTOR 0
#define POR_MOTOR(suite) suite##Sqlite   // each test is named by its engine
#include "demo_cenarios.inc"
