/*
 * Edits the text of the focused field from this frame's typed bytes, and shows it with a blinking
 * caret.
 */
#include "platform/ui/input_field.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/text/text.h"

namespace platform {
namespace {

// UTF-8 marks every byte after a character's first as 10xxxxxx, so a deletion must remove those
// together with the first.
bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

void DropLastCharacter(std::string& text) {
  while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::OnUpdate() {
  const bool focused = Selected() == this && CanUse();
  if (focused && !input::TypedText().empty()) {
    for (const char byte : input::TypedText()) {
      if (byte == '\b') {
        DropLastCharacter(Value);
      } else if (DigitsOnly ? byte >= '0' && byte <= '9' : byte != '\n') {
        Value += byte;
      }
    }
    while (std::ssize(Value) > MaxLength) DropLastCharacter(Value);
    // Raised once per frame of typing, after trimming, even when no byte was accepted.
    OnChanged(Value);
  }
  const bool caret = focused && std::fmod(RealTime(), 1.0) < 0.5;
  // The caret keeps its room while it blinks, so that the text stands still.
  if (Label) Label->Set(Value + (caret ? "|" : "<color=#00000000>|</color>"));
}

}  // namespace platform
