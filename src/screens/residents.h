#pragma once

#include <optional>
#include <string_view>

#include "screens/screens.h"

namespace kirmavo::screens {

// The name that the directory shows for the resident of a profile screen.
std::string_view residentName(FormId profile);

// The profile that a name in the directory opens.
std::optional<FormId> profileNamedBy(std::string_view label);

}  // namespace kirmavo::screens
