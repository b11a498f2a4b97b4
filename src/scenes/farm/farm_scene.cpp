/*
 * Assembles the "farm" scene and registers it together with the farm's templates. BuildFarmScene
 * adds the Farm controller first, and the builders after it store what they make in its fields,
 * where later builders find it. The cameras therefore come before the grid, and the grid before
 * the buildings. BuildBuildings hands back the bodies of four buildings, which BuildInterface
 * passes on to the story.
 */
#include "core/main.h"
#include "core/sorting.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_events.h"
#include "farm/farm_grid.h"
#include "level/level_ui.h"
#include "platform/animation/particles.h"
#include "platform/render/camera.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "progression/order_board.h"
#include "scenes/economy/economy_scenes.h"
#include "scenes/farm/farm_layout.h"
#include "scenes/farm/farm_scenes.h"
#include "scenes/farm/item_frame.h"
#include "scenes/farm/producer_scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_scenes.h"
#include "scenes/progression/progression_scenes.h"

namespace game::scenes {
namespace {

using namespace farm_layout;

// Two cameras on one rig look at one layer each, the front one as a child of the other, so they
// move together. The zoom is given both.
void BuildCameras(Farm* farm) {
  Object* rig = Billboard(farm->Owner(), "FarmCamera");
  farm->FarmCamera = rig->Add<Camera>();
  farm->FarmCamera->Depth = camera_depth::kFarm;
  farm->FarmCamera->CullingMask = MaskOf({farm_layer::kWorld});
  farm->FarmCamera->Background = Rgb(0x8cc64f);
  farm->FarmCameraFront = rig->AddChild("FarmCameraFront")->Add<Camera>();
  farm->FarmCameraFront->Depth = camera_depth::kFarmFront;
  farm->FarmCameraFront->CullingMask = MaskOf({farm_layer::kFront});
  // This camera is borrowed and read once, so Main::main must be set before the scene is built.
  farm->FarmUICamera = Main::main->InterfaceCamera;

  auto* zoom = rig->Add<CameraZoom>();
  zoom->CameraIso = farm->FarmCamera;
  zoom->CameraIso2 = farm->FarmCameraFront;
  zoom->distMin = 400;
  zoom->distMax = 1200;
  zoom->zoomSpeedModifier = 45;
  // The limits leave a margin inside the clearing's edge: 14 + 10 = 24 cells on both axes at the
  // near end, and 158 - 4 = 154 at the far end.
  zoom->Min = WorldAt(Vec2(kClearingNear + 10));
  zoom->Max = WorldAt(Vec2(kClearingFar - 4));
  farm->CameraZoom = zoom;
}

// Runs after BuildCameras, since it reads FarmCamera and completes CameraZoom.
void BuildGrid(Farm* farm) {
  Object* ground = farm->Owner()->AddChild("Grid")->SetPosition(kGridOrigin)->SetLayer(LayerNamed(farm_layer::kGrid));
  farm->RectGrid = ground->Add<RectGrid>(kFarmCellSize);
  // It reaches as far as the camera can see.
  ground->Add<Collider>(Vec3(40000, 0, 40000));

  auto* grid = ground->Add<FarmGrid>();
  grid->Cols = grid->Rows = kGridCells;
  // RectGrid takes the cell size as a float and FarmGrid as an int. They agree only while
  // kFarmCellSize is a whole number.
  grid->CellWidth = grid->CellHeight = static_cast<int>(kFarmCellSize);
  grid->RectGrid = farm->RectGrid;
  grid->FarmCamera = farm->FarmCamera;
  farm->FarmGrid = farm->CameraZoom->FarmGrid = grid;
}

void BuildHouse(Object* world) {
  const ItemFrame house = BuildFixedItem(world, "House", kHouse, {14, 14}, "farmhouse");
  house.Item->ClickEvent.Add(house.Body, [body = house.Body] {
    // A tap during the squash first finishes the running tween. Otherwise the new one would start
    // from a half squashed scale and come back to that. Two yoyo loops are one squash and one
    // return.
    tween::Complete(body);
    tween::Scale(body, {1.03f, 0.95f, 1}, 0.15f).SetLoops(2, Loop::Yoyo);
  });
  auto* smoke = house.Body->AddChild("Smoke", {-54, 380})->Add<ParticleSystem>("fx_puff");
  smoke->Looping = true;
  // At 1.4 puffs a second that live for 4 seconds, five or six are in the air at once.
  smoke->Rate = 1.4f;
  smoke->Lifetime = 4;
  smoke->Speed = {34, 44};
  smoke->Direction = {68, 84};
  smoke->Size = {30, 42};
  smoke->EndScale = 2.6f;
  smoke->Spin = {-20, 20};
  smoke->FadeIn = 0.1f;
  smoke->FadeOut = 0.7f;
  smoke->Color = WithAlpha(kWhite, 0.7f);
}

// Buildings made with a sprite get their tap box from BuildFixedItem. The barn, the board and the
// mill have none, so their pictures and tap boxes are added here by hand.
FarmLandmarks BuildBuildings(Farm* farm) {
  Object* world = farm->Owner();
  BuildHouse(world);

  const ItemFrame barn = BuildFixedItem(world, "Barn", kBarn, {14, 14}, "");
  BuildBarnPictures(barn.Body);
  AddTapBox(barn.Body, {340, 260});
  barn.Item->ClickEvent.Add(farm, &Farm::ShowFarmUpgrade);

  const ItemFrame well = BuildFixedItem(world, "WaterWell", kWell, {6, 6}, "well");
  farm->WaterWell = well.Body;
  farm->WellWater = AddSprite(well.Body, "well_water");
  well.Item->ClickEvent.Add(farm, [farm] { farm->MoreWater(farm->WaterWell); });

  const ItemFrame board = BuildFixedItem(world, "OrderBoard", kOrderBoard, {6, 6}, "");
  farm->OrderBoard = BuildOrderBoard(board.Body);
  AddTapBox(board.Body, {320, 290});
  board.Item->ClickEvent.Add(farm, &Farm::ShowOrders);

  const ItemFrame mill = BuildFixedItem(world, "Mill", kMill, {10, 10}, "");
  AddTapBox(mill.Body, {240, 400});
  BuildMill(farm, mill.Item->Owner(), mill.Body);
  // The values fill FarmLandmarks by position, and they are all object pointers, so the compiler
  // would not notice two that are swapped.
  return {board.Body, well.Body, mill.Body, barn.Body};
}

// Uses two canvases, so that dialogs sort apart from the HUD whatever order their parts are built
// in.
void BuildInterface(Farm* farm, const FarmLandmarks& landmarks) {
  Object* hud = kit::ScreenCanvas(farm->Owner(), "FarmCanvas", sorting::kHud);
  farm->FarmCanvas = hud;
  BuildFarmHud(farm, hud);
  BuildBarnIndicator(farm, hud);
  BuildStore(farm, hud);

  Object* dialogs = kit::ScreenCanvas(farm->Owner(), "FarmDialogs", sorting::kSceneDialogs);
  BuildItemDialogs(farm, dialogs);
  BuildStorageDialog(farm, dialogs);
  BuildUpgradeDialog(farm, dialogs);
  BuildFarmStory(farm, dialogs, landmarks);
}

void BuildFarmScene(Object* root) {
  // These go on while the farm is off.
  root->AddChild("FarmEvents")->Add<FarmEvents>();
  root->AddChild("FarmPool")->SetLayer(LayerNamed(farm_layer::kWorld))->Add<Pool>("Farm");

  Object* world = root->AddChild("Farm")->SetLayer(LayerNamed(farm_layer::kWorld));
  // BuildFixedItem reaches the grid through Farm::instance, so this component must be there, and
  // BuildGrid must have run, before BuildBuildings.
  auto* farm = world->Add<Farm>();
  BuildCameras(farm);
  BuildGrid(farm);
  BuildLandscape(world);
  BuildProps(world);
  BuildSky(world);
  BuildFarmer(world);
  BuildFarmTools(farm);
  const FarmLandmarks landmarks = BuildBuildings(farm);
  BuildInterface(farm, landmarks);

  // The level's background and screen hang from the scene's root and not from the farm's object,
  // so they can show while that is off. The background sorts 100 above the farm's dialogs.
  farm->LevelBackground = root->AddChild("LevelBackground")->SetLayer(LayerNamed("UIGlobal"));
  farm->LevelBackground->Add<SortingGroup>(sorting::kSceneDialogs + 100);
  farm->LevelInterface = BuildLevelScreen(root);
}

}  // namespace

void RegisterFarm() {
  RegisterScene("farm", BuildFarmScene);
  RegisterOrnaments();
  RegisterFarmEffects();
  RegisterPlants();
  RegisterPens();
  RegisterHive();
}

}  // namespace game::scenes
