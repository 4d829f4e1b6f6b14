// Behaviour of the read-only text boxes beyond what Qt's text box does.
#pragma once

class QPlainTextEdit;
class QScrollBar;

namespace kirmavo::ui {

// Nothing can be dragged out of the box: a press on the selection starts a
// new selection instead of a drag. A drag would hold the pointer until it is
// dropped somewhere, and the box has nothing to give away.
void keepSelectionInside(QPlainTextEdit &box);

// Draws the scroll bar's thumb in a colour that stands out from the dark
// trough (a contrast of more than 3:1); the style draws the rest.
void markThumb(QScrollBar &bar);

}  // namespace kirmavo::ui
