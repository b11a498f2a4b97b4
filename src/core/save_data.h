#pragma once

#include <string>

#include "core/player.h"

namespace game {

// The settings that do not belong to a player.
struct BaseSaveData {
  bool CustomCursor = true;
  bool FullScreen = true;
  bool Music = true;
  bool SFX = true;
  std::string GameLanguage;

  // Remember the four switches, and go back to them.
  void Backup();
  void Restore();

  void Fields(Archive& a);

 private:
  struct Switches {
    bool CustomCursor = true, FullScreen = true, Music = true, SFX = true;
  };
  Switches backup_;
};

// Everything that the save file holds.
struct SaveData : BaseSaveData {
  Player player;
  bool NoAds = false;

  void Fields(Archive& a);
};

}  // namespace game
