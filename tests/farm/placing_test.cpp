/*
 * Plays out what a player does to items on the farm's grid and checks where they end up and what
 * is charged. A test enters a farm built from saved records, picks an item and a menu button, puts
 * the item down, then compares occupied cells, gold and the saved text with values taken
 * beforehand. Moving, flipping and buying share one pattern: the item is lifted first, and cells,
 * save and balance settle only when it is put down. A refused placement must therefore leave all
 * three as they were.
 */
#include "farm/laid_out_farm.h"
#include "farm/scenery/iso_position.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"

namespace game {
namespace {

using Placing = LaidOutFarm;
using std::pair;

TEST(Footprint, BeginsARowShortAndSwapsItsSidesWhenFlipped) {
  // Lists first column, last column, first row and last row, with the last ones inclusive: 2
  // columns from column 10 give 10 and 11.
  const auto corners = [](Footprint f) { return std::array{f.Col, f.Col + f.Cols - 1, f.Row, f.Row + f.Rows - 1}; };
  const Vector3Int at({10.5f, 0, 19.5f});
  EXPECT_EQ(corners(Footprint::At(at, {2, 3})), (std::array{10, 11, 19, 21}));
  // Flipping turns 2 by 3 into 3 by 2, and the offset moves the start from column 10, row 19 to
  // column 11, row 18. That gives columns 11 to 13 and rows 18 to 19.
  EXPECT_EQ(corners(Footprint::At(at, {2, 3}, true, {1, 0, -1})), (std::array{11, 13, 18, 19}));
}

TEST_F(Placing, AClickSelectsAndGroundOrAnotherItemTakesTheSelectionAway) {
  Enter({Saved("tomato", 78, 92), Saved("tomato", 86, 92), Saved("light_post", 72, 80)});
  for (FarmItem* item : {Item("tomato", 0), Item("tomato", 1), Item("light_post")}) {
    session.Tap(farm_hand::PointOf(item));
    EXPECT_EQ(Grid().SelectedFarmItem, item);
    EXPECT_TRUE(item->Menu->IsLive());
  }
  // The light post was tapped last, so the second plot must have lost its menu without an explicit
  // deselection.
  EXPECT_FALSE(Item("tomato", 1)->Menu->IsLive());
  farm_hand::Deselect(session);
  EXPECT_EQ(Item("light_post")->Status(), FarmStatus::OnBoard);

  // The top of an upright thing counts, far above its footprint.
  session.Tap(farm_hand::PointOf(Item("light_post")->CenterPosition() + Vec3(0, 220, 0)));
  EXPECT_TRUE(Item("light_post")->IsSelected());
}

TEST_F(Placing, AMovedItemTakesItsCellsAlongAndGoesBackFromWhereItDoesNotFit) {
  Enter({Saved("tomato", 78, 92), Saved("tomato", 86, 92)});
  // The total is compared after each move: a cell left behind or claimed twice would change it
  // even where the plot's own position looks right.
  const int occupied = OccupiedCells();
  FarmItem* plot = Item("tomato");
  Choose(plot, "btMove");
  PutDown(76, 78);
  EXPECT_EQ(PlaceOf(plot), pair(76, 78));
  EXPECT_FALSE(Grid().GetCell(78, 92)->Occupied);
  EXPECT_EQ(OccupiedCells(), occupied);

  // The other plot, the lane, the barn and the pond.
  for (const auto& [col, row] : {pair(80, 92), {70, 98}, {80, 110}, {56, 88}}) {
    // Each round lifts the plot from 76, 78 again, because a refused drop sends it back there and
    // not to its first place at 78, 92.
    Choose(plot, "btMove");
    PutDown(col, row);
    EXPECT_EQ(PlaceOf(plot), pair(76, 78)) << col << ", " << row;
    EXPECT_EQ(OccupiedCells(), occupied);
    EXPECT_FALSE(Dialogs::IsThereAnyVisible());
  }
  EXPECT_EQ(PlayerData().Gold, kGold);
}

TEST_F(Placing, AnItemIsDrawnAboveAllFromItsLiftUntilItsBounceEnds) {
  Enter({Saved("tomato", 78, 92)});
  FarmItem* plot = Item("tomato");
  const Object* pictures = plot->Owner()->GetInChildren<IsoPosition>()->Owner();
  const SortingGroup& group = *pictures->Get<SortingGroup>();
  // Read before the lift, while the plot rests. The order is the negated, rounded local height of
  // the pictures, so a height of 12.4 would give -12.
  const int resting = -RoundToInt(pictures->LocalPosition().y);
  const auto expectLifted = [&](bool lifted) {
    EXPECT_EQ(group.SortingOrder, lifted ? farm_order::kLifted : resting);
    EXPECT_EQ(plot->Field->OnGround, !lifted);
  };
  expectLifted(false);
  Choose(plot, "btMove");
  expectLifted(true);
  session.Tap(farm_hand::PointToPlace(Vec3(76, 0, 78), Vec2(2, 2)));
  // At 0.2 s the item already counts as placed while its bounce still runs, so status and drawing
  // order must not be taken as the same signal.
  session.Wait(0.2f);
  EXPECT_EQ(plot->Status(), FarmStatus::OnBoard);
  expectLifted(true);
  session.Wait(0.5f);
  expectLifted(false);
}

TEST_F(Placing, AFlipThatDoesNotFitIsUndoneAndLeavesItsNeighbourAlone) {
  Enter({Saved("hedge", 78, 84), Saved("hedge", 78, 85)});
  const int occupied = OccupiedCells();
  const std::string before = SavedItems();
  FarmItem* hedge = Item("hedge");
  Choose(hedge, "btFlip");
  ASSERT_TRUE(hedge->Flipped);
  // The lifted hedge gives up its four cells at once, while its saved record stays unchanged until
  // it is put down.
  EXPECT_EQ(OccupiedCells(), occupied - 4);
  EXPECT_EQ(SavedItems(), before) << "a lifted item is saved as it stood";
  // Flipped in place, the hedge would reach into row 85, where its neighbour stands. The flip is
  // therefore undone together with the placement.
  PutDown(70, 80);
  EXPECT_EQ(SavedItems(), before) << "a tap drops a flipped item in place, where it does not fit";
  EXPECT_FALSE(hedge->Flipped);
  EXPECT_EQ(OccupiedCells(), occupied);

  Choose(hedge, "btFlip");
  // Dragging, unlike a tap elsewhere, carries the flipped hedge along. It now needs one column and
  // four rows, hence the size of 1 by 4.
  session.Drag(farm_hand::PointOf(hedge), farm_hand::PointToPlace({70, 0, 80}, {1, 4}));
  EXPECT_EQ(SavedItems(), Written({Saved("hedge", 70, 80, true), Saved("hedge", 78, 85)}));
  session.Restart();
  session.GoTo("farm");
  EXPECT_TRUE(Item("hedge")->Field->FlipX);
  // Row 82 is covered only if the flipped shape survived the restart; an unflipped hedge at row 80
  // would not reach it.
  EXPECT_TRUE(Grid().GetCell(70, 82)->Occupied);
  EXPECT_EQ(OccupiedCells(), occupied);
}

TEST_F(Placing, AnotherIsPaidAndSavedOnlyOnceItStands) {
  Enter({Saved("bench", 78, 90)});
  const std::string before = SavedItems();
  Choose(Item("bench"), "btBuyAnother");
  EXPECT_EQ(SavedItems(), before);
  // One row from the first bench the copy does not fit, so it vanishes and nothing is charged.
  PutDown(78, 91);
  EXPECT_EQ(farm_hand::ItemsNamed("bench").size(), 1u);
  EXPECT_EQ(PlayerData().Gold, kGold);

  Choose(Item("bench"), "btBuyAnother");
  PutDown(86, 84);
  EXPECT_EQ(SavedItems(), Written({Saved("bench", 78, 90), Saved("bench", 86, 84)}));
  EXPECT_EQ(PlayerData().Gold, kGold - Item("bench")->StoreItem->Price);
  EXPECT_FALSE(Farm::instance->MovingItem);
}

TEST_F(Placing, AnotherIsNotBoughtWithCoinsThatWereSpentMeanwhile) {
  Enter({Saved("bench", 78, 90)});
  Choose(Item("bench"), "btBuyAnother");
  // The gold drops after the purchase was begun, so the price has to be checked again at the
  // moment of placing.
  PlayerData().Gold = 1;
  PutDown(86, 84);
  EXPECT_EQ(SavedItems(), Written({Saved("bench", 78, 90)}));
  EXPECT_EQ(PlayerData().Gold, 1);
}

TEST_F(Placing, RemovingRefundsAFifthButTheLastPlotOfAKindStays) {
  Enter({Saved("corn", 78, 92), Saved("corn", 86, 92)});
  const int occupied = OccupiedCells();
  const int price = Item("corn")->StoreItem->Price;
  Choose(Item("corn"), "btRemove");
  session.Tap("FarmDeleteItem/btYes");
  session.Wait(1);
  EXPECT_EQ(SavedItems(), Written({Saved("corn", 86, 92)}));
  // Adding 2 before the whole-number division rounds a fifth to the nearest coin: a price of 12
  // refunds 2, and 13 refunds 3.
  EXPECT_EQ(PlayerData().Gold, kGold + (price + 2) / 5);
  EXPECT_EQ(OccupiedCells(), occupied - 64);

  // Only one corn plot is left, so the button must not even open the question.
  Choose(Item("corn"), "btRemove");
  EXPECT_FALSE(Dialogs::IsThereAnyVisible());
}

TEST_F(Placing, APenWithAnAnimalCannotBeRemoved) {
  FarmItemSave coop = Saved("chicken_coop", 76, 84);
  coop.QtdeAnimalsNotProducing = 1;
  // The second, empty coop keeps the first from being the last of its kind, so the animal alone is
  // the reason for the refusal.
  Enter({coop, Saved("chicken_coop", 76, 60)});
  session.Tap(farm_hand::PointOf(Item("chicken_coop")->CenterPosition() + Vec3(150, 0, 20)));
  session.Wait(1.2f);
  session.Tap("btRemove");
  session.Settle();
  EXPECT_TRUE(session.Find("FarmDeleteItem/btOk"));
  EXPECT_FALSE(session.Find("FarmDeleteItem/btYes"));
}

TEST_F(Placing, ASpeedUpCostsADiamondOnlyWhileThePlantGrows) {
  FarmItemSave growing = Saved("corn", 78, 92);
  growing.FarmItemStatus = FarmItemStatus::Watering;
  for (const bool inTime : {true, false}) {
    Enter({growing});
    PlayerData().Diamonds = 2;
    FarmItem* corn = Item("corn");
    Choose(corn, "btSpeedUp");
    // In the second round the plant ripens while the offer is already open. Confirming then must
    // cost nothing, so the 2 diamonds remain.
    if (!inTime)
      session.Await(
          "ripe corn", [corn] { return corn->FarmItemStatus == FarmItemStatus::Ready; }, 600);
    session.Tap("FarmSpeedUp/btConfirm");
    session.Wait(1.5f);
    EXPECT_EQ(corn->FarmItemStatus, FarmItemStatus::Ready);
    EXPECT_EQ(PlayerData().Diamonds, inTime ? 1 : 2);
  }
}

}  // namespace
}  // namespace game
