#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "services/cross_games.h"

namespace game {

class crosspromotion_avatar;

// The strip of the maker's games, with the banner and the button of the selected one.
class crosspromotion_games : public Component {
 public:
  inline static Ref<crosspromotion_games> instance;

  Ref<Image> Banner;
  Ref<Text> BannerTitle;
  // One of the three shows once a game is selected, unless the game has no link.
  Ref<Object> btMoreInfo, btPlayFree, btPlayNow;
  // The last one made comes first.
  std::vector<Ref<crosspromotion_avatar>> Avatars;
  cross_games Games;
  // The content of a scroll view.
  Ref<Object> GamesArea;
  // The list is the built-in one, and that is reached by an address instead of a path.
  bool CrossFromGameNotInternet = false;
  bool IsRunningOnMobile = false;
  // Where the list and its pictures are.
  std::string Folder;
  Ref<crosspromotion_avatar> CurrentAvatar;
  int CurrentAvatarPos = -1;

  void ShowAvatarsBanner();
  void FadeInBanner();
  // The selected game is this one.
  bool SameName() const;
  // These step down and up through Avatars, and wrap around.
  void Left();
  void Right();
  void PlayItFree();
  // Leaves for the main menu, for want of anything to show.
  static void GiveUp();

  void OnCreate() override { instance = this; }
  void OnStart() override;

 private:
  void UseBuiltInList();
  Routine LoadGames(std::string gamesList);
  void CreateGameListAvatars();
};

}  // namespace game
