/*
 * Shows a help bubble and, on closing, undoes what showing it did to the scene. The lifted object
 * moves under the bubble's own parent and later returns to its old one, while the other object
 * grows in and shrinks out.
 */
#include "core/form_help_map.h"

#include <utility>

#include "core/dialogs.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr Vec3 kShrunk{0, 0, 1};
constexpr float kPopSeconds = 0.3f;

}  // namespace

void formHelpMap::Show(int speaker, std::string_view tag, Object* bringToFront, Object* activate, Action onComplete) {
  onComplete_ = std::move(onComplete);
  broughtToFront_ = bringToFront;
  activated_ = activate;
  if (bringToFront) {
    oldParent_ = bringToFront->Parent();
    bringToFront->SetParent(Owner()->Parent());
  }
  if (activate) tween::Scale(activate->SetScale(kShrunk)->SetActive(true), 1, kPopSeconds).SetEase(Ease::OutBack);
  Char2->SetActive(speaker == 2);
  Char3->SetActive(speaker == 3);
  labelHelp->SetTerm(tag);
  Dialogs::ShowDialog(Owner()->Get<Dialog>());
}

void formHelpMap::CloseHelp() {
  // Both are tested, since oldParent_ keeps its value from an earlier Show that lifted something.
  if (broughtToFront_ && oldParent_) broughtToFront_->SetParent(oldParent_);
  // The tween's callback captures the object itself, so a later Show can replace the field while
  // the shrinking still runs.
  if (Object* popped = activated_)
    tween::Scale(popped, kShrunk, kPopSeconds).SetEase(Ease::InBack).OnComplete({popped, [popped] {
                                                                                   popped->SetActive(false);
                                                                                 }});
  // The field is emptied before the call, so a second close can't repeat the action.
  std::exchange(onComplete_, {})();
  Dialogs::CloseDialog(Owner());
}

}  // namespace game
