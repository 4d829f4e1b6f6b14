// A long random walk over the whole program, driven through the real widgets
// with real Qt mouse events, and checked after every event against a model of
// everything the user can observe, written here on its own: which screens
// exist and are shown, every Visible and Caption that a handler changes,
// which music plays, and whether and how the program has ended.
//
// The model knows the screens only as the user meets them: its own table of
// the controls that take the mouse (pixel rectangles, stacking order, shown
// at start), its own routing of a point to a control and its own handler
// effects. It never asks the program's definitions or handlers; it shares
// only the facts that have one home of their own, the designed profile
// pages' sizes and hotspots and the texts of the host's bubble.
//
// Environment (all optional; the defaults keep the walk within CI's time):
//   KIRMAVO_WALK_SEEDS=N         number of seeds (default 200)
//   KIRMAVO_WALK_EVENTS=M        user events per seed (default 600)
//   KIRMAVO_WALK_EVENTS_TOTAL=T  a total budget instead of a number of seeds:
//                                ceil(T / M) seeds, for slow builds such as
//                                the sanitizer build (e.g. 5000)
//   KIRMAVO_WALK_FIRST_SEED=S    first seed (default 1), for soaks on new seeds
//   KIRMAVO_WALK_SEED=S          only seed S: replays a reported failure
//   KIRMAVO_WALK_VERBOSE=1       also prints how often each handler ran
// A user event is a pointer move, a click or a double click. When the program
// ends (End is a legitimate state), the walk starts it afresh and goes on.
// A failure prints its seed and the shortest sequence of events found by
// shrinking that still shows it, each replayed on a fresh program.
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "screens/bubble.h"
#include "screens/pages.h"
#include "testsupport.h"

using namespace kirmavo;
using namespace kirmavo::testing;

