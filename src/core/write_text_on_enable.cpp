/*
 * Hides the text, then raises its count of visible characters at a steady pace once the delay is
 * over.
 */
#include "core/write_text_on_enable.h"

#include <climits>

#include "platform/text/text.h"

namespace game {

void WriteTextOnEnable::OnEnable() {
  auto* text = Owner()->Get<Text>();
  if (!text) return;
  text->VisibleCharacters = 0;
  const auto reveal = [text](float count) { text->VisibleCharacters = RoundToInt(count); };
  // A run left over from an earlier enabling would otherwise go on writing the same count.
  tween::Kill(this);
  tween::Value(
      this, [] { return 0.0f; }, reveal, static_cast<float>(text->CharacterCount()), Duraction)
      .SetDelay(Delay)
      .SetEase(Ease::Linear)
      .OnComplete({text, [text] { text->VisibleCharacters = INT_MAX; }});
}

}  // namespace game
