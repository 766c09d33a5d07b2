// Builds the shared boletos scenarios with PostgreSQL named as their engine.
#define MOTOR teste::Base::Motor::PostgreSQL
#include "boletos_cenarios.inc"