namespace {

// ---------------------------------------------------------------------------
// The screens as the user meets them.

enum class Take { Image, Label, TextBox };

struct Ctl {
  std::string_view name;
  Take kind;
  QRect r;  // pixels
  bool shown = true;
};

struct Screen {
  int id = 0;
  QSize size;
  std::vector<Ctl> ctls;  // the controls that take the mouse, top-most first
  QString music;          // the player's file, if the screen has one
};

// Twips to pixels: 15 twips a pixel, halves away from zero.
int px(int twips) {
  return int(std::lround(double(twips) / 15.0));
}
QRect tw(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}

Ctl img(std::string_view n, QRect r, bool shown = true) {
  return {n, Take::Image, r, shown};
}
Ctl lbl(std::string_view n, QRect r, bool shown = true) {
  return {n, Take::Label, r, shown};
}
Ctl box(std::string_view n, QRect r) {
  return {n, Take::TextBox, r, true};
}

std::array<Screen, 21> makeScreens() {
  std::array<Screen, 21> s;
  s[1] = {1,
          {448, 336},
          {lbl("Label1", tw(2760, 2280, 1215, 495)), img("Image2", tw(0, 0, 6720, 5040)),
           img("Image1", tw(0, 0, 6720, 5040))},
          "08-Miami.mp3"};
  auto strip = [](int left, int width) { return tw(left, 5040, width, 495); };
  s[2] = {2,
          {448, 375},
          {lbl("Label3", tw(120, 4680, 855, 255)),
           lbl("Label2", tw(5160, 4560, 4095, 255)),
           img("Image13", strip(6600, 30), false),
           img("Image9", strip(5280, 30), false),
           img("Image12", strip(5080, 30), false),
           img("Image8", strip(3480, 30), false),
           img("Image11", strip(3360, 30), false),
           img("Image7", strip(1680, 30), false),
           img("Image10", strip(1455, 30), false),
           img("Image14", strip(0, 30), false),
           img("Image21", strip(5280, 1365), false),
           img("Image20", strip(3480, 1650), false),
           img("Image19", strip(1680, 1740), false),
           img("Image18", strip(0, 1515), false),
           img("Image17", tw(2160, 1200, 975, 1815), false),
           lbl("Label1", tw(3360, 960, 3135, 975)),
           img("Image6", strip(5280, 1365), false),
           img("Image5", strip(3480, 1650), false),
           img("Image4", strip(1680, 1740), false),
           img("Image3", strip(0, 1515), false),
           img("Image16", tw(1950, 1080, 1365, 1980), false),
           img("Image15", tw(960, 1440, 3600, 3315)),
           img("Image2", tw(0, 0, 6720, 1395)),
           img("Image1", tw(0, 0, 6720, 5040))},
          {}};
  auto name = [](int l, int t) { return tw(l, t, 1695, 495); };
  s[3] = {3,
          {816, 172},
          {img("Image1", tw(120, 2160, 300, 285)), lbl("Label13", name(2400, 2040)), lbl("Label12", name(4320, 2040)),
           lbl("Label11", name(6240, 2040)), lbl("Label10", name(8160, 2040)), lbl("Label9", name(10080, 2040)),
           lbl("Label8", name(10080, 0)), lbl("Label7", name(8160, 0)), lbl("Label6", name(6240, 0)),
           lbl("Label5", name(4320, 0)), lbl("Label4", name(2400, 0)), lbl("Label3", name(480, 0)),
           lbl("Label2", tw(4800, 1080, 2655, 495)), lbl("Label1", name(480, 2040))},
          "02-Mother.mp3"};
  s[4] = {4,
          {793, 386},
          {img("Image5", tw(360, 5160, 1635, 285)), lbl("Label1", tw(2400, 4920, 9255, 615)),
           lbl("Label2", tw(-120, 720, 2655, 495)), img("Image4", tw(600, 360, 1125, 210)),
           img("Image3", tw(5520, 240, 3000, 4500)), img("Image2", tw(8640, 240, 3000, 4500)),
           img("Image1", tw(2400, 240, 3000, 4500))},
          {}};
  // The designed pages: client area and the hotspot over the drawn button.
  for (const screens::Page &p : screens::kPages) {
    const ui::Twips &h = p.hotspot;
    s[std::size_t(p.id)] = {
        p.id, {px(p.width), px(p.height)}, {img("Image1", tw(h.left, h.top, h.width, h.height))}, {}};
  }
  s[17] = {17,
           {816, 349},
           {box("Text47", tw(120, 2640, 12135, 2535)), img("Image1", tw(120, 2160, 300, 285)),
            lbl("Label1", tw(2880, 1920, 10335, 375))},
           {}};
  s[18] = {18,
           {554, 465},
           {box("Text47", tw(240, 4080, 7815, 2655)), img("Image5", tw(240, 3720, 300, 285)),
            img("Image4", tw(240, 240, 1755, 195)), img("Image3", tw(5280, 240, 2700, 3270)),
            img("Image2", tw(2520, 240, 2700, 3675)), img("Image1", tw(240, 600, 2205, 915))},
           {}};
  s[19] = {19,
           {751, 490},
           {img("Image5", tw(120, 6960, 300, 285)), lbl("Label2", tw(120, 1320, 11055, 5895)),
            lbl("Label1", tw(2400, 120, 8775, 855), false), img("Image3", tw(120, 1320, 11025, 5880), false),
            img("Image2", tw(120, 840, 1200, 255)), img("Image1", tw(120, 240, 660, 255))},
           "12-Panjabi.mp3"};
  s[20] = {20,
           {655, 491},
           {lbl("Label3", tw(3960, 2520, 3615, 615)), lbl("Label1", tw(0, 5520, 4575, 495)),
            lbl("Label2", tw(8160, 6240, 4335, 375)), img("Image5", tw(6480, 5160, 300, 285))},
           {}};
  return s;
}

const std::array<Screen, 21> &screens() {
  static const std::array<Screen, 21> s = makeScreens();
  return s;
}

int indexIn(const Screen &s, std::string_view control) {
  for (std::size_t i = 0; i < s.ctls.size(); ++i)
    if (s.ctls[i].name == control) return int(i);
  throw std::logic_error("no such control in the model");
}

// The speech bubble's texts.
const QString kInstruction = ui::qstr(screens::bubble::kInstruction);
const QString kHot = ui::qstr(screens::bubble::kHot);
const QString kSuccess = ui::qstr(screens::bubble::kSuccess);
const QString kFirstWarning = ui::qstr(screens::bubble::kFirstWarning);
const QString kSecondWarning = ui::qstr(screens::bubble::kSecondWarning);

QString bubbleName(const QString &text) {
  const std::pair<const QString *, const char *> names[] = {{&kInstruction, "instruction"},
                                                            {&kHot, "hot"},
                                                            {&kSuccess, "success"},
                                                            {&kFirstWarning, "first warning"},
                                                            {&kSecondWarning, "second warning"}};
  for (auto [t, n] : names)
    if (*t == text) return QLatin1String(n);
  return QLatin1Char('"') + text.left(40) + QLatin1Char('"');
}

// ---------------------------------------------------------------------------
// The model.

enum class Ev { Move, Click, Dbl };

// Deliberate faults, planted in the model to show that the walk finds a
// difference and shrinks it.
enum class Fault { None, HotTextLost, DblClickToFirstTarget };

struct Model;
using Effect = std::function<void(Model &)>;
struct Rule {
  int screen;
  std::string_view control;  // empty: the screen itself
  Ev ev;
  Effect effect;
};
const std::vector<Rule> &rules();

constexpr int kOnTextBox = -2;  // the point is over a text box
constexpr int kOnScreen = -1;

struct Model {
  struct Player {
    int screen;
    QString file;
    bool closed = false;
  };
  std::array<bool, 21> created{};
  std::array<bool, 21> shown{};
  std::array<std::vector<bool>, 21> vis;
  QString bubble;
  std::vector<int> z;  // shown screens, the front one last
  std::vector<Player> players;
  bool ended = false;
  std::vector<FormId> shownAtExit;
  std::vector<bool> closedAtExit;
  Fault fault = Fault::None;
  std::map<const Rule *, long> fired;

