// What assistive technology (a screen reader over AT-SPI) reads of a screen:
// each screen is a named window whose children are its visible controls, read
// from the fields of the screen's definition and of each control's row, and
// every control that takes a click offers it as an action. Nothing here runs
// until the platform's accessibility bridge is active.
#pragma once

#include "ui/model.h"

namespace kirmavo::ui {

class ScreenWidget;

// Makes every ScreenWidget readable. Costs nothing until a screen reader (or
// the accessibility bus) turns the bridge on.
void installAccessibility();

// A control's Visible or Caption changed: tell the screen reader.
void accessibleControlChanged(ScreenWidget &screen, int control);

}  // namespace kirmavo::ui
