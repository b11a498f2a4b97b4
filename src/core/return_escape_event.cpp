/*
 * Hands a pending Return or Escape press to the enabled listeners. The flags and the list are
 * shared, so whichever listener updates first serves them all.
 */
#include "core/return_escape_event.h"

#include <utility>

#include "core/dialogs.h"
#include "core/main.h"

namespace game {

void ReturnEscapeEvent::OnEnable() { listeners_.emplace_back(this); }

void ReturnEscapeEvent::OnDisable() {
  std::erase_if(listeners_, [this](const ReturnEscapeEvent* listener) { return !listener || listener == this; });
}

void ReturnEscapeEvent::OnUpdate() {
  Raise(OkPressed, &ReturnEscapeEvent::ReturnEvent);
  Raise(EscapePressed, &ReturnEscapeEvent::EscapeEvent);
}

void ReturnEscapeEvent::Raise(bool& pressed, Event<> ReturnEscapeEvent::*event) {
  // The press is cleared before the other checks, so one made under a dialog or a block is
  // dropped, not delivered later.
  if (!std::exchange(pressed, false) || Dialogs::IsThereAnyVisible() || Main::main->IsUiBlocked()) return;
  // A handler may switch listeners on and off.
  const auto listeners = listeners_;
  for (const ReturnEscapeEvent* listener : listeners) {
    // An earlier handler may have destroyed this one.
    if (listener) (listener->*event)();
  }
}

}  // namespace game
