#include "ui/model.h"

#include <algorithm>
#include <cmath>

#include "ui/pictures.h"

namespace kirmavo::ui {

QColor toQColor(Colour value) {
  if (value & 0x80000000u) {
    // The standard scheme's entries; only these three occur.
    switch (value & 0xFFu) {
      case 0x0E:
        return QColor(255, 255, 255);  // highlighted text
      case 0x08:                       // text in windows
      case 0x12:                       // text on buttons
      default:
        return QColor(0, 0, 0);
    }
  }
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

int toPixel(int twips) {
  return int(std::lround(double(twips) / kTwipsPerPixel));
}

QRect pixelRect(const Twips &t) {
  return QRect(toPixel(t.left), toPixel(t.top), toPixel(t.width), toPixel(t.height));
}

int ScreenDef::indexOf(std::string_view control) const {
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i].name == control) return int(i);
  return -1;
}

const Action *ScreenDef::handlerFor(std::string_view target, Event event) const {
  for (const Handler &h : handlers)
    if (h.target == target && h.event == event) return &h.action;
  return nullptr;
}

QSize ScreenDef::pixelSize() const {
  return QSize(toPixel(width), toPixel(height));
}

int route(std::span<const Control> controls, const std::vector<bool> &visible, QPoint point) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control &c = controls[i];
    if (!visible[i] || (c.kind != Kind::Image && c.kind != Kind::Label)) continue;
    if (pixelRect(c.rect).contains(point)) return int(i);
  }
  return -1;
}

QPoint logicalPixel(QPointF position) {
  // Device pixels lie at least 1/4 logical pixel apart up to scale 4; the
  // margin only absorbs the rounding of the division by the scale.
  constexpr double margin = 1.0 / 1024;
  return QPoint(int(std::floor(position.x() + margin)), int(std::floor(position.y() + margin)));
}

void perform(const Action &action, Verbs &verbs, const ScreenDef &def, std::string_view self) {
  for (const Step &s : action.steps) {
    switch (s.verb) {
      case Verb::SetVisible:
        verbs.setVisible(s.control, s.visible);
        for (const Control &c : def.controls)
          if (c.drawnOn == s.control) verbs.setVisible(c.name, s.visible);
        break;
      case Verb::SetCaption:
        verbs.setCaption(s.control, s.text);
        break;
      case Verb::ShowTwin:
        verbs.setVisible(def.controls.at(std::size_t(def.indexOf(self))).twin, true);
        break;
      case Verb::HideTwins:
        for (const Control &c : def.controls)
          if (!c.twin.empty()) verbs.setVisible(c.twin, false);
        break;
      case Verb::SwitchTo:
        verbs.switchTo(s.screen);
        break;
      case Verb::Show:
        verbs.show(s.screen);
        break;
      case Verb::ClosePlayer:
        verbs.closePlayer();
        break;
      case Verb::PlaceTopmost:
        verbs.placeTopmost();
        break;
      case Verb::End:
        verbs.end();
    }
  }
}

std::vector<FormId> opens(const Action &action, FormId self) {
  std::vector<FormId> screens;
  for (const Step &s : action.steps)
    if ((s.verb == Verb::Show || (s.verb == Verb::SwitchTo && !s.back)) && s.screen != self)
      screens.push_back(s.screen);
  return screens;
}

std::string_view clickedBy(const ScreenDef &def, const Control &control) {
  const std::string_view clicked = control.twin.empty() ? control.name : control.twin;
  return def.handlerFor(clicked, Event::Click) ? clicked : std::string_view{};
}

std::optional<FormId> opensOnClick(const ScreenDef &def, std::string_view control) {
  const int i = def.indexOf(control);
  if (i < 0) return std::nullopt;
  const Action *click = def.handlerFor(clickedBy(def, def.controls[std::size_t(i)]), Event::Click);
  if (!click) return std::nullopt;
  const std::vector<FormId> targets = opens(*click, def.id);
  if (targets.empty()) return std::nullopt;
  return targets.front();
}

bool placesTopmostOnLoad(const ScreenDef &def) {
  const Action *load = def.handlerFor(def.name, Event::Load);
  return load && std::any_of(load->steps.begin(), load->steps.end(),
                             [](const Step &s) { return s.verb == Verb::PlaceTopmost; });
}

std::optional<QRect> wayBack(const ScreenDef &def) {
  for (const Handler &h : def.handlers)
    if (h.event == Event::Click &&
        std::any_of(h.action.steps.begin(), h.action.steps.end(), [](const Step &s) { return s.back; }))
      if (const int i = def.indexOf(h.target); i >= 0) return pixelRect(def.controls[std::size_t(i)].rect);
  return std::nullopt;
}

ScreenState::ScreenState(const ScreenDef &def) {
  visible.reserve(def.controls.size());
  caption.reserve(def.controls.size());
  for (const Control &c : def.controls) {
    visible.push_back(c.visible);
    caption.push_back(c.textFile.empty() ? qstr(c.caption) : longText(c.textFile));
  }
}

namespace {

// The screen's picture, then its images' pictures top-most first (the
// controls' order); only the shown images when visible is given.
std::vector<std::string_view> pictures(const ScreenDef &def, const std::vector<bool> *visible) {
  std::vector<std::string_view> names;
  if (!def.picture.empty()) names.push_back(def.picture);
  for (std::size_t i = 0; i < def.controls.size(); ++i)
    if ((!visible || (*visible)[i]) && !def.controls[i].picture.empty()) names.push_back(def.controls[i].picture);
  return names;
}

}  // namespace

std::vector<std::string_view> picturesOf(const ScreenDef &def) {
  return pictures(def, nullptr);
}

std::vector<std::string_view> shownPictures(const ScreenDef &def, const ScreenState &state) {
  return pictures(def, &state.visible);
}

}  // namespace kirmavo::ui