  int front() const { return z.empty() ? 0 : z.back(); }

  void set(int screen, std::string_view control, bool v) {
    vis[std::size_t(screen)][std::size_t(indexIn(screens()[std::size_t(screen)], control))] = v;
  }
  bool get(int screen, std::string_view control) const {
    return vis[std::size_t(screen)][std::size_t(indexIn(screens()[std::size_t(screen)], control))];
  }

  void show(int id) {
    if (!created[std::size_t(id)]) {
      created[std::size_t(id)] = true;
      const Screen &s = screens()[std::size_t(id)];
      auto &v = vis[std::size_t(id)];
      v.clear();
      for (const Ctl &c : s.ctls) v.push_back(c.shown);
      if (!s.music.isEmpty()) players.push_back({id, s.music});
      if (id == 2) bubble = kInstruction;
      if (id == 1) {  // Load: the normal picture, whatever the definition stores
        set(1, "Image1", true);
        set(1, "Image2", false);
      }
    }
    shown[std::size_t(id)] = true;
    z.erase(std::remove(z.begin(), z.end(), id), z.end());
    z.push_back(id);
  }
  void hide(int id) {
    shown[std::size_t(id)] = false;
    z.erase(std::remove(z.begin(), z.end(), id), z.end());
  }
  void switchTo(int from, int to) {
    hide(from);
    show(to);
  }
  void closePlayer(int screen) {
    for (Player &p : players)
      if (p.screen == screen) p.closed = true;
  }
  void end() {
    for (FormId id : kAllForms)
      if (shown[std::size_t(id)]) shownAtExit.push_back(FormId(id));
    for (const Player &p : players) closedAtExit.push_back(p.closed);
    ended = true;
    shown.fill(false);
    z.clear();
    for (Player &p : players) p.closed = true;
  }

  // The control that takes the mouse at a point: a text box over its
  // rectangle, else the top-most shown Image or Label, else the screen.
  int route(int screen, QPoint p) const {
    const Screen &s = screens()[std::size_t(screen)];
    for (const Ctl &c : s.ctls)
      if (c.kind == Take::TextBox && c.r.contains(p)) return kOnTextBox;
    for (std::size_t i = 0; i < s.ctls.size(); ++i)
      if (s.ctls[i].kind != Take::TextBox && vis[std::size_t(screen)][i] && s.ctls[i].r.contains(p)) return int(i);
    return kOnScreen;
  }

