#define MOTOR 1
#include "demo_cenarios.inc"
