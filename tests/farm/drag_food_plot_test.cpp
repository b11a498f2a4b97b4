/*
 * Tests the plot that is watered through the food tool, on a farm whose tomato is rebuilt from a
 * template made here. SetUp registers the template, points the catalogue's tomato at it and only
 * then enters the farm, so that the item is built with FarmItemDragFood. The test then plays the
 * arrivals of the tool by direct calls and follows the water, the bucket and the tool.
 */
#include <gtest/gtest.h>

#include "economy/drag_food.h"
#include "farm/farm_item_drag_food.h"
#include "farm/laid_out_farm.h"
#include "platform/animation/timeline.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "scenes/farm/producer_scenes.h"

namespace game {
namespace {

// No entry of the catalogue is a plant that offers the food tool, so the tomato is made one here.
void BuildDragFoodPlot(Object* root, const StoreItem& entry) {
  const scenes::ItemFrame frame = scenes::BuildItemFrame(root, entry, "plot_crop_dry", 230);
  auto* plant = root->Add<FarmItemDragFood>();
  const scenes::ProgressPanel panel = scenes::BuildProgressPanel(frame, {0, 160});
  plant->UIProgress = panel.Root;
  plant->UIProgessBar = panel.Bar;
  plant->labelTitle = panel.Title;
  plant->labelProgress = panel.Time;
  FarmItem& item = *frame.Item;
  item.Plants = frame.Body->AddChild("Plants");
  // The loop runs over the addresses of the three fields, so that each assignment lands in the
  // item itself.
  for (Ref<SpriteRenderer>* stage : {&item.Plant, &item.Plant2, &item.Plant3})
    *stage = item.Plants->AddChild("Stage")->Add<SpriteRenderer>();
  item.SignSprite = scenes::AddSprite(frame.Body, "plot_sign");
  Object* bucket = scenes::AddSprite(frame.Body, "bucket_pouring")->Owner()->SetActive(false);
  // The bucket starts out inactive. Its clip lasts one second and fades it from opaque to clear.
  plant->Bucket = bucket->Add<Timeline>(Clip(1).Track(bucket, Clip::Alpha, {{0, 1}, {1, 0}}));
}

class DragFoodPlot : public LaidOutFarm {
 protected:
  void SetUp() override {
    // The main menu has to be loaded first, as the catalogue is reached through Main::main.
    session.GoTo("mainmenu");
    RegisterItemTemplate("DragFoodPlot", BuildDragFoodPlot);
    for (StoreItem& entry : Main::main->StoreItems->ListStoreItem) {
      if (entry.Name == "tomato") entry.Prefab = "DragFoodPlot";
    }
    Enter({Saved("tomato", 78, 92)});
    plant = Item("tomato")->Owner()->Get<FarmItemDragFood>();
    // Fails here if the tomato was still built from its usual template, before the test uses the
    // pointer.
    ASSERT_NE(plant, nullptr);
  }

  FarmItemDragFood* plant = nullptr;
};

TEST_F(DragFoodPlot, ADryPlotOffersTheFoodToolAndTakesItsWaterOnce) {
  plant->ShowSelectedUI();
  EXPECT_TRUE(Farm::instance->DragFood->IsShown());
  EXPECT_EQ(Grid().SelectedFarmItem.Get(), plant->FarmItem.Get());

  const int need = plant->FarmItem->StoreItem->Water;
  // A reference to the live save, so the checks below see what each arrival takes.
  int& water = PlayerData().FarmSave.Water;
  // One short of the need, the closest amount that must still be refused without taking anything.
  water = need - 1;
  plant->ExecuteArrivedOnItem(plant->FarmItem->CenterPosition());
  session.Wait(1);
  EXPECT_EQ(water, need - 1) << "there was not enough water";
  EXPECT_FALSE(plant->UsingWater);

  // Enough for two waterings, so only the plot's own state can stop the second one. With a need of
  // 2, the store falls from 4 to 2, and a second payment would leave 0.
  water = 2 * need;
  for (int arrivals = 0; arrivals < 2; ++arrivals) plant->ExecuteArrivedOnItem(plant->FarmItem->CenterPosition());
  EXPECT_EQ(water, need);
  EXPECT_TRUE(plant->UsingWater);
  // Long enough for the bucket to appear, yet well within its clip of one second.
  session.Wait(0.4f);
  EXPECT_TRUE(plant->Bucket->Owner()->ActiveSelf());
  EXPECT_TRUE(plant->Bucket->IsPlaying());

  // Puts the tool away first, so that the last check shows whether selecting the plot brings it
  // back.
  plant->DisableItemsStartDrag();
  EXPECT_FALSE(Farm::instance->DragFood->IsShown());
  plant->ShowSelectedUI();
  EXPECT_FALSE(Farm::instance->DragFood->IsShown()) << "a watered plot offers no tool";
}

}  // namespace
}  // namespace game
