/*
 * Fills either side of a double page from a quest and pays out its reward on a claim. A side
 * remembers just its page number; Quest() looks the quest up again in the player's data, so a
 * claim marks the stored quest itself.
 */
#include "progression/book_page.h"

#include "core/main.h"
#include "level/diamond_bonus.h"
#include "level/xp_bonus.h"
#include "platform/scene/templates.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "progression/book_quest.h"

namespace game {

FarmQuest* BookPage::Side::Quest() const {
  auto& quests = PlayerData().FarmQuests.Quests;
  // Page 1 is entry 0. A page of 0, or one past the end of the list, gives null.
  return Page >= 1 && Page <= std::ssize(quests) ? &quests[Page - 1] : nullptr;
}

void BookPage::SetRightPage(int page, const FarmQuest& quest) {
  Vignette->SetActive(false);
  Fill(Right, page, quest);
}

bool BookPage::HasOpenQuest() const {
  const auto isOpen = [](const FarmQuest* quest) { return quest && !quest->Completed; };
  return isOpen(Left.Quest()) || isOpen(Right.Quest());
}

void BookPage::Fill(Side& side, int page, const FarmQuest& quest) {
  side.Page = page;
  side.Root->SetActive(true);
  side.labelPage->Set(std::to_string(page));
  side.labelDay->Set(Format(Translate("day"), quest.Day));
  side.labelRewardStar->Set(Format("+{0}", quest.XPBonus));
  side.labelRewardDiamond->Set(Format("+{0}", quest.DiamondBonus));
  int number = 0;
  for (const FarmQuestItem& task : quest.FarmQuestItems) {
    // Rows are added and none removed, so a side expects to be filled once.
    Object* row = Instantiate("BookQuest", {.Parent = side.Tasks});
    row->Name = Format("Quest{0}", ++number);
    row->Get<BookQuest>()->SetFarmQuest(task);
  }
  // An open quest shows its reward without the button, a completed one adds the button, and a
  // claimed one shows the stamp instead.
  side.BtClaim->SetActive(quest.Completed && !quest.Claimed);
  side.Reward->SetActive(!quest.Claimed);
  side.Stamp->SetActive(quest.Claimed);
}

void BookPage::Claim(const Side& side) {
  FarmQuest* quest = side.Quest();
  // The flag is set before anything is paid, so a second click gives nothing.
  if (!quest || quest->Claimed) return;
  quest->Claimed = true;
  XPBonus::SpawnBook(side.labelRewardStar->Owner()->Position(), quest->XPBonus);
  DiamondBonus::SpawnBook(side.labelRewardDiamond->Owner()->Position(), quest->DiamondBonus);
  PlaySound("sfx_taskcompleted");
  side.Reward->SetActive(false);
  // Active at scale zero, the stamp stays unseen for the two seconds before it pops up.
  side.Stamp->SetActive(true)->SetScale(0);
  tween::Scale(side.Stamp, 1, 0.4f).SetDelay(2).SetEase(Ease::OutBack);
  Main::main->Save();
}

}  // namespace game
