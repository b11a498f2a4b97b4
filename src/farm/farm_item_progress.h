#pragma once

#include "core/prelude.h"

namespace game {

// A production's span on the game time.
struct ProductionTime {
  double Started = 0;
  double WillComplete = 0;

  static ProductionTime FromNow(int seconds) { return {GameTime(), GameTime() + seconds}; }
};

// A title, a bar and the time left, for the hive, an animal or a slot of the mill.
class FarmItemProgress : public Component {
 public:
  Ref<Text> labelTitle;
  Ref<Text> labelProgress;
  Ref<Image> ProgressBar;

  void Show() { Owner()->SetActive(true); }
  void Hide() { Owner()->SetActive(false); }
  // Its bar is not full yet.
  bool IsRunning() const;
  // From 0 to 1.
  void UpdateBar(float share);
  // Sets the bar and the time left as they stand now.
  void ShowTime(ProductionTime time);
};

}  // namespace game
