// What assistive technology (a screen reader over AT-SPI) reads of a screen:
// each screen is a named window whose children are its visible controls, read
// from the fields of the screen's definition and of each control's row, and
// every control that takes a click offers it as an action. Nothing here runs
// until the platform's accessibility bridge is active.
#pragma once

#include <vector>

#include "ui/model.h"

namespace kirmavo::ui {

class ScreenWidget;

// Makes every ScreenWidget readable. Costs nothing until a screen reader (or
// the accessibility bus) turns the bridge on.
void installAccessibility();

// A control's Visible or Caption changed: tell the screen reader.
void accessibleControlChanged(ScreenWidget &screen, int control);

// A screen reader started or quit, as the accessibility bus tells it (see
// screenreaderwatch.h): the screens in sight take the keyboard, or give it
// back and draw no focus ring.
void screenReaderRunning(bool running);

// The keyboard drives the screens only while a screen reader runs and the
// platform's bridge to it is active; otherwise no key does anything.
bool keyboardActive();
// The shown controls that Tab stops at, in reading order: those that take a
// click, the text boxes and the first line of each story. Empty while the
// keyboard is off.
std::vector<int> focusOrder(const ScreenWidget &screen);
// Every shown control a screen reader reads, in reading order: the up and
// down arrows move the focus through them one by one, so that every text,
// picture and button is read where it stands. Empty while the keyboard is off.
std::vector<int> readingOrder(const ScreenWidget &screen);
bool isTextBox(const ScreenWidget &screen, int control);
// Return or Space on the focused control: what the press action does.
void pressFocused(ScreenWidget &screen, int control);
// The focus came to a drawn control: tell the screen reader; the first time
// after a Show, its live replies are spoken too.
void accessibleFocusMoved(ScreenWidget &screen, int control, bool screenShown);

}  // namespace kirmavo::ui
