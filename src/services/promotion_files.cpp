/*
 * Keeps a local copy of the games list and its pictures, with a stored mark that tells whether the
 * copy may be used. Download fetches and checks the list, writes it, then gets the missing
 * pictures one by one, and sets the mark at the end.
 */
#include "services/promotion_files.h"

#include "platform/net/fetch.h"
#include "platform/render/bitmap.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "platform/storage/preferences.h"
#include "services/cross_games.h"
#include "services/links.h"

namespace game::promotion {
namespace {

constexpr char kCompleteKey[] = "CrossUpdated";

// A picture is never downloaded twice, so only a sound one may be kept.
Routine DownloadPicture(std::string server, std::string name) {
  // The name comes from the downloaded list and becomes part of a path on the disk, so it is
  // checked before anything else.
  if (!IsPlainFileName(name)) co_return LogWarning("Error Downloading Image - its name is no plain file name");
  const std::string file = PictureIn(CacheFolder(), name);
  // Only the name is compared, so a changed picture has to come under a new name to be fetched.
  if (FileExists(file)) co_return;

  const HttpRequest request = PictureRequest(fmt::format("{}{}/{}.png", server, kPictures, UrlEscape(name)));
  LogInfo("Downloading - {}", request.Url);
  HttpResponse picture;
  co_await Fetch(request, &picture);
  if (!picture.Succeeded()) co_return LogWarning("Error Downloading Image {}", picture.Error);
  // The decoded bitmap is dropped, since decoding serves only as a test; the bytes are stored as
  // they came.
  if (!DecodeBitmap(picture.Body)) co_return LogWarning("Error Downloading Image {}: it is no picture", name);
  if (const Error error = WriteFile(file, picture.Body)) LogError("Error updating CrossPromotion - {}", *error);
}

}  // namespace

bool IsCacheComplete() { return Prefs().GetInt(kCompleteKey) == 1; }

void SetCacheComplete(bool complete) { Prefs().SetInt(kCompleteKey, complete ? 1 : 0); }

Routine Download(std::string server) {
  const HttpRequest request = ListRequest(server + kList);
  HttpResponse list;
  co_await Fetch(request, &list);
  // Up to here the mark is untouched, so without a connection an earlier complete cache stays in
  // use.
  if (!list.Succeeded()) co_return LogWarning("Error Uploading CrossPromotion : {}", list.Error);
  if (list.Body.empty())
    co_return LogWarning("<color=red>Error Uploading CrossPromotion : Empty File Returned from List of Games</color>");

  // The mark falls before the list is overwritten, so a download that breaks off cannot leave a
  // half-changed cache in use.
  SetCacheComplete(false);
  LogInfo("Load Data from Games.txt -{}", list.Body);
  cross_games games;
  Error error = FromJson(list.Body, games);
  // The list is parsed first, so one that cannot be read does not replace the stored file.
  if (!error) error = WriteFile(ListIn(CacheFolder()), list.Body);
  if (error) co_return LogWarning("Error updating CrossPromotion - {}", *error);

  for (const cross_game& game : games.Games) {
    co_await DownloadPicture(server, game.AvatarImageName);
    co_await DownloadPicture(server, game.BannerImageName);
  }
  // A picture that failed was only logged, so it does not hold the mark back.
  SetCacheComplete(true);
  LogInfo("CrossPromotion - Update Completed");
}

}  // namespace game::promotion
