#include "services/cloud_save_data.h"

#include "core/player_save_data.h"
#include "platform/storage/encoding.h"
#include "platform/storage/json_record.h"
#include "platform/storage/lzf.h"

namespace game {

std::string CloudSaveData::Encode(const PlayerSaveData& player) {
  return ToJson(CloudSaveData{Base64Encode(LzfCompress(ToJson(player)))});
}

std::optional<PlayerSaveData> CloudSaveData::Decode(std::string_view json) {
  constexpr std::size_t kMaxRecordBytes = std::size_t{16} << 20;
  CloudSaveData record;
  if (FromJson(json, record)) return std::nullopt;
  std::optional<std::string> bytes = Base64Decode(record.savedata);
  if (bytes) bytes = LzfDecompress(*bytes, kMaxRecordBytes);
  PlayerSaveData player;
  if (!bytes || FromJson(*bytes, player)) return std::nullopt;
  player.FacebookToken.clear();
  return player;
}

void CloudSaveData::Fields(Archive& a) { a("savedata", savedata); }

}  // namespace game
