/*
 * Finds or creates records inside one game's state, and keeps the login token in step between the
 * record and the system's credential store. The stock methods all go through StorageItem, so an
 * unknown name starts at 0.
 */
#include "core/player_save_data.h"

#include <algorithm>
#include <utility>

#include "platform/storage/credential_store.h"

namespace game {
namespace {

constexpr char kAccessTokenKey[] = "social-login-token";

}  // namespace

ItemCollected& PlayerSaveData::StorageItem(std::string_view name) {
  auto& items = FarmSave.StorageItems;
  const auto found = std::ranges::find(items, name, &ItemCollected::itemName);
  return found != items.end() ? *found : items.emplace_back(ItemCollected{std::string(name), 0});
}

void PlayerSaveData::StorageItemCollected(std::string_view name, int qtde) { StorageItem(name).qtde += qtde; }

void PlayerSaveData::StorageItemSold(const std::string& name, int qtde) {
  StorageItem(name).qtde -= qtde;
  // A negative amount raises the stock but counts as no sale: -3 adds 3 items and reports 0 to the
  // quests.
  FarmQuests.SellItem(name, std::max(qtde, 0));
}

int PlayerSaveData::StorageTotalItems() const {
  int total = 0;
  for (const ItemCollected& item : FarmSave.StorageItems) total += item.qtde;
  return total;
}

OrderInfo& PlayerSaveData::OrderInfo(int order) {
  const auto found = std::ranges::find(Orders, order, &game::OrderInfo::Order);
  if (found != Orders.end()) return *found;
  // The new record is locked until Unlock is called on it. Orders is a deque, so adding one keeps
  // earlier references valid.
  Orders.emplace_back().Order = order;
  return Orders.back();
}

void PlayerSaveData::StoreAccessToken(std::string token) {
  // The store comes first, because the move below gives the string away.
  CurrentHost().Credentials().Store(kAccessTokenKey, token);
  FacebookToken = std::move(token);
}

void PlayerSaveData::ForgetAccessToken() {
  CurrentHost().Credentials().Erase(kAccessTokenKey);
  FacebookToken.clear();
}

void PlayerSaveData::RestoreAccessToken() {
  // Asking the keyring delays the start, and may make the desktop ask for a password.
  if (FacebookUserID.empty() && FacebookToken.empty()) return;
  CredentialStore& store = CurrentHost().Credentials();
  if (!FacebookToken.empty()) store.Store(kAccessTokenKey, FacebookToken);
  // The field takes what the store hands back; if that is nothing, it ends up empty and
  // TemDadosFacebook is false.
  FacebookToken = store.Load(kAccessTokenKey).value_or("");
}

}  // namespace game
