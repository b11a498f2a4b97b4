#pragma once

#include "core/prelude.h"

namespace game {

enum class DiamondBonusPlace { Normal, Farm, Book, Shop };

// Diamonds earned. They are credited at once, but the counters show them only when they have landed.
class DiamondBonus : public Component {
 public:
  inline static float& DiamondsAnimating = PerRun<float>();

  int DiamondValue = 0;
  Ref<Text> labelValue;
  Ref<Image> Picture;
  DiamondBonusPlace Place = DiamondBonusPlace::Normal;

  // Positions are in the interface.
  static void SpawnLevel(Vec3 position, int diamondValue);
  static void SpawnFarm(Vec3 position, int diamondValue);
  static void SpawnBook(Vec3 position, int diamondValue);
  static void SpawnShop(Vec3 position, int diamondValue);

  void OnDestroy() override;

 private:
  static void Launch(Vec3 position, int diamondValue, DiamondBonusPlace place);
  Routine AnimateNow(float delay);
  void Completed();
  void Release();
};

}  // namespace game
