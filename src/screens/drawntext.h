// The words drawn into the pictures, line by line, where each stands: the
// artwork's renderer writes them down as it draws them (drawn-texts.json
// beside the pictures), and each line becomes a control that paints nothing
// and takes no click, so that a screen reader finds it in its place.
#pragma once

#include <QPoint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "ui/model.h"

namespace kirmavo::screens {

// The lines that picture shows, as read-only text controls, for a screen
// that shows the picture with its top-left corner at `at` (pixels); they read
// in the order drawn, from firstReadingOrder on. None if the picture has no
// words on record.
std::vector<ui::Control> drawnText(std::string_view picture, QPoint at, int firstReadingOrder);

// The same lines as plain text, one after another.
std::vector<std::string_view> drawnLines(std::string_view picture);

// The rows of a screen's table with drawn lines above them: they lie over
// what they are drawn on, for a screen reader's pointer. The first form puts
// the given lines of the screen's own picture there; the second the lines of
// the pictures of the named rows, which read just before their picture and
// are shown and hidden with it. (A picture that is one word, a heading or a
// button, reads that word as its name instead.)
std::vector<ui::Control> withDrawnText(std::vector<ui::Control> drawn, std::vector<ui::Control> rows);
std::vector<ui::Control> withDrawnText(std::vector<ui::Control> rows, std::initializer_list<std::string_view> pictures);

}  // namespace kirmavo::screens
