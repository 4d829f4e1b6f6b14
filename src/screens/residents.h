#pragma once

#include <string_view>

#include "screens/screens.h"

namespace kirmavo::screens {

// The name that the directory shows for the resident of a profile screen.
std::string_view residentName(FormId profile);

}  // namespace kirmavo::screens
