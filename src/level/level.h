#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace game {

class LevelUI;

// Starts a level on the level screen, and settles a won one with the farm.
class Level : public Component {
 public:
  // The editor's play-test is of a water level.
  inline static bool& WaterLevelfromEditor = PerRun<bool>();
  // The order is replayed from the book, and so takes no goods.
  inline static bool& ReplayingOrder = PerRun<bool>();

  Ref<Object> btBackToEditor;
  Ref<LevelUI> LevelInterface;

  // Starts the level numbered by the player's current order. When its file cannot be read, the player is led back to
  // where they came from and nothing is taken.
  void StartLevel(bool waterLevel);
  // Continue after a win: back to the editor if the level came from there, and else to the farm. The goods of an order
  // have gone already, with the win.
  void BackToEditor();
  // Leads back without settling anything.
  void Abandon();

  // Takes the goods of a won order out of storage, counted as sold, unless the order is replayed from the book or the
  // level is play-tested in the editor. Its caller saves.
  static void HandOverGoods();
  // The good in storage that a goal's piece stands for.
  static std::string GoodOf(std::string_view spriteId);

  void OnUpdate() override;
};

}  // namespace game
