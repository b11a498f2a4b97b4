/*
 * Flips a component's own switch and leaves the resulting steps to Lifecycle.
 */
#include "platform/scene/component.h"

#include "platform/scene/lifecycle.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Before creation only the flag changes; Lifecycle reads it once the object becomes active.
  if (created_) Lifecycle::Reconcile(this);
}

}  // namespace platform
