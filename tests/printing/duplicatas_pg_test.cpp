#define MOTOR teste::Base::Motor::PostgreSQL
#include "duplicatas_cenarios.inc"
