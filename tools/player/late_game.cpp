/*
 * Fills a save record in memory by going round and round the catalogue's priced entries, and
 * writes nothing to disk. The argument caps each numbered list separately: 50 gives 50 items,
 * quests and orders but 37 numbered dialogs.
 */
#include "player/late_game.h"

#include "core/main.h"
#include "farm/store_items.h"

namespace game {

PlayerSaveData LateGame(int eachAtMost) {
  std::vector<const StoreItem*> entries;
  for (const StoreItem& entry : Main::main->StoreItems->ListStoreItem) {
    // At least one entry has to pass, since the loops below take remainders by their number.
    if (entry.Price > 0 && !entry.StoreItemGoesInto) entries.push_back(&entry);
  }

  PlayerSaveData data;
  data.ShowHelp = data.NeedShowIntro = false;
  for (int index = 0; index < std::min(300, eachAtMost); ++index) {
    const StoreItem& entry = *entries[index % entries.size()];
    // Twenty to a row: index 45 is column 5 of row 2, which gives x 66 and z 68.
    const Vec3 place(46 + index % 20 * 4, 0, 58 + index / 20 * 5);
    const FarmItemStatus status = entry.Water > 0 ? FarmItemStatus::Ready : FarmItemStatus::NeedWater;
    data.FarmSave.FarmItems.emplace_back(entry.Name, place, status, 0, false).QtdeAnimalsProducing = 3;
  }
  for (int number = 1; number <= std::min(100, eachAtMost); ++number) {
    const std::string& name = entries[number % entries.size()]->Name;
    const FarmQuestItem task(FarmQuestType::Buy, number, fmt::format("quest{}", number), name);
    data.FarmQuests.Quests.push_back({number, true, true, 10 * number, 3, {task, task, task, task}});
    data.Orders.push_back({number, true, true, {true, true}, false, true, number % 40, 3 * number, 137 * number});
    data.GoldCollected.push_back(fmt::format("gold{}", number));
    // Names come round again when there are fewer than 100 entries. With 40, numbers 5, 45 and 85
    // share one, and 85 is what stays.
    data.StorageItem(name).qtde = number;
  }
  for (int line = 1; line <= std::min(37, eachAtMost); ++line)
    data.FarmDialogs.push_back(fmt::format("dialog{}", line));
  data.FarmDialogs.insert(data.FarmDialogs.end(), {"tutorialwater", "tutorialcrop"});
  for (const LevelPowerUps kind : {LevelPowerUps::Shovel, LevelPowerUps::Whirlwind, LevelPowerUps::Lightning}) {
    data.PowerUp.push_back({kind, true, 5});
  }
  return data;
}

}  // namespace game
