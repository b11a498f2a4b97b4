/*
 * Builds the farmer from sprites on a billboard, with an Animator that has an idle loop and a
 * wave. Both clips set which of the two left arms is shown, so either can follow the other.
 */
#include "farm/char1_farm.h"
#include "platform/animation/animator.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/farm/farm_layout.h"
#include "scenes/farm/farm_scenes.h"
#include "scenes/farm/item_frame.h"

namespace game::scenes {

void BuildFarmer(Object* world) {
  // ReserveCells returns the object at the middle of the two by two cells, so the farmer stands
  // there and nothing else can be placed on the spot.
  Object* sam = Billboard(ReserveCells(world, "FarmerSpot", farm_layout::kFarmer, {2, 2}), "Farmer");
  sam->Add<SortingGroup>();
  AddTapBox(sam, {90, 190});
  Object* body = AddSprite(sam, "farmer_body")->Owner();
  Object* arm = AddSprite(body, "farmer_arm", {27, 110})->Owner();
  Object* otherArm = AddSprite(body, "farmer_arm", {-27, 110})->Owner()->SetScale({-1, 1, 1});
  Object* head = AddSprite(body, "farmer_head", {0, 116})->Owner();
  Object* smile = AddSprite(head, "farmer_head_smile")->Owner()->SetActive(false);
  Object* wavingArm = AddSprite(body, "farmer_arm_wave", {-29, 110})->Owner()->SetActive(false);

  // The smile shows from about 3.4 to 3.55 seconds of each loop; its keys lie 0.01 apart to make
  // the switch sharp. The two single-key Active tracks undo the arm swap that the wave makes.
  Clip idle(4);
  idle.Looping()
      .Track(body, Clip::ScaleY, {{0, 1}, {1, 1.015f}, {2, 1}, {3, 1.015f}, {4, 1}})
      .Track(head, Clip::Angle, {{0, -3}, {2, 3}, {4, -3}})
      .Track(arm, Clip::Angle, {{0, -3}, {2, 3}, {4, -3}})
      .Track(otherArm, Clip::Angle, {{0, 3}, {2, -3}, {4, 3}})
      .Track(smile, Clip::Active, {{3.4f, 0}, {3.41f, 1}, {3.55f, 1}, {3.56f, 0}})
      .Track(otherArm, Clip::Active, {{0, 1}})
      .Track(wavingArm, Clip::Active, {{0, 0}});
  // Three swings of half a second each. The head ends at -3, the angle at which the idle clip
  // starts, so the return does not jerk.
  Clip wave(1.5f);
  wave.Track(wavingArm, Clip::Angle,
             {{0, 16}, {0.25f, -16}, {0.5f, 16}, {0.75f, -16}, {1, 16}, {1.25f, -16}, {1.5f, 16}})
      .Track(head, Clip::Angle, {{0, 0}, {0.4f, -6}, {1.5f, -3}})
      .Track(smile, Clip::Active, {{0, 1}})
      .Track(otherArm, Clip::Active, {{0, 0}})
      .Track(wavingArm, Clip::Active, {{0, 1}});

  auto* animator = sam->Add<Animator>();
  animator->AddState("Idle", idle);
  animator->AddState("Wave", wave).Next = "Idle";
  animator->AddTransition("", "Wave", Animator::OnTrigger("Wave"));
  sam->Add<Char1Farm>()->Animator = animator;
}

}  // namespace game::scenes
