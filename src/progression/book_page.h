#pragma once

#include "core/prelude.h"

namespace game {

struct FarmQuest;

// A double page of the book, with a quest on each side. A side stays blank until it is given one.
class BookPage : public Component {
 public:
  struct Side {
    Ref<Object> Root;
    Ref<Text> labelDay;
    Ref<Text> labelPage;
    // Holds the task rows.
    Ref<Object> Tasks;
    // Holds the two labels and the claim button.
    Ref<Object> Reward;
    Ref<Text> labelRewardStar;
    Ref<Text> labelRewardDiamond;
    Ref<Object> BtClaim;
    // Takes the reward's place once that is claimed.
    Ref<Object> Stamp;
    // Its place in the player's list of quests, from 1; 0 for a blank side.
    int Page = 0;

    // Null for a blank side.
    FarmQuest* Quest() const;
  };
  Side Left;
  Side Right;
  // Adorns the right side while that is blank.
  Ref<Object> Vignette;

  void SetLeftPage(int page, const FarmQuest& quest) { Fill(Left, page, quest); }
  void SetRightPage(int page, const FarmQuest& quest);
  void ClaimLeft() { Claim(Left); }
  void ClaimRight() { Claim(Right); }
  bool HasOpenQuest() const;

 private:
  static void Fill(Side& side, int page, const FarmQuest& quest);
  static void Claim(const Side& side);
};

}  // namespace game
