#pragma once

#include <vector>

#include "core/dialog.h"

namespace game {

// The stack of open dialogs.
class Dialogs {
 public:
  // Bottom first, each at most once.
  inline static std::vector<Ref<Dialog>>& Modals = PerRun<std::vector<Ref<Dialog>>>();

  static bool IsThereAnyVisible() { return !Modals.empty(); }

  // The action runs at once. A dialog that is closing comes back; one that is open stays as it is.
  static void ShowDialog(Dialog* dialog, float delay = 0, ShowDialogEffect effect = ShowDialogEffect::Fade,
                         Action onShow = {});
  // Shows the object's dialog, if the object is off or closing.
  static void ShowDialog(Object* object);

  // The action runs when the dialog has slid away.
  static void CloseDialog(Dialog* dialog, Action onHide = {});
  static void CloseDialog(Object* object, Action onHide = {});

  // Hides every dialog at once, without its events.
  static void CloseModals();
  // Empties the stack, but leaves its dialogs on the screen until the next CloseModals.
  static void AbandonModals();

  // Sends this frame's Escape and Return to the top dialog, or else to the screen's listeners.
  static void RouteKeys();

 private:
  inline static std::vector<Ref<Dialog>>& abandoned_ = PerRun<std::vector<Ref<Dialog>>>();
};

}  // namespace game
