// What assistive technology (a screen reader over AT-SPI) reads of a screen:
// each screen is a named window whose children are its visible controls, and
// every control that takes a click offers it as an action. Nothing here runs
// until the platform's accessibility bridge is active.
#pragma once

#include <QString>
#include <vector>

#include "ui/model.h"

namespace kirmavo::ui {

class ScreenWidget;

enum class Role {
  Hidden,   // decoration, or the highlighted twin of another control
  Picture,  // shows something: read by its alternative text
  Button,   // takes a click: named by what it does
  Text,     // a label read by its caption
  TextBox,  // a read-only text box, read by its name and its text
};

struct AccessibleControl {
  std::string_view control;
  Role role;
  QString name{};         // empty: a label reads its caption
  QString description{};  // for a picture: what it shows
  // A menu entry shows its clickable twin while the pointer is on it; pressing
  // the entry points at it and clicks the twin, as the mouse does.
  std::string_view pressThrough{};
  QString doubleClick{};  // what a double click does, where it differs from a click
  // A reply that the screen reader speaks when it appears and whenever it
  // changes, wherever the user stands.
  bool live = false;
};

struct AccessibleScreen {
  QString name;  // what the screen is, for the window
  QString description{};
  // The screen's own picture, read first; no name: it stays out.
  QString pictureName{};
  QString pictureDescription{};
  // Reading order: top to bottom, left to right.
  std::vector<AccessibleControl> controls;
};

using AccessibleTable = const AccessibleScreen &(*)(FormId);

// Makes every ScreenWidget readable through the given table. Costs nothing
// until a screen reader (or the accessibility bus) turns the bridge on.
void installAccessibility(AccessibleTable table);

// A control's Visible or Caption changed: tell the screen reader.
void accessibleControlChanged(ScreenWidget &screen, int control);

// The keyboard drives the screens only while an assistive technology is
// active; otherwise no key does anything.
bool keyboardActive();
// The shown controls that take the keyboard focus, in reading order: those
// that take a click, and the text boxes. Empty while the keyboard is off.
std::vector<int> focusOrder(const ScreenWidget &screen);
bool isTextBox(const ScreenWidget &screen, int control);
// Return or Space on the focused control: what the press action does.
void pressFocused(ScreenWidget &screen, int control);
// The focus came to a drawn control: tell the screen reader; the first time
// after a Show, its live replies are spoken too.
void accessibleFocusMoved(ScreenWidget &screen, int control, bool screenShown);

}  // namespace kirmavo::ui
