#pragma once

#include <map>
#include <string>

namespace game {

// Where the game time goes: by screen (the scene, with the farm's level screen apart from the farm) and by the dialog
// in front, if there is one.
class SceneClock {
 public:
  // Where the player is now: "farm", "level", "mainmenu" and so on.
  static std::string Screen();
  // The name of the dialog in front; empty when there is none.
  static std::string Dialog();

  // Counts the seconds since the last call to the screen and the dialog that were there then.
  void Tick(double playedSeconds);

  const std::map<std::string, double>& Screens() const { return screens_; }
  const std::map<std::string, double>& Dialogs() const { return dialogs_; }
  // The screens and the dialogs as JSON objects of whole seconds.
  std::string Json() const;

 private:
  double last_ = -1;
  std::string screen_, dialog_;
  std::map<std::string, double> screens_;
  std::map<std::string, double> dialogs_;
};

}  // namespace game
