#pragma once
#include "slip_engine/core/datetime.h"

namespace slip::banks {
// HSBC's Julian date of a day: its day of the year (three digits) followed by
// the last digit of the year, as a number (01/02/2025 -> 325, i.e. "0325").
int DataJuliano(DateTime dt);
} // namespace slip::banks
