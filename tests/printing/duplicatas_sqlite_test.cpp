#define MOTOR teste::Base::Motor::SQLite
#include "duplicatas_cenarios.inc"
