/*
 * Turns a production's time span into a bar and a text.
 */
#include "farm/farm_item_progress.h"

#include <algorithm>

#include "core/game_utils.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace game {

bool FarmItemProgress::IsRunning() const { return ProgressBar->FillAmount < 1; }

void FarmItemProgress::UpdateBar(float share) { ProgressBar->FillAmount = Clamp01(share); }

void FarmItemProgress::ShowTime(ProductionTime time) {
  const auto left = static_cast<float>(std::max(time.WillComplete - GameTime(), 0.0));
  labelProgress->Set(GameUtils::SecondsToTimeText(RoundToInt(left)));
  // From 0 to 60, at 45, 15 are left and the bar stands at 0.75. A finished span skips the
  // division, so one of zero length is harmless.
  UpdateBar(left > 0 ? 1 - left / static_cast<float>(time.WillComplete - time.Started) : 1);
}

}  // namespace game
