/*
 * Writes the chosen number into the text on every update, so a change in the record shows without
 * anyone announcing it; both level variants show the current order, not XPLevel.
 */
#include "core/player_label.h"

#include "core/main.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"

namespace game {

void PlayerLabel::OnUpdate() {
  auto* label = Owner()->Get<Text>();
  const PlayerSaveData& data = PlayerData();
  switch (Info) {
    case PlayerLabelInfo::Level: return label->Set(std::to_string(data.CurrentOrder));
    case PlayerLabelInfo::Score: return label->Set(fmt::format("{}", data.Score));
    case PlayerLabelInfo::Gold: return label->Set(std::to_string(data.Gold));
    case PlayerLabelInfo::LevelFormatted: return label->Set(Format(Translate("level"), data.CurrentOrder));
  }
}

}  // namespace game
