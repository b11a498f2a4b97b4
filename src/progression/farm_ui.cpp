#include "progression/farm_ui.h"

#include "core/dialogs.h"
#include "core/main.h"
#include "economy/form_shop.h"
#include "farm/farm.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "progression/farm_tutorial.h"

namespace game {

namespace {

void ShowBadge(Text* label, int count) {
  label->Owner()->Parent()->SetActive(count > 0);
  if (count > 0) label->Set(std::to_string(count));
}

}  // namespace

void FarmUI::ShowBook() {
  const auto pointAtIt = [] { FarmTutorial::instance->Highlight(FarmTutorial::instance->ArrowBook); };
  tween::AnchoredMoveX(btBook, kBookPlace.x, 0.5f).SetEase(Ease::OutSine).OnComplete({this, pointAtIt});
}

void FarmUI::ShowHideUI(bool hide) {
  HideUI = hide;
  FarmAnimator->SetFlag("Visible", !hide);
  auto* group = FarmAnimator->Owner()->Get<CanvasGroup>();
  group->Interactable = group->BlocksPointer = !hide;
}

void FarmUI::ShowShopInApp() { Dialogs::ShowDialog(Main::main->formShop->Owner()); }

Vec3 FarmUI::FarmCameraToUiCameraPos(Vec3 position) const { return Farm::instance->FarmCameraToUICamera(position); }

void FarmUI::OnEnable() {
  if (!FarmTutorial::AlreadyShowed("dialog3")) btBook->SetAnchoredPosition({-73, kBookPlace.y});
}

void FarmUI::OnUpdate() {
  PlayerSaveData& data = PlayerData();
  btHide->SetFlag("HideUI", HideUI);
  ShowBadge(labelNewQuests, data.NewQuests + data.NewQuestsToClaim);
  ShowBadge(labelNewItems, static_cast<int>(data.NewItemsUnlocked.size()));

  if (!Main::main->isCheatEnabled()) return;
  if (input::KeyPressed("W")) data.FarmSave.Water = 0;
  if (input::KeyPressed("F1")) Main::main->player().UnlockOrders(1);
}

}  // namespace game
