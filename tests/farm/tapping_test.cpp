#include <functional>
#include <optional>

#include "farm/farm_animal.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/farm_space.h"
#include "farm/laid_out_farm.h"
#include "platform/picking/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"

namespace game {
namespace {

using Tapping = LaidOutFarm;

// What a person sees in front at a point of the screen.
Object* ForemostAt(Vec2 point) {
  return Raycast(Farm::instance->FarmCamera->ScreenToRay(point), MaskOf({farm_layer::kWorld})).Object.Get();
}

FarmAnimal* AnimalAt(Vec2 point) {
  Object* front = ForemostAt(point);
  return front ? front->GetInParents<FarmAnimal>() : nullptr;
}

// The first animal that a finger slightly off the point would touch.
FarmAnimal* AnimalBeside(Vec2 point) {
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
    farm_hand::Deselect(session);
    const Vec2 middle = farm_hand::PointOf(hive);
    std::optional<Vec2> found;
    for (int step = 0; step < 61 * 61 && !found; ++step) {
      const Vec2 point = middle + Vec2(step % 61 - 30, step / 61 - 30) * 5.0f;
      if (!InterfaceAt(point) && test.Fits(point)) found = point;
    }
    ASSERT_TRUE(found) << test.Place;
    session.Tap(*found);
    session.Wait(0.5f);
    EXPECT_EQ(Grid().SelectedFarmItem, test.CowTakesIt ? Item("cow_pen") : hive) << test.Place;
    EXPECT_EQ(cows->SelectedAnimal.Get() != nullptr, test.CowTakesIt) << test.Place;
  }
}

}  // namespace
}  // namespace game