  void fire(int screen, int target, Ev ev) {
    if (ended || target == kOnTextBox) return;
    const std::string_view name =
        target == kOnScreen ? std::string_view{} : screens()[std::size_t(screen)].ctls[std::size_t(target)].name;
    for (const Rule &r : rules())
      if (r.screen == screen && r.control == name && r.ev == ev) {
        ++fired[&r];
        r.effect(*this);
        return;
      }
  }
};

void hideTwins(Model &m) {
  for (auto twin : {"Image21", "Image20", "Image19", "Image18"}) m.set(2, twin, false);
}

const std::vector<Rule> &rules() {
  static const std::vector<Rule> all = [] {
    std::vector<Rule> r = {
        {1, "Label1", Ev::Move, [](Model &m) { m.set(1, "Image1", false), m.set(1, "Image2", true); }},
        {1, "Image2", Ev::Move, [](Model &m) { m.set(1, "Image1", true), m.set(1, "Image2", false); }},
        {1, "Label1", Ev::Click, [](Model &m) { m.closePlayer(1), m.switchTo(1, 2); }},

        {2, "", Ev::Move, hideTwins},
        {2, "Image1", Ev::Move, [](Model &m) { m.bubble = kInstruction, hideTwins(m); }},
        {2, "Label1", Ev::Move,
         [](Model &m) {
           if (m.fault != Fault::HotTextLost) m.bubble = kHot;
         }},
        {2, "Image2", Ev::Click,
         [](Model &m) {
           m.bubble = kSuccess;
           for (int i = 3; i <= 14; ++i) m.set(2, QStringLiteral("Image%1").arg(i).toStdString(), true);
         }},
        {2, "Image15", Ev::Click, [](Model &m) { m.bubble = kFirstWarning, m.set(2, "Image16", true); }},
        {2, "Image16", Ev::Click, [](Model &m) { m.bubble = kSecondWarning, m.set(2, "Image17", true); }},
        {2, "Image16", Ev::Dbl, [](Model &m) { m.end(); }},
        {2, "Image17", Ev::Click, [](Model &m) { m.end(); }},
        {2, "Image3", Ev::Move, [](Model &m) { m.set(2, "Image18", true); }},
        {2, "Image4", Ev::Move, [](Model &m) { m.set(2, "Image19", true); }},
        {2, "Image5", Ev::Move, [](Model &m) { m.set(2, "Image20", true); }},
        {2, "Image6", Ev::Move, [](Model &m) { m.set(2, "Image21", true); }},
        {2, "Image18", Ev::Click, [](Model &m) { m.switchTo(2, 3); }},
        {2, "Image19", Ev::Click, [](Model &m) { m.switchTo(2, 17); }},
        {2, "Image20", Ev::Click, [](Model &m) { m.switchTo(2, 19); }},
        {2, "Image21", Ev::Click, [](Model &m) { m.switchTo(2, 18); }},
        {2, "Label2", Ev::Click, [](Model &m) { m.switchTo(2, 20); }},
        {2, "Label3", Ev::Click, [](Model &m) { m.show(2), m.show(20); }},

        {3, "Image1", Ev::Click, [](Model &m) { m.closePlayer(3), m.switchTo(3, 2); }},
        {4, "Image5", Ev::Click, [](Model &m) { m.switchTo(4, 3); }},
        {17, "Image1", Ev::Click, [](Model &m) { m.switchTo(17, 2); }},
        {18, "Image5", Ev::Click, [](Model &m) { m.switchTo(18, 2); }},
        {19, "Image1", Ev::Click,
         [](Model &m) { m.set(19, "Label1", false), m.set(19, "Image3", false), m.set(19, "Label2", true); }},
        {19, "Image2", Ev::Click,
         [](Model &m) { m.set(19, "Label1", true), m.set(19, "Image3", true), m.set(19, "Label2", false); }},
        {19, "Image5", Ev::Click, [](Model &m) { m.closePlayer(19), m.switchTo(19, 2); }},
        {20, "Image5", Ev::Click, [](Model &m) { m.switchTo(20, 2); }},
        {20, "Label2", Ev::Click, [](Model &m) { m.end(); }},
    };
    // The directory's names and the profiles' way back.
    const std::pair<std::string_view, int> names[] = {
        {"Label1", 5},  {"Label2", 4},  {"Label3", 11}, {"Label4", 12}, {"Label5", 13}, {"Label6", 14}, {"Label7", 15},
        {"Label8", 16}, {"Label9", 10}, {"Label10", 9}, {"Label11", 8}, {"Label12", 7}, {"Label13", 6},
    };
    for (auto [label, profile] : names)
      r.push_back({3, label, Ev::Click, [profile](Model &m) { m.switchTo(3, profile); }});
    for (int id = 5; id <= 16; ++id) r.push_back({id, "Image1", Ev::Click, [id](Model &m) { m.switchTo(id, 3); }});
    return r;
  }();
  return all;
}

bool isRule(int screen, std::string_view control) {
  for (const Rule &r : rules())
    if (r.screen == screen && r.control == control) return true;
  return false;
}
bool endsProgram(int screen, std::string_view control) {
  return (screen == 2 && (control == "Image16" || control == "Image17")) || (screen == 20 && control == "Label2");
}

// ---------------------------------------------------------------------------
// Driving the program.

struct Step {
  Ev kind;
  QPoint at;  // in the front screen's client area
};

const char *kindName(Ev e) {
  return e == Ev::Move ? "move" : e == Ev::Click ? "click" : "double-click";
}

// Sends a mouse event where the window system would: to the innermost widget
// under the point (a text box takes the mouse over its own rectangle).
void sendAt(QWidget &screen, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QWidget *w = screen.childAt(at);
  if (!w) w = &screen;
  const QPoint local = w == &screen ? at : w->mapFrom(&screen, at);
  QMouseEvent event(type, QPointF(local), QPointF(screen.mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

QString list(const std::vector<FormId> &v) {
  QStringList s;
  for (FormId id : v) s << QStringLiteral("Form%1").arg(int(id));
  return s.join(QLatin1Char(' '));
}
QString list(const std::vector<bool> &v) {
  QStringList s;
  for (bool b : v) s << (b ? QStringLiteral("closed") : QStringLiteral("open"));
  return s.join(QLatin1Char(' '));
}

// One run of the program from start-up, with the model beside it.
class Run {
 public:
  explicit Run(Fault fault) {
    m_.fault = fault;
    display_ = QGuiApplication::primaryScreen()->geometry();
    h_->shell.start();
    m_.show(1);
    runPendingEvents();
    startDiff_ = compare();
  }

  // A difference seen right after start-up, before any event.
  const std::optional<QString> &startDiff() const { return startDiff_; }

  Model &model() { return m_; }
  bool ended() const { return m_.ended; }
  long qtEvents() const { return qtEvents_; }
  int front() const { return m_.front(); }

  // Plays one user event on the front screen; returns the first difference
  // between program and model, if any. `where` names the screen it went to.
  std::optional<QString> play(const Step &step, QString *where = nullptr) {
    const int f = m_.front();
    if (where) *where = QStringLiteral("Form%1").arg(f);
    const Screen &s = screens()[std::size_t(f)];
    if (!QRect(QPoint(0, 0), s.size).contains(step.at)) return std::nullopt;  // not on this screen
    QWidget &w = h_->form(FormId(f)).widget();
    switch (step.kind) {
      case Ev::Move:
        sendAt(w, QEvent::MouseMove, step.at, Qt::NoButton, Qt::NoButton);
        ++qtEvents_;
        m_.fire(f, m_.route(f, step.at), Ev::Move);
        runPendingEvents();
        return compare();
      case Ev::Click:
        click(w, f, step.at);
        runPendingEvents();
        return compare();
      case Ev::Dbl: {
        const int first = click(w, f, step.at);
        runPendingEvents();
        if (auto diff = compare()) return QStringLiteral("after the first click of the pair: ") + *diff;
        if (m_.ended) return std::nullopt;
        // The second press goes to the screen now in front under the pointer.
        const QPoint global = w.geometry().topLeft() + step.at;
        int g = 0;
        for (auto it = m_.z.rbegin(); it != m_.z.rend() && !g; ++it)
          if (h_->form(FormId(*it)).widget().geometry().contains(global)) g = *it;
        if (!g) return std::nullopt;  // the pointer is over no screen of the program
        QWidget &second = h_->form(FormId(g)).widget();
        const QPoint at = global - second.geometry().topLeft();
        sendAt(second, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        sendAt(second, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        qtEvents_ += 2;
        const int target = m_.fault == Fault::DblClickToFirstTarget && g == f ? first : m_.route(g, at);
        if (g == f && target != first && target >= 0) retargeted_ = true;
        m_.fire(g, target, Ev::Dbl);
        runPendingEvents();
        return compare();
      }
    }
    return std::nullopt;
  }

  bool retargeted() const { return retargeted_; }

 private:
  // Press and release: a Click on the control under the pointer.
  int click(QWidget &w, int f, QPoint at) {
    sendAt(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendAt(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    qtEvents_ += 2;
    const int target = m_.route(f, at);
    m_.fire(f, target, Ev::Click);
    return target;
  }

  // Lets the event loop run as it would between two user events: screens
  // paint, and the music that waits for the first frame starts (a second
  // pass for what the first one queued).
  void runPendingEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  std::optional<QString> compare() {
    Harness &h = *h_;
    auto differ = [](const QString &what, const QString &expected, const QString &actual) {
      return std::optional<QString>(QStringLiteral("%1: expected %2, got %3").arg(what, expected, actual));
    };
    auto yn = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };

    if (h.shell.ended() != m_.ended) return differ("program ended", yn(m_.ended), yn(h.shell.ended()));
    const std::vector<int> exits = m_.ended ? std::vector<int>{0} : std::vector<int>{};
    if (h.exits != exits)
      return differ("exit statuses", QString::number(exits.size()), QString::number(h.exits.size()));
    if (m_.ended) {
      if (h.shell.exitStatus() != 0) return differ("exit status", "0", QString::number(h.shell.exitStatus()));
      if (h.shownAtExit != m_.shownAtExit)
        return differ("screens shown when the program ended", list(m_.shownAtExit), list(h.shownAtExit));
      if (h.closedAtExit != m_.closedAtExit)
        return differ("players closed when the program ended", list(m_.closedAtExit), list(h.closedAtExit));
    }

    for (FormId id : kAllForms) {
      const QString form = QStringLiteral("Form%1").arg(id);
      Form *f = h.shell.shownInstance(FormId(id));
      if (bool(f) != m_.created[std::size_t(id)])
        return differ(form + " created", yn(m_.created[std::size_t(id)]), yn(f));
      if (!f) continue;
      if (h.shown(FormId(id)) != m_.shown[std::size_t(id)])
        return differ(form + " shown", yn(m_.shown[std::size_t(id)]), yn(h.shown(FormId(id))));
      const Screen &s = screens()[std::size_t(id)];
      // Fixed size, centred on the display (to half a pixel) where it fits,
      // its top-left corner on the display where it does not.
      const QRect g = f->widget().geometry();
      if (g.size() != s.size)
        return differ(form + " size", QStringLiteral("%1x%2").arg(s.size.width()).arg(s.size.height()),
                      QStringLiteral("%1x%2").arg(g.width()).arg(g.height()));
      const QPoint off = (g.topLeft() * 2 + QPoint(g.width(), g.height())) -
                         (display_.topLeft() * 2 + QPoint(display_.width(), display_.height()));
      const bool fitsX = g.width() <= display_.width(), fitsY = g.height() <= display_.height();
      if ((fitsX ? std::abs(off.x()) > 1 : g.x() != display_.x()) ||
          (fitsY ? std::abs(off.y()) > 1 : g.y() != display_.y()))
        return differ(form + " centred", "yes", "no");
      for (std::size_t i = 0; i < s.ctls.size(); ++i) {
        const Ctl &c = s.ctls[i];
        if (c.kind == Take::TextBox) continue;
        const bool expected = m_.vis[std::size_t(id)][i];
        if (f->isVisible(c.name) != expected)
          return differ(form + QLatin1Char('.') + QLatin1String(c.name.data(), qsizetype(c.name.size())) + ".Visible",
                        yn(expected), yn(!expected));
        if (c.kind != Take::Label) continue;
        const QString caption = f->caption(c.name);
        const auto key = std::pair(id, int(i));
        if (id == 2 && c.name == "Label1") {
          if (caption != m_.bubble) return differ("Form2.Label1.Caption", bubbleName(m_.bubble), bubbleName(caption));
        } else if (auto it = captions_.find(key); it == captions_.end()) {
          captions_.emplace(key, caption);  // no handler changes any other caption
        } else if (it->second != caption) {
          return differ(form + QLatin1Char('.') + QLatin1String(c.name.data(), qsizetype(c.name.size())) + ".Caption",
                        it->second.left(30), caption.left(30));
        }
      }
    }

    if (h.players.size() != m_.players.size())
      return differ("players created", QString::number(m_.players.size()), QString::number(h.players.size()));
    for (std::size_t i = 0; i < h.players.size(); ++i) {
      const Model::Player &p = m_.players[i];
      const FakePlayer &actual = *h.players[i];
      const QString what = QStringLiteral("player of Form%1").arg(p.screen);
      if (actual.file != p.file) return differ(what + " file", p.file, actual.file);
      if (actual.closed != p.closed) return differ(what + " closed", yn(p.closed), yn(actual.closed));
      if (actual.isPlaying() != !p.closed) return differ(what + " playing", yn(!p.closed), yn(actual.isPlaying()));
    }
    return std::nullopt;
  }

  std::unique_ptr<Harness> h_ = std::make_unique<Harness>();
  Model m_;
  QRect display_;
  std::map<std::pair<int, int>, QString> captions_;
  long qtEvents_ = 0;
  bool retargeted_ = false;
  std::optional<QString> startDiff_;
};

// ---------------------------------------------------------------------------
// Choosing events.

class Chooser {
 public:
  explicit Chooser(std::uint64_t seed) : rng_(seed) {}

  Step next(const Model &m) {
    const Screen &s = screens()[std::size_t(m.front())];
    const int r = pick(100);
    const Ev kind = r < 55 ? Ev::Move : r < 85 ? Ev::Click : Ev::Dbl;
    return {kind, point(s, m)};
  }

 private:
  int pick(int n) { return int(rng_() % std::uint64_t(n)); }
  int between(int lo, int hi) { return lo + pick(hi - lo + 1); }  // both ends included

  // A coordinate in [lo, lo + len): an edge inside, just outside, or anywhere.
  int near(int lo, int len, bool edge) {
    if (!edge) return between(lo, lo + len - 1);
    switch (pick(4)) {
      case 0:
        return lo;
      case 1:
        return lo + len - 1;
      case 2:
        return lo - 1;
      default:
        return lo + len;
    }
  }

  QPoint point(const Screen &s, const Model &m) {
    const int w = s.size.width(), h = s.size.height();
    const int r = pick(100);
    QPoint p;
    if (r < 55 && !s.ctls.empty()) {
      // At a control, more often one with a handler, less often one that
      // ends the program.
      std::vector<int> weights;
      for (const Ctl &c : s.ctls) weights.push_back(endsProgram(s.id, c.name) ? 2 : isRule(s.id, c.name) ? 8 : 1);
      int total = 0;
      for (int x : weights) total += x;
      int k = pick(total), i = 0;
      while (k >= weights[std::size_t(i)]) k -= weights[std::size_t(i++)];
      const QRect c = s.ctls[std::size_t(i)].r;
      const int mode = pick(10);
      if (mode < 4)
        p = {near(c.x(), c.width(), false), near(c.y(), c.height(), false)};
      else if (mode < 8) {
        const bool edgeX = pick(2), edgeY = !edgeX || pick(2);
        p = {near(c.x(), c.width(), edgeX), near(c.y(), c.height(), edgeY)};
      } else
        p = c.center();
    } else if (r < 70) {
      // In a gap between the controls that take the mouse.
      for (int tries = 0; tries < 20; ++tries) {
        p = {pick(w), pick(h)};
        bool inside = false;
        for (std::size_t i = 0; i < s.ctls.size(); ++i)
          if (s.ctls[i].kind != Take::TextBox && m.vis[std::size_t(s.id)][i] && s.ctls[i].r.contains(p) &&
              s.ctls[i].r.width() * s.ctls[i].r.height() < w * h / 2)
            inside = true;
        if (!inside) break;
      }
    } else if (r < 90) {
      p = {pick(w), pick(h)};
    } else {
      // On the window's own edge.
      p = pick(2) ? QPoint(pick(2) ? 0 : w - 1, pick(h)) : QPoint(pick(w), pick(2) ? 0 : h - 1);
    }
    return {std::clamp(p.x(), 0, w - 1), std::clamp(p.y(), 0, h - 1)};
  }

  std::mt19937_64 rng_;
};

// ---------------------------------------------------------------------------
// Replaying and shrinking.

struct Replay {
  std::optional<QString> diff;
  std::size_t failedAt = 0;  // index of the failing step
  QStringList lines;         // the steps as played
};

// Replays steps on a fresh program; steps after the end of the program are
// not played.
Replay replay(const std::vector<Step> &steps, Fault fault) {
  Replay out;
  Run run(fault);
  if ((out.diff = run.startDiff())) return out;
  for (std::size_t i = 0; i < steps.size() && !run.ended(); ++i) {
    QString where;
    out.diff = run.play(steps[i], &where);
    out.lines << QStringLiteral("%1. %2 %3 (%4, %5)")
                     .arg(i + 1)
                     .arg(where, QLatin1String(kindName(steps[i].kind)))
                     .arg(steps[i].at.x())
                     .arg(steps[i].at.y());
    if (out.diff) {
      out.failedAt = i;
      return out;
    }
  }
  return out;
}

// Delta debugging: drops chunks, then single steps, while the sequence still
// fails on a fresh program.
std::vector<Step> shrink(std::vector<Step> steps, Fault fault) {
  auto fails = [fault](const std::vector<Step> &s) {
    Replay r = replay(s, fault);
    return r.diff ? std::optional<std::size_t>(r.failedAt) : std::nullopt;
  };
  if (auto at = fails(steps))
    steps.resize(*at + 1);
  else
    return steps;  // does not fail alone: keep it whole
  std::size_t n = 2;
  while (steps.size() >= 2) {
    const std::size_t chunk = (steps.size() + n - 1) / n;
    bool reduced = false;
    for (std::size_t start = 0; start < steps.size(); start += chunk) {
      std::vector<Step> rest(steps.begin(), steps.begin() + std::ptrdiff_t(start));
      rest.insert(rest.end(), steps.begin() + std::ptrdiff_t(std::min(steps.size(), start + chunk)), steps.end());
      if (auto at = fails(rest)) {
        rest.resize(*at + 1);
        steps = std::move(rest);
        n = std::max<std::size_t>(n - 1, 2);
        reduced = true;
        break;
      }
    }
    if (!reduced) {
      if (n >= steps.size()) break;
      n = std::min(steps.size(), n * 2);
    }
  }
  return steps;
}

// ---------------------------------------------------------------------------
// The walk.

long envNumber(const char *name, long fallback) {
  const QByteArray v = qgetenv(name);
  bool ok = false;
  const long n = v.toLong(&ok);
  return ok && n > 0 ? n : fallback;
}

struct Outcome {
  long events = 0, qtEvents = 0, starts = 0;
  std::map<const Rule *, long> fired;
  std::set<int> visited;
  bool retargeted = false;
  std::optional<QString> failure;  // the difference, after shrinking
  std::vector<Step> shortest;      // the shrunk sequence
  QString report;                  // seed, difference, shortest sequence
};

Outcome walk(const std::vector<std::uint64_t> &seeds, long eventsPerSeed, Fault fault) {
  Outcome out;
  for (std::uint64_t seed : seeds) {
    Chooser choose(seed);
    auto run = std::make_unique<Run>(fault);
    ++out.starts;
    if (run->startDiff()) {
      out.failure = run->startDiff();
      out.report = QStringLiteral("seed %1, at start-up: %2").arg(seed).arg(*out.failure);
      return out;
    }
    std::vector<Step> since;  // the steps since the program was last started
    auto collect = [&] {
      for (auto &[rule, n] : run->model().fired) out.fired[rule] += n;
      out.qtEvents += run->qtEvents();
      out.retargeted = out.retargeted || run->retargeted();
    };
    for (long e = 0; e < eventsPerSeed; ++e) {
      if (run->ended()) {
        collect();
        run = std::make_unique<Run>(fault);
        ++out.starts;
        since.clear();
        if (run->startDiff()) {
          out.failure = run->startDiff();
          out.report = QStringLiteral("seed %1, at start-up: %2").arg(seed).arg(*out.failure);
          return out;
        }
      }
      const Step step = choose.next(run->model());
      since.push_back(step);
      out.visited.insert(run->front());
      ++out.events;
      if (auto diff = run->play(step)) {
        collect();
        run.reset();
        out.shortest = shrink(since, fault);
        const Replay again = replay(out.shortest, fault);
        out.failure = again.diff ? again.diff : diff;
        out.report = QStringLiteral(
                         "seed %1, step %2 since the last start: %3\n"
                         "shortest sequence from start-up (%4 steps) that shows it:\n  %5\n"
                         "replay with KIRMAVO_WALK_SEED=%1")
                         .arg(seed)
                         .arg(since.size())
                         .arg(*out.failure)
                         .arg(out.shortest.size())
                         .arg(again.lines.join(QStringLiteral("\n  ")));
        return out;
      }
    }
    collect();
  }
  return out;
}

std::vector<std::uint64_t> seedRange(long first, long count) {
  std::vector<std::uint64_t> s;
  for (long i = 0; i < count; ++i) s.push_back(std::uint64_t(first + i));
  return s;
}

QString ruleName(const Rule &r) {
  const char *ev = r.ev == Ev::Move ? "MouseMove" : r.ev == Ev::Click ? "Click" : "DblClick";
  const QString target = r.control.empty() ? QStringLiteral("Form%1").arg(r.screen)
                                           : QLatin1String(r.control.data(), qsizetype(r.control.size()));
  return QStringLiteral("Form%1 %2 %3").arg(r.screen).arg(target, QLatin1String(ev));
}

}  // namespace

static QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot raise a window and says so at every Show.
static void quietRaise(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (type == QtWarningMsg && message.contains(QLatin1String("does not support raise()"))) return;
  previousHandler(type, context, message);
}

class RandomWalkTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { previousHandler = qInstallMessageHandler(quietRaise); }
  void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

  void walkAgreesWithTheModel() {
    constexpr long kSeeds = 200, kEvents = 600;
    long events = envNumber("KIRMAVO_WALK_EVENTS", kEvents);
    long seeds = envNumber("KIRMAVO_WALK_SEEDS", kSeeds);
    if (const long total = envNumber("KIRMAVO_WALK_EVENTS_TOTAL", 0)) {
      events = std::min(events, total);
      seeds = (total + events - 1) / events;
    }
    std::vector<std::uint64_t> list = seedRange(envNumber("KIRMAVO_WALK_FIRST_SEED", 1), seeds);
    if (const long only = envNumber("KIRMAVO_WALK_SEED", 0)) list = {std::uint64_t(only)};

    QElapsedTimer timer;
    timer.start();
    const Outcome out = walk(list, events, Fault::None);
    qInfo("%zu seeds, %ld user events (%ld Qt mouse events), %ld starts of the program, %.1f s", list.size(),
          out.events, out.qtEvents, out.starts, double(timer.elapsed()) / 1000.0);
    QVERIFY2(!out.failure, qPrintable(out.report));
    if (qEnvironmentVariableIsSet("KIRMAVO_WALK_VERBOSE"))
      for (const Rule &r : rules())
        qInfo("%8ld  %s", out.fired.count(&r) ? out.fired.at(&r) : 0L, qPrintable(ruleName(r)));

    // A full-length walk must have reached every handler, and a double click
    // whose second press found another control than its first.
    if (out.events < kSeeds * kEvents) return;
    QStringList missed;
    for (const Rule &r : rules())
      if (!out.fired.count(&r)) missed << ruleName(r);
    QVERIFY2(missed.isEmpty(), qPrintable("never reached: " + missed.join(", ")));
    QVERIFY(out.retargeted);
    QCOMPARE(int(out.visited.size()), kFormCount);
  }

  // The walk finds a fault planted in the model and shrinks the sequence to
  // one from which no single step can be dropped.
  void plantedFaultsAreFoundAndShrunk_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("shortest");  // 0: not known in advance
    // Reach the main menu, move over the bubble's text.
    QTest::newRow("hot text lost") << int(Fault::HotTextLost) << 2;
    QTest::newRow("double click goes where the first click went") << int(Fault::DblClickToFirstTarget) << 0;
  }
  void plantedFaultsAreFoundAndShrunk() {
    QFETCH(int, fault);
    QFETCH(int, shortest);
    const Outcome out = walk(seedRange(1, 20), 600, Fault(fault));
    QVERIFY2(out.failure, "the planted fault went unnoticed");
    const std::vector<Step> &s = out.shortest;
    QVERIFY(replay(s, Fault(fault)).diff);
    QVERIFY2(!replay(s, Fault::None).diff, qPrintable(out.report));
    for (std::size_t i = 0; i < s.size(); ++i) {
      std::vector<Step> less = s;
      less.erase(less.begin() + std::ptrdiff_t(i));
      QVERIFY2(!replay(less, Fault(fault)).diff,
               qPrintable(QStringLiteral("step %1 can be dropped:\n").arg(i + 1) + out.report));
    }
    if (shortest) QCOMPARE(int(s.size()), shortest);
    if (Fault(fault) == Fault::DblClickToFirstTarget) QVERIFY(s.back().kind == Ev::Dbl);
    qInfo("%s", qPrintable(out.report));
  }
};

QTEST_MAIN(RandomWalkTest)
#include "test_randomwalk.moc"
