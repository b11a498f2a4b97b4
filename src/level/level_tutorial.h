#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace game {

class ArrowHelp;
class Dialog;
class formHelp;

// Decides when a piece of in-level help is due, and shows each once in a saved game. It also unlocks the power-ups.
class LevelTutorial : public Component {
 public:
  Ref<Dialog> formHelpBonusPowerup;
  Ref<game::formHelp> formHelp;
  // The darkening, and the two rectangles that are its holes.
  Ref<CutOutMask> Darkening;
  Ref<Object> HelpMask, HelpMask2;
  Ref<game::ArrowHelp> ArrowHelp;
  // What the help points at in the interface.
  Ref<Object> OptionsButton;

  bool CanShowHelp = false;
  float PlayingTickCount = 0;
  float LastHelpTickCount = 0;
  // Counts down to the help about board power-ups, once one has appeared.
  float TemBonusPowerUp = -1;

  // Shows the first help that is due, or else unlocks a power-up that is.
  void CheckHelp();
  // False when the first tag has been shown before. Otherwise it is recorded and, if help is on, shown in the bubble.
  bool CheckNeedShowHelp(std::vector<std::string> tags, float x, float y, Action onComplete = {},
                         bool showYesNo = false);
  bool CheckUnlockedPowerups();

  // Areas are in the world.
  void ShowHelpMask(Box area);
  void ShowHelpMask2(Box area);
  void HideHelpMask();
  // Points at `tip` along `direction`, which is one of the four axes.
  void ShowArrowHelp(Vec2 tip, Vec2 direction);
  void HideArrowHelp();
  void RemoveAllFromFrontLayer();
  // Takes away every hole, arrow and lifted piece.
  void ClearHighlights();

  void OnEnable() override;
  void OnUpdate() override;

 private:
  static bool HasSeen(std::string_view tag);
  bool IsQuiet() const;
  bool Explain(const char* tag, Vec2 at, bool showYesNo = false);
  bool ShowFirstOrderHelp();
  bool ShowPieceHelp();
  bool ShowWaterHelp();
  void HighlightFirstSwap();
  void RaisePortals();

  std::vector<LifeRef<Object>> raisedCells_;
};

}  // namespace game
