/*
 * Tests the farm as a whole: what a save keeps, when the well leads to a level, and how the
 * farmer, the ground and the camera answer the pointer. Most tests lay out items with Enter, act
 * through the session as a player would, and compare the saved items as text, so a change in any
 * written field or in the order of the items shows up.
 */
#include <climits>

#include "board/board_save_load.h"
#include "core/form_dialog.h"
#include "farm/char1_farm.h"
#include "farm/laid_out_farm.h"
#include "level/level_ui.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "progression/farm_tutorial.h"

namespace game {
namespace {

using TheFarm = LaidOutFarm;

TEST_F(TheFarm, SurvivesALevelTheMenuAndARestartUnchanged) {
  FarmItemSave coop = Saved("chicken_coop", 70, 76);
  coop.QtdeAnimalsNotProducing = 2;
  coop.QtdeAnimalsProducing = 1;
  const std::deque items{Saved("tomato", 86, 92), Saved("bench", 84, 80, true), coop, Saved("tomato", 78, 92)};
  Enter(items);
  // Taken before anything happens, to show at the end that the rebuilt farm covers as many cells
  // as at first.
  const int occupied = OccupiedCells();

  // Low enough for the well to start a level; at 8 it only warns, as a later test shows.
  PlayerData().FarmSave.Water = 7;
  farm_hand::TapBuilding(session, "WaterWell");
  session.Await("the level", [] { return !Farm::instance->IsLive(); });
  // Saves while the level has taken the farm's place, when the items must still be written in
  // full.
  Farm::instance->Save();
  EXPECT_EQ(SavedItems(), Written(items));

  PlayerData().FarmSave.WaterToCollect = 1;
  Farm::instance->LevelInterface->BackToFarm();
  session.Wait(3);
  EXPECT_EQ(PlayerData().FarmSave.Water, 40);
  EXPECT_EQ(SavedItems(), Written(items));

  session.GoTo("mainmenu");
  EXPECT_EQ(SavedItems(), Written(items));
  // After the restart the farm has to come from what was stored, so this covers both the writing
  // and the reading.
  session.Restart();
  session.GoTo("farm");
  EXPECT_EQ(SavedItems(), Written(items));
  EXPECT_EQ(OccupiedCells(), occupied);
}

TEST_F(TheFarm, SkipsButKeepsWhatItCannotPlaceAndTamesWildValues) {
  // Six entries that cannot be placed, whether for their name or for their position, up to the
  // limits of int. Each must give one warning and stay in the save.
  const std::deque lost{Saved("dragon", 70, 70),           Saved("tomato", 174, 50),  Saved("tomato", 5, 1),
                        Saved("tomato", INT_MAX, INT_MIN), Saved("item_egg", 60, 60), Saved("cow", 60, 60)};
  FarmItemSave coop = Saved("chicken_coop", 70, 76), plot = Saved("tomato", 78, 92);
  coop.QtdeAnimalsNotProducing = -4;
  coop.QtdeAnimalsProducing = INT_MAX;
  plot.FarmItemStatus = static_cast<FarmItemStatus>(99);
  std::deque items = lost;
  items.insert(items.end(), {coop, plot});

  // Has to stand before Enter, since the warnings come while the farm is being built.
  const LogCapture log;
  Enter(items);
  EXPECT_EQ(log.Warnings().size(), lost.size());
  // The expected values after loading: -4 animals become 0, INT_MAX becomes 3, and status 99 falls
  // back to NeedWater, which Saved gives a new plot.
  coop.QtdeAnimalsNotProducing = 0;
  coop.QtdeAnimalsProducing = 3;
  // The placed items are written first and the lost ones after them, although the lost ones came
  // first in the list that was loaded.
  EXPECT_EQ(SavedItems(), Written({coop, Saved("tomato", 78, 92)}) + Written(lost));
}

TEST_F(TheFarm, TheWellStartsALevelOnlyWhenLowAndReadable) {
  Enter({});
  PlayerData().FarmSave.Water = 7;
  // The water is low enough, but this level cannot be loaded, so the farm has to stay.
  PlayerData().CurrentWaterLevel = 999;
  const LogCapture log;
  farm_hand::TapBuilding(session, "WaterWell");
  session.Wait(1);
  EXPECT_TRUE(Farm::instance->IsLive());

  // Now the level is readable and the water is one too many, so the tap brings up the warning
  // instead.
  PlayerData().FarmSave.Water = 8;
  PlayerData().CurrentWaterLevel = 1;
  farm_hand::TapBuilding(session, "WaterWell");
  session.Wait(1);
  EXPECT_TRUE(Farm::instance->IsLive());
  EXPECT_EQ(FarmTutorial::instance->formDialog->Tag, "waterwarning");
}

TEST_F(TheFarm, HandsOverOnceHoweverOftenItIsAsked) {
  Enter({});
  ASSERT_TRUE(BoardSaveLoad::Instance().Load(1, false, true));
  Farm::instance->PlayLevel(BoardSaveLoad::Instance());
  session.Wait(0.2f);
  // Asked again while the first handover is under way. A second level would show as a second child
  // of the background.
  Farm::instance->PlayLevel(BoardSaveLoad::Instance());
  EXPECT_EQ(Farm::instance->LevelBackground->Children().size(), 1u);
}

TEST_F(TheFarm, TheFarmerWavesWhenTapped) {
  Enter({});
  const auto* sam = FindComponent<Char1Farm>();
  // Aims 100 units above his origin in his own space, so that the tap lands on him and not on the
  // ground at his feet.
  session.Tap(farm_hand::PointOf(sam->Owner()->ToWorld({0, 100, 0})));
  session.Wait(0.1f);
  EXPECT_EQ(sam->Animator->CurrentState(), "Wave");
}

TEST_F(TheFarm, TheGroundFollowsADragWhichSelectsNothing) {
  Enter({Saved("tomato", 78, 92)});
  const FarmItem* plot = Item("tomato");
  // Once at the zoom that the farm starts with and once after the wheel has turned, since the
  // ground has to keep up with the pointer at both.
  for (const float notches : {0.0f, -5.0f}) {
    session.Wheel(notches);
    session.Wait(1);
    // Measured after the wheel has settled, because zooming shifts the plot's place on the screen.
    const Vec2 from = farm_hand::PointOf(plot), to = from + Vec2(230, -120);
    session.MoveTo(from);
    session.Press();
    session.Glide(to, 0.1f);
    session.Wait(0.3f);
    session.Release();
    session.Wait(1);
    // The plot was under the pointer when pressed, so it must end within 3 pixels of where the
    // pointer let go.
    EXPECT_LT(glm::distance(farm_hand::PointOf(plot), to), 3);
    EXPECT_FALSE(Grid().SelectedFarmItem);
  }
}

TEST_F(TheFarm, TheCameraKeepsWithinItsZoomsAndBounds) {
  Enter({});
  const CameraZoom* camera = Farm::instance->CameraZoom;
  session.MoveTo(ScreenSize() / 2.0f);
  // More notches than the range holds, first to one end and then from there to the other, so the
  // zoom must stop at exactly 0 and 1.
  for (const auto& [notches, zoom01] : {std::pair(12.0f, 0.0f), {-20.0f, 1.0f}}) {
    session.Wheel(notches);
    session.Wait(1);
    EXPECT_FLOAT_EQ(camera->Zoom01, zoom01);
  }
  // Eight drags the same way, each over 0.4 of the screen's height, push the camera on until its
  // bounds hold it at Max.
  for (int drag = 0; drag < 8; ++drag) session.Drag(ScreenSize() * Vec2(0.5f, 0.7f), ScreenSize() * Vec2(0.5f, 0.3f));
  EXPECT_EQ(camera->Owner()->Position(), camera->Max);
}

}  // namespace
}  // namespace game
