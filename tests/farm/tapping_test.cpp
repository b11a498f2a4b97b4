/*
 * Decides who receives a touch when several things compete for it. The first test asks the world
 * by raycast what is in front at a point, searches for points that fit a described situation, taps
 * them and checks the selection. The second presses shortly and long after a selection, to see
 * that a pan and a grab of the tool are told apart at both times.
 */
#include <functional>
#include <optional>

#include "economy/drag_collect.h"
#include "farm/farm_animal.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/farm_item_menu.h"
#include "farm/farm_space.h"
#include "farm/laid_out_farm.h"
#include "platform/picking/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"

namespace game {
namespace {

using Tapping = LaidOutFarm;

// What a person sees in front at a point of the screen.
Object* ForemostAt(Vec2 point) {
  return Raycast(Farm::instance->FarmCamera->ScreenToRay(point), MaskOf({farm_layer::kWorld})).Object.Get();
}

// The ray may hit a part of an animal, so the animal is looked for upwards from there. Null means
// bare ground or something else in front.
FarmAnimal* AnimalAt(Vec2 point) {
  Object* front = ForemostAt(point);
  return front ? front->GetInParents<FarmAnimal>() : nullptr;
}

// The first animal that a finger slightly off the point would touch.
FarmAnimal* AnimalBeside(Vec2 point) {
  // Tries 50 pixels left and right, then along the vertical axis, and never the point itself.
  // Callers check that separately.
  for (const Vec2 offset : {Vec2(-50, 0), Vec2(50, 0), Vec2(0, -50), Vec2(0, 50)}) {
    if (FarmAnimal* animal = AnimalAt(point + offset)) return animal;
  }
  return nullptr;
}

TEST_F(Tapping, ATapGoesToWhatIsInFrontAndOnlyThenToAnAnimalBesideIt) {
  FarmItemSave pen = Saved("cow_pen", 62, 76);
  pen.QtdeAnimalsNotProducing = 3;
  Enter({pen, Saved("bee_hive", 74, 82)});
  const FarmItem* hive = Item("bee_hive");
  const FarmItemAnimalPen* cows = Item("cow_pen")->Owner()->Get<FarmItemAnimalPen>();

  // Describes a situation instead of fixed coordinates, so the cases survive a change of layout or
  // camera as long as a fitting point exists near the hive.
  struct Case {
    const char* Place;
    std::function<bool(Vec2)> Fits;
    // Or else the hive.
    bool CowTakesIt;
  };
  const Case cases[] = {
      {"the hive in front, a cow beside",
       [hive](Vec2 point) {
         const Object* front = ForemostAt(point);
         return front && front->GetInParents<FarmItem>() == hive && AnimalBeside(point);
       },
       false},
      {"bare ground, a cow beside", [](Vec2 point) { return !ForemostAt(point) && AnimalBeside(point); }, true},
      {"a cow in front", [](Vec2 point) { return AnimalAt(point) != nullptr; }, true},
  };
  for (const Case& test : cases) {
    // Clears the previous case's selection, so its result cannot pass for this one's.
    farm_hand::Deselect(session);
    const Vec2 middle = farm_hand::PointOf(hive);
    std::optional<Vec2> found;
    // Walks a square of 61 by 61 points, 5 pixels apart, up to 150 pixels from the hive's middle
    // on each axis. Step 0 is the corner at -150, -150, and step 1860 is the middle itself.
    for (int step = 0; step < 61 * 61 && !found; ++step) {
      const Vec2 point = middle + Vec2(step % 61 - 30, step / 61 - 30) * 5.0f;
      // Points under the interface are skipped, since a tap there would not reach the farm.
      if (!InterfaceAt(point) && test.Fits(point)) found = point;
    }
    ASSERT_TRUE(found) << test.Place;
    session.Tap(*found);
    session.Wait(0.5f);
    // Touching a cow selects its pen as the item, and the cow itself is recorded separately in the
    // pen.
    EXPECT_EQ(Grid().SelectedFarmItem, test.CowTakesIt ? Item("cow_pen") : hive) << test.Place;
    EXPECT_EQ(cows->SelectedAnimal.Get() != nullptr, test.CowTakesIt) << test.Place;
  }
}

// However soon after the selection the press comes, a selected item keeps its tool beside it and its menu and name
// with it: a pan that begins on the item ends the selection, and a press on the tool takes the tool.
TEST(EarlyPresses, APanFromTheSelectedItemEndsItsSelectionAndAPressOnItsToolTakesTheTool) {
  Session session({.Size = {1024, 768}});
  FarmItemSave corn = LaidOutFarm::Saved("corn", 118, 22);
  corn.FarmItemStatus = FarmItemStatus::Ready;
  LaidOutFarm::Enter(session, {corn});
  FarmItem* item = farm_hand::ItemsNamed("corn").at(0);
  const Farm& farm = *Farm::instance;
  const Object* rig = farm.CameraZoom->Owner();
  // The short wait presses soon after the selection, and the long one gives the menu and tool a
  // full second.
  for (const float after : {0.15f, 1.0f}) {
    farm_hand::Deselect(session);
    farm_hand::BringIntoView(session, item->CenterPosition());
    const Vec2 spot = farm_hand::VisiblePointOf(item);
    session.Tap(spot);
    session.Wait(after);
    ASSERT_TRUE(farm.DragCollect->IsShown()) << after;
    session.Drag(spot, spot + Vec2(250, 0));
    // The drag is 250 pixels, and the check asks for more than 200 to leave room for a pan that
    // falls slightly short.
    EXPECT_GT(farm_hand::PointOf(item).x, spot.x + 200) << after << " s: the farm pans";
    EXPECT_EQ(farm.FarmGrid->SelectedFarmItem, nullptr) << after;
    EXPECT_FALSE(farm.DragCollect->IsShown()) << after;
    EXPECT_FALSE(item->Menu->Owner()->ActiveSelf()) << after;
    EXPECT_FALSE(item->FarmItemMenu->ProductInfo->Owner()->ActiveSelf()) << after;

    farm_hand::Deselect(session);
    farm_hand::BringIntoView(session, item->CenterPosition());
    session.Tap(farm_hand::VisiblePointOf(item));
    session.Wait(after);
    // Taken after the item was brought into view and tapped, so any later change can only come
    // from dragging the tool.
    const Vec3 still = rig->Position();
    session.MoveTo(session.PointOf(farm.DragCollect->ItemToDrag->Owner()));
    session.Press();
    session.Glide(farm_hand::VisiblePointOf(item));
    // While the tool is held it is registered as what blocks the camera's drag. Without that the
    // same gesture would pan the farm under the tool.
    EXPECT_EQ(farm.BlockDragCamera.Get(), farm.DragCollect.Get()) << after;
    EXPECT_EQ(rig->Position(), still) << after;
    session.Release();
    EXPECT_EQ(item->FarmItemStatus, FarmItemStatus::Collecting) << after << " s: the sickle has harvested";
    // Put back for the next round.
    session.Wait(3);
    item->FarmItemStatus = FarmItemStatus::Ready;
  }
  EXPECT_EQ(session.Errors(), 0);
}

}  // namespace
}  // namespace game
