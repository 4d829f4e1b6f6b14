// Turning a screen's position and size in twips into pixels for the topmost
// placement, with the checks of the floating-point status.
#pragma once

#include <cstdint>

#include "shell/runtimeerror.h"

namespace kirmavo {

// twips / 15.0 in single precision, rounded to the nearest 32-bit integer
// with halves to the even neighbour. An invalid operation, a division by zero
// or an overflow in the division, and a quotient outside the 32-bit range,
// raise a RuntimeError.
std::int32_t twipsToPixels(float twips, float divisor = 15.0f);

}  // namespace kirmavo
