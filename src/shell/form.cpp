#include "shell/form.h"

#include <QMetaObject>

#include "shell/placement.h"
#include "shell/shell.h"
#include "ui/fonts.h"

namespace kirmavo {

Form::Form(Shell &shell, const ui::ScreenDef &def, const PlayerFactory &players)
    : shell_(shell), def_(def), state_(def) {
  // A screen plays one piece of music, and its handlers close "the" player:
  // a second player row would be made and closed by nothing.
  for (const ui::Control &c : def_.controls) {
    if (c.kind != ui::Kind::Player) continue;
    if (!playerRow_.empty())
      throw RuntimeError("More than one player on " + name().toStdString() + ": " + std::string(playerRow_) + " and " +
                         std::string(c.name));
    playerRow_ = c.name;
  }
  makePlayer(players);
  widget_ = std::make_unique<ui::ScreenWidget>(def, state_, *this, shell.pictures());
  // Made as it will be shown: Qt makes a window anew at its next Show when
  // this flag changes after the window is made, losing what was painted ahead.
  if (ui::placesTopmostOnLoad(def)) shell.windows().stayInFront(*widget_);
  shell.place(*this);
}

Form::~Form() = default;

void Form::makePlayer(const PlayerFactory &players) {
  if (playerRow_.empty() || !players || player_) return;
  player_ = players(ui::qstr(def_.controls[std::size_t(def_.indexOf(playerRow_))].media));
}

QString Form::name() const {
  return ui::qstr(def_.name);
}

QString Form::qualifiedName(std::string_view control) const {
  return name() + QLatin1Char('.') + ui::qstr(control);
}

int Form::indexOf(std::string_view control) const {
  const int i = def_.indexOf(control);
  if (i < 0) throw RuntimeError("Object required: " + qualifiedName(control).toStdString());
  return i;
}

void Form::setVisible(std::string_view control, bool visible) {
  const int i = indexOf(control);
  shell_.check(Operation::SetProperty, qualifiedName(control) + QStringLiteral(".Visible"));
  if (state_.visible[std::size_t(i)] == visible) return;
  state_.visible[std::size_t(i)] = visible;
  widget_->controlChanged(i);
}

void Form::setCaption(std::string_view control, std::string_view utf8) {
  const int i = indexOf(control);
  shell_.check(Operation::SetProperty, qualifiedName(control) + QStringLiteral(".Caption"));
  QString text = ui::qstr(utf8);
  if (state_.caption[std::size_t(i)] == text) return;
  state_.caption[std::size_t(i)] = std::move(text);
  widget_->controlChanged(i);
}

bool Form::isVisible(std::string_view control) const {
  return state_.visible[std::size_t(indexOf(control))];
}

QString Form::caption(std::string_view control) const {
  return state_.caption[std::size_t(indexOf(control))];
}

void Form::switchTo(FormId target) {
  shell_.hide(id());
  shell_.show(target);
}

void Form::show(FormId target) {
  shell_.show(target);
}

void Form::closePlayer() {
  if (playerRow_.empty()) throw RuntimeError("Object required: " + name().toStdString() + ": no player");
  shell_.check(Operation::ClosePlayer, qualifiedName(playerRow_));
  if (player_) player_->close();
}

void Form::end() {
  shell_.end();
}

void Form::placeTopmost() {
  // Read the handle, then the position and size in twips, each read checked
  // at once...
  shell_.check(Operation::ReadProperty, name() + QStringLiteral(".hWnd"));
  (void)widget_->internalWinId();  // reading it must not create the window before it is made topmost
  const auto read = [this](const char *property, int pixels) {
    shell_.check(Operation::ReadProperty, name() + QLatin1String(property));
    return float(pixels * ui::kTwipsPerPixel);
  };
  const float left = read(".Left", widget_->x());
  const float top = read(".Top", widget_->y());
  const float width = read(".Width", widget_->width());
  const float height = read(".Height", widget_->height());
  // ...then convert them in the order Height, Width, Top, Left.
  const int cy = twipsToPixels(height);
  const int cx = twipsToPixels(width);
  const int y = twipsToPixels(top);
  const int x = twipsToPixels(left);
  WindowSystem &windows = shell_.windows();
  windows.stayInFront(*widget_);
  windows.forbidMoveAndResize(*widget_);  // Qt rewrites the hints when the flags change
  // The screens have a fixed size; a size that differs is not applied.
  if (QSize(cx, cy) == widget_->size() && QPoint(x, y) != widget_->pos()) windows.place(*widget_, QPoint(x, y));
  windows.showInactive(*widget_);
}

void Form::deliver(int control, ui::Event event) {
  // Clicks come at the window system's pace: one queued before this screen
  // was hidden, or before another was shown over it, reaches no handler.
  if (!shell_.inFront(id())) {
    if (event != ui::Event::MouseMove) shell_.frontOver(id());
    return;
  }
  const std::string_view target = control < 0 ? def_.name : def_.controls[std::size_t(control)].name;
  if (const ui::Action *action = def_.handlerFor(target, event))
    shell_.run([this, action, target] { ui::perform(*action, *this, def_, target); });
}

void Form::pressed() {
  if (!shell_.inFront(id())) shell_.frontOver(id());
}

void Form::closeRequested() {
  shell_.closeRequested();
}

void Form::pointerOn(int control) {
  // A hand comes to what it clicks: have the screen that the click opens
  // ready by the time the button comes up.
  if (control < 0) return;
  if (std::optional<FormId> next = shell_.catalogue().opensOnClick(id(), def_.controls[std::size_t(control)].name))
    shell_.pointerOnOpenerOf(*next);
}

void Form::firstPainted() {
  // Once the first frame is on the display: start the music, and set up the
  // fonts while the user looks at it.
  if (player_)
    QMetaObject::invokeMethod(
        widget_.get(),
        [this] {
          if (!shell_.ended()) player_->start();
        },
        Qt::QueuedConnection);
  QMetaObject::invokeMethod(widget_.get(), &ui::prepareFonts, Qt::QueuedConnection);
  // Now the screens that this one opens may be got ready.
  shell_.firstFrameShown(id());
}

}  // namespace kirmavo
