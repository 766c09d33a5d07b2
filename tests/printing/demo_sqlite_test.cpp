#define MOTOR 0
#include "demo_cenarios.inc"
