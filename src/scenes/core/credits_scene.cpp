/*
 * Lays out the credits as one tall roll over a darkened countryside, and tells the Credits
 * component which object to scroll and how far. Positions run downwards from the logo, and the
 * length of the roll follows from the number of entries.
 */
#include "core/credits.h"
#include "core/return_escape_event.h"
#include "core/sorting.h"
#include "scenes/core/parts.h"
#include "scenes/kit/kit.h"

namespace game::scenes {
namespace {

constexpr struct {
  // RoleTerm is looked up as a caption's term, whereas Names is set as it stands.
  const char* RoleTerm;
  const char* Names;
} kRoll[] = {
    {"credits_made_by", "Quillmoss Games"},
    {"credits_starring", "Vessa & Sam"},
    {"credits_typefaces", "Comfortaa, Motoya L Maruberi, DejaVu"},
};

}  // namespace

void BuildCredits(Object* root) {
  Object* canvas = kit::ScreenCanvas(root, "Credits", sorting::kScenery);
  auto* credits = canvas->Add<Credits>();
  BuildCountryside(canvas);
  BuildWildlife(canvas);
  canvas->AddChild("Dusk")->Stretch()->Add<Image>(Rgb(0x1c1430, 0.62f));

  Object* roll = canvas->AddChild("Scroll");
  credits->Scroll = roll;
  credits->LogoGroup = kit::Picture(roll, "logo", {0, 150})->Owner();
  credits->LabelVersion = kit::Caption(roll, "", {0, -20}, {500, 40}, 26);
  // y is the top of the next entry. The three entries stand at -130, -280 and -430, which leaves y
  // at -580.
  float y = -130;
  for (const auto& [role, names] : kRoll) {
    kit::Caption(roll, role, {0, y}, {800, 40}, 26)->Color = kit::kGold;
    kit::Caption(roll, "", {0, y - 48}, {900, 54}, 38)->Set(names);
    y -= 150;
  }
  // Subtracting 5.5 centres the ten pictures: the first stands at -423, the last at 423.
  for (int customer = 1; customer <= 10; ++customer)
    kit::Picture(roll, fmt::format("customer_{}", customer), {(customer - 5.5f) * 94, y - 76}, {92, 92});
  kit::Caption(roll, "credits_customers", {0, y}, {800, 40}, 26)->Color = kit::kGold;
  kit::Picture(roll, "maker_logo", {0, y - 380}, {380, 300});
  kit::Caption(roll, "credits_thanks", {0, y - 620}, {900, 70}, 50);
  // With y at -580 this is 1140, which would bring the thanks line from -1200 up to -60. A further
  // entry adds 150.
  credits->MaxY = 560 - y;
  credits->CreditsTime = 20;

  canvas->Add<ReturnEscapeEvent>()->EscapeEvent.Add(credits, Credits::Completed);
}

}  // namespace game::scenes
