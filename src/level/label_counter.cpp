/*
 * Animates a label from the number now shown to the latest target.
 */
#include "level/label_counter.h"

#include <cmath>
#include "platform/text/localization.h"
#include "platform/text/text.h"

namespace game {

void labelCounter::SetValue(float value) {
  // Setting the same target again must not restart the count.
  if (started_ && value == target_) return;
  target_ = value;
  tween::Kill(this);
  if (started_) {
    // Starts from shown_, so a change midway continues without a jump.
    tween::Value(
        this, [this] { return shown_; }, [this](float step) { updatelabel(step); }, value, 1);
  } else {
    started_ = true;
    updatelabel(value);
  }
}

void labelCounter::updatelabel(float value) {
  shown_ = value;
  label->Set(StringFormat.empty() ? std::to_string(RoundToInt(std::ceil(value))) : Format(StringFormat, value));
}

}  // namespace game
