// The one widget that draws any screen and turns Qt's mouse events into the
// program's MouseMove, Click and DblClick for the control under the pointer.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <vector>

#include "ui/model.h"

class QPlainTextEdit;

namespace kirmavo::ui {

class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void deliver(int control, Event event) = 0;  // control -1: the screen
  virtual void closeRequested() = 0;
  virtual void firstPainted() = 0;
  // The pointer came onto another control (-1: the screen itself). Not an
  // event of the screen's: a hint of what a click may ask for next.
  virtual void pointerOn(int /*control*/) {}
  // A mouse button went down on the screen, before whatever click it starts.
  virtual void pressed() {}
};

class Pictures;

class ScreenWidget : public QWidget {
  Q_OBJECT
 public:
  // Draws its pictures from the holder's decoded ones.
  ScreenWidget(const ScreenDef &def, const ScreenState &state, EventSink &sink, Pictures &pictures);

  // Decodes the pictures that the screen shows now, ahead of its first frame.
  void decodeShownPictures();
  // Paints the screen once off the display, so that its first frame finds
  // its captions, frames and text boxes laid out and its pictures decoded.
  void rehearseFirstFrame();
  // The same, into the window's own pixels before it is mapped: the window
  // system's copy of them is made, and its memory touched, ahead of the Show,
  // which then only paints over them. Makes the window if it has none.
  void paintAhead();
  // Gives back the window and its pixels while hidden; show() makes them anew.
  void releaseWindow() { destroy(); }
  // Repaints what a changed control covers.
  void controlChanged(int control);
  QPlainTextEdit *textBox(int control) const;
  const ScreenDef &definition() const { return def_; }
  const ScreenState &state() const { return state_; }
  EventSink &sink() const { return sink_; }
  // The control that holds the keyboard focus, -1 if none; the keyboard
  // works only while an assistive technology is active.
  int focusedControl() const { return focus_; }
  // An assistive technology is active: the keyboard moves between the
  // controls, and the first one has the focus.
  void takeKeyboard();
  // The screen reader quit: no control keeps the focus, no ring is drawn and
  // no key does anything.
  void giveBackKeyboard();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  static constexpr int kNowhere = -2;  // in the window, beyond the screen's rectangle
  // The control under a point, -1 for the screen itself, kNowhere.
  int target(QPointF position) const;
  void paintControl(QPainter &painter, const Control &control, int index);
  void rehearse(QPaintDevice &target);
  void moveFocus(int control);
  // The Down and Up arrows: the focus to the next control read, or the one
  // before.
  void readOn(bool forward);
  // The first of the Tab stops that reads after a control.
  std::vector<int>::const_iterator firstStopAfter(const std::vector<int> &stops, int control) const;
  QRect focusRing(int control) const;
  // The second press of a pair whose first went to another screen: Orca's
  // click command can click twice, and the second must not land on the
  // screen that the first one opened.
  bool continuesPressElsewhere(const QMouseEvent &event);

  const ScreenDef &def_;
  const ScreenState &state_;
  EventSink &sink_;
  Pictures &pictures_;
  // What a label's caption or a rounded frame looks like, drawn once.
  struct Drawn {
    QString caption;
    QPixmap image;
  };
  std::vector<QPlainTextEdit *> textBoxes_;  // by control index, null where none
  std::vector<Drawn> images_;                // by control index
  int pressed_ = -2;                         // control under the press; -2: none
  int pointerOn_ = -2;                       // control under the pointer; -2: none yet
  bool swallowRelease_ = false;              // the release that ends a double click
  bool painted_ = false;
  bool rehearsing_ = false;  // painting off the display: not a frame the user sees
  int focus_ = -1;           // control with the keyboard focus
  int resume_ = -1;          // the control that had it when the screen was left
  bool justShown_ = false;   // the focus has not come since the Show
};

}  // namespace kirmavo::ui
