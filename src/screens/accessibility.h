#pragma once

#include "ui/accessible.h"

namespace kirmavo::screens {

// What a screen reader reads of a screen: names, alternative texts, order.
const ui::AccessibleScreen &accessibleScreen(FormId id);

}  // namespace kirmavo::screens
