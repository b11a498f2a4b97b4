/*
 * Pops a goal's icon and count into view after a delay, and hides them again.
 */
#include "level/objective_completed.h"

#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace game {

void ObjectiveCompleted::Show(const Sprite* sprite, float delay, int total) {
  labelQtde->Set(fmt::format(" x{}", total));
  spriteObjective->Sprite = sprite;
  Owner()->SetScale({0, 0, 1})->SetActive(true);
  tween::Scale(Owner(), 1, 0.2f).SetDelay(delay).SetEase(Ease::InOutBack);
}

// The tween is killed first, since one still waiting out its delay would otherwise go on scaling
// the hidden icon.
void ObjectiveCompleted::Hide() {
  tween::Kill(Owner());
  Owner()->SetActive(false);
}

}  // namespace game
