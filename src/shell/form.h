// A screen instance: its definition, the run-time values of its controls,
// its window and its music player, and the few operations that handlers use.
#pragma once

#include <QString>
#include <memory>
#include <string_view>

#include "media/musicplayer.h"
#include "ui/model.h"
#include "ui/screenwidget.h"

namespace kirmavo {

class Shell;

class Form final : public ui::EventSink, public ui::Verbs {
 public:
  Form(Shell &shell, const ui::ScreenDef &def, const PlayerFactory &players);
  ~Form() override;
  Form(const Form &) = delete;
  Form &operator=(const Form &) = delete;

  // The handlers' vocabulary.
  void setVisible(std::string_view control, bool visible) override;
  void setCaption(std::string_view control, std::string_view utf8) override;
  void switchTo(FormId target) override;  // hide this screen, then show the target
  void show(FormId target) override;
  void closePlayer() override;
  [[noreturn]] void end() override;
  void placeTopmost() override;
  // Makes the screen's music player, if it has one and has none yet.
  void makePlayer(const PlayerFactory &players);

  FormId id() const { return def_.id; }
  QString name() const;
  const ui::ScreenDef &definition() const { return def_; }
  bool isVisible(std::string_view control) const;
  QString caption(std::string_view control) const;
  ui::ScreenWidget &widget() { return *widget_; }
  const ui::ScreenWidget &widget() const { return *widget_; }
  MusicPlayer *player() const { return player_.get(); }

  // Events from the window.
  void deliver(int control, ui::Event event) override;
  void closeRequested() override;
  void firstPainted() override;
  void pointerOn(int control) override;
  void pressed() override;

 private:
  int indexOf(std::string_view control) const;
  // A control as a failure report names it: "Form2.Label1".
  QString qualifiedName(std::string_view control) const;

  Shell &shell_;
  const ui::ScreenDef &def_;
  ui::ScreenState state_;
  std::string_view playerRow_;  // the name of the screen's one player row, if it has one
  std::unique_ptr<MusicPlayer> player_;
  std::unique_ptr<ui::ScreenWidget> widget_;
};

}  // namespace kirmavo
