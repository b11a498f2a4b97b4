#pragma once

#include "core/prelude.h"
#include "platform/shop/adverts.h"

namespace game {

// Shows adverts as soon as the platform has them ready. It sits on the main object, so its waiting outlives scenes.
// At most one request waits for each placement.
class VideoAdsHelper : public Component {
 public:
  static constexpr std::string_view placementId = "video";
  static constexpr std::string_view placementIdRewarded = "rewardedVideo";
  static constexpr std::string_view bannerPlacement = "banner";

  Action RewardedAction;
  Action FailedRewardedAction;

  // The interstitial. None is shown once adverts have been removed.
  void ShowAd();
  // One of the actions runs at the video's end: the first if it was watched in full.
  void ShowRewardedAd(Action rewardedAction, Action failedRewardedAction = {});
  bool RewardedAdIsReady() const;
  void AdFinished(AdvertResult result);
  void ShowBanner();

  void OnCreate() override;

 private:
  Routine ShowAdWhenReady();
  Routine ShowRewardedAdWhenReady();
  Routine ShowBannerWhenReady();

  RoutineHandle interstitial_, rewarded_, banner_;
};

}  // namespace game
