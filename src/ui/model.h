// Screens and controls as data: what a screen definition holds, and the pure
// rules that follow from it (pixel rectangles, colours, which control a
// mouse event goes to, whose handler a click runs).
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kirmavo {

enum FormId : int {
  Form1 = 1,
  Form2,
  Form3,
  Form4,
  Form5,
  Form6,
  Form7,
  Form8,
  Form9,
  Form10,
  Form11,
  Form12,
  Form13,
  Form14,
  Form15,
  Form16,
  Form17,
  Form18,
  Form19,
  Form20,
  kFormEnd  // one past the last screen: the count and the list of all follow from it
};
inline constexpr int kFormCount = kFormEnd - Form1;

// Every screen, in order: what every loop over the screens runs through.
inline constexpr std::array<FormId, kFormCount> kAllForms = [] {
  std::array<FormId, kFormCount> all{};
  for (int i = 0; i < kFormCount; ++i) all[std::size_t(i)] = FormId(Form1 + i);
  return all;
}();

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// 0x00BBGGRR for an explicit colour, 0x800000nn for the window system's entry nn.
using Colour = std::uint32_t;
inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kSystemWindowText = 0x80000008;
inline constexpr Colour kSystemHighlightText = 0x8000000E;
inline constexpr Colour kSystemButtonText = 0x80000012;

QColor toQColor(Colour value);

// The definitions' texts are UTF-8.
inline QString qstr(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Face "MS Sans Serif", character set 204 (Cyrillic), never italic, underlined
// or struck out: only the size and the weight vary between the screens.
struct Font {
  double points = 8.25;
  int weight = 400;
};
inline constexpr Font kDefaultFont{};
inline constexpr Font bold(double points) {
  return {points, 700};
}

// A DrawnText is a line of words that a picture beneath it already shows: it
// paints nothing and takes no click, and a screen reader reads it in place.
enum class Kind { Image, Label, Shape, Line, TextBox, Player, DrawnText };
enum class Alignment { Left = 0, Right = 1, Centre = 2 };
enum class ShapeStyle { Rectangle = 0, RoundedRectangle = 4 };
enum class Event { Load, Click, DblClick, MouseMove };

// What a control is to a screen reader. Frames, lines and players draw
// nothing to read and keep Unset; every image, label, text box and drawn
// line says what it is, Hidden included.
enum class Role {
  Unset,
  Hidden,   // decoration, or the highlighted twin of another control
  Picture,  // shows something: read by its alternative text
  Button,   // takes a click: named by what it does
  Text,     // a label read by its caption
  TextBox,  // a read-only text box, read by its name and its text
};

// Left, Top, Width, Height in twips; for a Line: X1, Y1, X2, Y2.
struct Twips {
  int left = 0, top = 0, width = 0, height = 0;
};

struct Control {
  std::string_view name;
  Kind kind;
  Twips rect{};
  bool visible = true;
  std::string_view picture{};   // file name among the built-in pictures
  std::string_view caption{};   // UTF-8; a label's caption, a text box's text or a drawn line's words
  std::string_view textFile{};  // a long text among the built-in texts, instead of caption
  Colour foreColor = kSystemButtonText;
  Colour backColor = kBlack;
  Font font = kDefaultFont;
  Alignment alignment = Alignment::Left;
  ShapeStyle shape = ShapeStyle::Rectangle;
  Colour borderColor = kBlack;
  int borderWidth = 1;
  std::string_view media{};  // a player's music file, in the installation folder
  // A highlighted twin that shows while the pointer is on this control and
  // takes its click.
  std::string_view twin{};
  // A DrawnText's picture control, which it is shown and hidden with; none
  // for the words of the screen's own picture.
  std::string_view drawnOn{};
  // What a screen reader reads, UTF-8: the role, the name (empty: a label
  // reads its caption), what a picture shows or a button does, the place in
  // the reading order (top to bottom, left to right), and what a double
  // click does where it differs from a click.
  Role role = Role::Unset;
  std::string_view accessibleName{};
  std::string_view accessibleDescription{};
  int readingOrder = 0;
  std::string_view doubleClickText{};
  // A reply that the screen reader speaks when it appears and whenever it
  // changes, wherever the user stands.
  bool accessibleLive = false;
  // A button that chooses a view: selected while this control, the view, is
  // shown; the screen reader hears which view is chosen.
  std::string_view selects{};
  // The first line of a story told in several lines (a resident's): Tab
  // stops there as at a text box, and the arrows read on line by line.
  bool tabStop = false;
  // What the control does once another control is shown, as a screen reader
  // describes it then (the logo, once the sobriety test is passed).
  struct {
    std::string_view shown{};
    std::string_view description{};
  } describedOnce{};
};

// What a handler does, as data: the screens it leads to can be read off it.
enum class Verb { SetVisible, SetCaption, ShowTwin, HideTwins, SwitchTo, Show, ClosePlayer, End, PlaceTopmost };

struct Step {
  Verb verb;
  std::string_view control{};  // SetVisible, SetCaption
  bool visible = false;        // SetVisible
  std::string_view text{};     // SetCaption, UTF-8
  FormId screen{};             // SwitchTo, Show
  bool back = false;           // SwitchTo: the way back to the screen the user came from
};

struct Action {
  std::vector<Step> steps;
  Action() = default;
  Action(Step step) : steps{step} {}
  friend Action operator+(Action first, const Action &then) {
    first.steps.insert(first.steps.end(), then.steps.begin(), then.steps.end());
    return first;
  }
};

// The handlers' vocabulary.
inline Action setVisible(std::span<const std::string_view> controls, bool visible) {
  Action a;
  for (std::string_view c : controls) a.steps.push_back({.verb = Verb::SetVisible, .control = c, .visible = visible});
  return a;
}
inline Action setVisible(std::initializer_list<std::string_view> controls, bool visible) {
  return setVisible(std::span(controls.begin(), controls.size()), visible);
}
inline Action setCaption(std::string_view control, std::string_view utf8) {
  return Step{.verb = Verb::SetCaption, .control = control, .text = utf8};
}
inline Action showTwin() {  // of the control the event came to
  return Step{.verb = Verb::ShowTwin};
}
inline Action hideTwins() {  // every twin on the screen
  return Step{.verb = Verb::HideTwins};
}
inline Action switchTo(FormId screen) {  // hide this screen, then show that one
  return Step{.verb = Verb::SwitchTo, .screen = screen};
}
inline Action backTo(FormId screen) {  // a switch to the screen the user came from
  return Step{.verb = Verb::SwitchTo, .screen = screen, .back = true};
}
inline Action show(FormId screen) {
  return Step{.verb = Verb::Show, .screen = screen};
}
inline Action closePlayer() {
  return Step{.verb = Verb::ClosePlayer};
}
inline Action end() {
  return Step{.verb = Verb::End};
}
inline Action placeTopmost() {
  return Step{.verb = Verb::PlaceTopmost};
}

// One handler per (control, event); the screen's own events use the screen's name.
struct Handler {
  std::string_view target;
  Event event;
  Action action;
};

struct ScreenDef {
  FormId id;
  std::string_view name;
  // What a screen reader reads of the window, UTF-8.
  std::string accessibleName{};
  std::string accessibleDescription{};
  int width = 0, height = 0;  // client area, twips
  Colour backColor = kBlack;
  std::string_view picture{};
  // What it reads of the screen's picture, first; no name: it stays out.
  std::string pictureName{};
  std::string pictureDescription{};
  bool icon = false;
  std::vector<Control> controls;  // stacking order, top-most first
  std::vector<Handler> handlers;
  // Its clicks open too many screens to have them all ready: each is got
  // ready when the pointer comes to what opens it.
  bool opensOneAtATime = false;
  // It is come back to after every visit elsewhere: it keeps its window
  // while out of sight.
  bool keepsWindow = false;

  int indexOf(std::string_view control) const;                           // -1 if there is none
  const Action *handlerFor(std::string_view target, Event event) const;  // null if there is none
  QSize pixelSize() const;
};

// The screens a program is made of, as the shell gets them: the shell knows
// no screen by name.
struct Catalogue {
  FormId first;  // shown at start
  const ScreenDef &(*definition)(FormId id);
  // The screens worth having ready while a screen is in sight.
  std::vector<FormId> (*nextScreens)(FormId id);
  // The screen that a click on a control opens, to have ready while the
  // pointer is on it.
  std::optional<FormId> (*opensOnClick)(FormId id, std::string_view control);
};

// A rectangle in twips as pixels; positions that are not a whole number of
// pixels round to the nearest one.
QRect pixelRect(const Twips &twips);
int toPixel(int twips);

// The control that takes the mouse at a point: the top-most visible Image or
// Label whose rectangle holds it, or -1 for the screen itself. Text boxes are
// child windows and take the mouse before this is asked.
int route(std::span<const Control> controls, const std::vector<bool> &visible, QPoint point);

// The logical pixel that holds a mouse position. Above scale 1 positions fall
// between whole pixels; a device pixel belongs to the logical pixel its
// top-left corner lies in, so a hotspot takes exactly its own device pixels.
QPoint logicalPixel(QPointF position);

// The run-time values of the properties that handlers change, one per control.
struct ScreenState {
  explicit ScreenState(const ScreenDef &def);
  std::vector<bool> visible;
  std::vector<QString> caption;  // labels and text boxes; CR LF between lines
};

// What a handler may do to its screen and beyond. Each operation is checked
// before it acts (the shell asks its fault hook, and a control that is not
// there is an error) and raises a RuntimeError when that check fails; End
// does not return.
class Verbs {
 public:
  virtual ~Verbs() = default;
  virtual void setVisible(std::string_view control, bool visible) = 0;
  virtual void setCaption(std::string_view control, std::string_view utf8) = 0;
  virtual void switchTo(FormId target) = 0;
  virtual void show(FormId target) = 0;
  virtual void closePlayer() = 0;
  [[noreturn]] virtual void end() = 0;
  virtual void placeTopmost() = 0;
};

// Carries out a handler of a screen, on behalf of the control (or screen)
// named self, step by step.
void perform(const Action &action, Verbs &verbs, const ScreenDef &def, std::string_view self);

// The screens that an action opens ahead of the user (not the way back, not
// the screen itself), in order.
std::vector<FormId> opens(const Action &action, FormId self);

// The control whose click handler a click on this control runs: its twin
// where it has one (the twin shows over it once the pointer is there and
// takes the click), else the control itself; empty if that control has no
// click handler. A mouse, a screen reader's press and the getting ready of
// the screen a click opens all follow this one rule.
std::string_view clickedBy(const ScreenDef &def, const Control &control);

// The screen that a click on this control opens ahead of the user, if any.
std::optional<FormId> opensOnClick(const ScreenDef &def, std::string_view control);

// Whether the screen puts itself in front of all other windows as it loads.
bool placesTopmostOnLoad(const ScreenDef &def);

// The screen's way back, in pixels: the rectangle of the control whose click
// leads back to where the user came from; none if it has none.
std::optional<QRect> wayBack(const ScreenDef &def);

// Every picture that a screen can show, and those it shows in a state.
std::vector<std::string_view> picturesOf(const ScreenDef &def);
std::vector<std::string_view> shownPictures(const ScreenDef &def, const ScreenState &state);

}  // namespace ui
}  // namespace kirmavo
