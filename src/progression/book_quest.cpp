/*
 * Fills a task's row with its label, picture and either a progress counter or the completed mark.
 */
#include "progression/book_quest.h"

#include "core/main.h"
#include "farm/store_item.h"
#include "farm/store_items.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace game {

namespace {

const Sprite* PictureOf(const FarmQuestItem& task) {
  if (task.QuestType == FarmQuestType::Order) return FindSprite("icon_order");
  if (task.QuestType == FarmQuestType::Upgrade) return FindSprite("icon_upgrade");
  const StoreItem* entry = Main::main->StoreItems->GetStoreItem(task.StoreItem);
  // A purchase shows the store's image; other tasks, or a purchase with no store entry, use the
  // sprite named by StoreItem.
  if (entry && task.QuestType == FarmQuestType::Buy) return entry->StoreItemImage();
  return FindSprite(task.StoreItem);
}

}  // namespace

void BookQuest::SetFarmQuest(const FarmQuestItem& task) {
  labelQuest->SetTerm(task.Tag);
  Picture->Sprite = PictureOf(task);
  Completed->Owner()->SetActive(task.Completed);
  // A task for a single thing needs no counter.
  Progress->SetActive(task.Qtde >= 2 && !task.Completed);
  labelProgress->Set(Format("{0}/{1}", task.QtdeCompleted, task.Qtde));
  // 3 of 4 fills 0.75 of the bar. A quantity of 0 counts as full, which avoids dividing by zero.
  FillBar->FillAmount = task.Qtde > 0 ? static_cast<float>(task.QtdeCompleted) / static_cast<float>(task.Qtde) : 1;
}

}  // namespace game
