/*
 * Waits for adverts on three placements and shows them once the service is ready. Each request
 * starts a routine that polls its placement, and the routine's handle turns further requests away
 * while it runs. A rewarded request also stores two actions, one of which AdFinished picks by the
 * result.
 */
#include "economy/video_ads_helper.h"

#include <utility>

#include "core/main.h"

namespace game {
namespace {

Adverts& Service() { return CurrentHost().AdvertService(); }

const char* NameOf(AdvertResult result) {
  return result == AdvertResult::Finished ? "Finished" : result == AdvertResult::Skipped ? "Skipped" : "Failed";
}

}  // namespace

void VideoAdsHelper::OnCreate() {
  const GameConfig& config = Main::main->Config;
  Service().Initialize(CurrentPlatform() == PlatformKind::IPhone ? config.AdvertGameIDiOS : config.AdvertGameID, false);
}

void VideoAdsHelper::ShowAd() {
  if (!interstitial_.IsRunning()) interstitial_ = StartRoutine(ShowAdWhenReady());
}

Routine VideoAdsHelper::ShowAdWhenReady() {
  while (!Service().IsReady(placementId)) co_await Seconds(0.25f);
  // NoAds is read after the wait, so removing adverts in the meantime still stops this one.
  if (!Main::main->SaveData.NoAds && Service().IsVideo(placementId)) Service().ShowVideo(placementId, {});
}

bool VideoAdsHelper::RewardedAdIsReady() const { return Service().IsReady(placementIdRewarded); }

void VideoAdsHelper::ShowRewardedAd(Action rewardedAction, Action failedRewardedAction) {
  // The actions are stored even if a request is already waiting, so the latest caller's replace
  // the earlier ones.
  RewardedAction = std::move(rewardedAction);
  FailedRewardedAction = std::move(failedRewardedAction);
  if (!rewarded_.IsRunning()) rewarded_ = StartRoutine(ShowRewardedAdWhenReady());
}

Routine VideoAdsHelper::ShowRewardedAdWhenReady() {
  while (!RewardedAdIsReady()) co_await NextFrame();
  if (!Service().IsVideo(placementIdRewarded)) co_return;
  Service().ShowVideo(placementIdRewarded, [self = Ref<VideoAdsHelper>(this)](AdvertResult result) {
    if (self) self->AdFinished(result);
  });
}

void VideoAdsHelper::AdFinished(AdvertResult result) {
  LogInfo("<color=green>Rewarded Ad Finished : </color> {0}", NameOf(result));
  // Both actions are taken out before either runs, so one that asks for another advert does not
  // have its new actions wiped. A skipped video counts as failed.
  const Action rewarded = std::exchange(RewardedAction, {});
  const Action failed = std::exchange(FailedRewardedAction, {});
  (result == AdvertResult::Finished ? rewarded : failed)();
}

void VideoAdsHelper::ShowBanner() {
  if (!banner_.IsRunning()) banner_ = StartRoutine(ShowBannerWhenReady());
}

Routine VideoAdsHelper::ShowBannerWhenReady() {
  while (!Service().IsReady(bannerPlacement)) co_await Seconds(0.5f);
  Service().ShowBanner(bannerPlacement);
}

}  // namespace game
