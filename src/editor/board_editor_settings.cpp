/*
 * Backs the settings controls of the board editor. The button handlers write straight into the
 * BoardInfo of the edited board, and OnFixedUpdate copies its fields back into labels and toggles,
 * so handlers for those fields need no refresh of their own. The list of available tokens is not
 * read there, so the methods that change it end in ShowTokenCount.
 */
#include <algorithm>
#include <charconv>
#include <optional>

#include "board/board.h"
#include "core/game_utils.h"
#include "editor/board_editor.h"
#include "editor/editor_level_item.h"
#include "editor/editor_level_items.h"
#include "editor/quantity_step.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"

namespace game {
namespace {

constexpr int kBackgrounds = 10;
constexpr int kFirstWaterRow = 2, kLastWaterRow = kBoardRows - 2;
constexpr std::size_t kShuffledColours = 5;

// Accepts the text only if the number uses all of it: "12" gives 12, while "12a", an empty text or
// a number too large for an int gives nothing.
std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

void BoardEditor::OnFixedUpdate() {
  const BoardInfo& info = Info();
  const bool timed = info.BoardMode == BoardMode::Timed;
  // The toggles follow the data here. With notification on, a listener that writes the setting
  // would run on a mere refresh.
  WaterSourceToggle->SetOn(info.WaterSource, /*notify=*/false);
  Timed->SetOn(timed, /*notify=*/false);
  MovesLimited->SetOn(!timed, /*notify=*/false);
  TimedPanel->SetActive(timed);
  MovesLimitedPanel->SetActive(!timed);
  labelLevelCasualExpert->Set(info.Water ? "WATER" : "NORMAL");
  labelLevelCasualExpert->Color = info.Water ? Rgb(0x00ffff) : kWhite;
  labelBackground->Set(std::to_string(info.Background));
  labelMaxLevelItems->Set(std::to_string(info.MaxLevelItems));
  labelMovimentsLimitValue->Set(std::to_string(info.MovementsLimit));
  labelTimeLimitValue->Set(std::to_string(info.TimeLimit));
  labelWaterSourceRow->Set(std::to_string(info.WaterSourceRow));

  // Must run before the labels below, which read the totals that it renews.
  CountTotals();
  labelLevelItems->Set(fmt::format("Animals Item ({})", info.TotalLevelItems));
  labelSize->Set(fmt::format("{} Tiles", info.totalTiles));
  for (const auto& [label, total] : Totals) label->Set(std::to_string(info.*total));
}

void BoardEditor::CountTotals() const {
  // Counting only ever widens the bounds, and here the board can shrink.
  Info().FirstCol = Info().FirstRow = Info().LastCol = Info().LastRow = -1;
  Board->CalculateTotals();
  for (EditorLevelItem* row : EditorLevelItems::instance->LevelItems) {
    row->Count();
    Info().TotalLevelItems += row->Item().QtdeTotal();
  }
}

void BoardEditor::NextBackground() {
  // Steps through 1 to kBackgrounds and wraps, so 10 is followed by 1.
  Info().Background = Info().Background >= kBackgrounds ? 1 : Info().Background + 1;
  Board->LoadBackground();
}

void BoardEditor::PriorBackground() {
  Info().Background = Info().Background <= 1 ? kBackgrounds : Info().Background - 1;
  Board->LoadBackground();
}

void BoardEditor::MoreMovimentsLimit() { StepQuantity(Info().MovementsLimit, 1); }

void BoardEditor::LessMoviments() { StepQuantity(Info().MovementsLimit, -1); }

void BoardEditor::MoreTime() { StepQuantity(Info().TimeLimit, 1); }

void BoardEditor::LessTime() { StepQuantity(Info().TimeLimit, -1); }

void BoardEditor::EditTime() {
  // The old limit stays in force until the first digit is typed.
  EditingTime = true;
  EditingTimeText.clear();
}

void BoardEditor::ReadTypedTime() {
  for (const char typed : input::TypedText()) {
    if (typed < '0' || typed > '9') continue;
    EditingTimeText += typed;
    // Parses the whole text again after each digit: typing 9 and then 0 sets 9 and then 90. Too
    // many digits for an int give 0.
    Info().TimeLimit = WholeNumber(EditingTimeText).value_or(0);
  }
  if (input::KeyPressed("Return")) {
    Info().TimeLimit = WholeNumber(std::exchange(EditingTimeText, {})).value_or(0);
    EditingTime = false;
  } else if (input::KeyPressed("Escape")) {
    EditingTime = false;
  }
}

// Capping before adding keeps the sum from overflowing: INT_MAX is first lowered by one and ends
// where it was.
void BoardEditor::MoreLevelItems() { Info().MaxLevelItems = std::min(Info().MaxLevelItems, INT_MAX - 1) + 1; }

void BoardEditor::LessLevelItems() { Info().MaxLevelItems = std::max(Info().MaxLevelItems, 1) - 1; }

void BoardEditor::TimedClick() { Info().BoardMode = BoardMode::Timed; }

void BoardEditor::MovesLimitedClick() {
  Info().BoardMode = BoardMode::MovesLimited;
  // OnFixedUpdate hides the time panel in this mode, so typing into it ends too.
  EditingTime = false;
}

void BoardEditor::WaterSource() {
  Info().WaterSource = !Info().WaterSource;
  // A move by 0 only clamps, which brings a stored row that is out of range back into it.
  if (Info().WaterSource) MoveWaterSource(0);
}

void BoardEditor::MoveWaterSource(int rows) {
  // The bounds are shifted by the step, so the sum lands within them. At row 2 with a step of -1,
  // the lower bound is 3, the row is raised to 3, and the result is 2 again.
  Info().WaterSourceRow = std::clamp(Info().WaterSourceRow, kFirstWaterRow - rows, kLastWaterRow - rows) + rows;
}

void BoardEditor::SetActiveKeyLock() {
  for (std::size_t key = 0; key < Keys.size(); ++key) Board->KeyLocked[key] = !Keys[key]->IsOn();
  Board->CreateBorders();
}

void BoardEditor::SetAvailableTokens() {
  Info().AvailableTokens.clear();
  for (const PictureChoice& choice : TokenChoices) {
    if (choice.Toggle->IsOn()) Info().AvailableTokens.push_back(choice.Name());
  }
  ShowTokenCount();
}

void BoardEditor::LoadAvailableTokens() {
  for (const PictureChoice& choice : TokenChoices) {
    // Silent, since a listener such as SetAvailableTokens would rebuild the list from toggles that
    // are only half updated.
    choice.Toggle->SetOn(std::ranges::count(Info().AvailableTokens, choice.Name()) > 0, /*notify=*/false);
  }
  ShowTokenCount();
}

void BoardEditor::ShuffleTokens() {
  std::vector<std::string>& colours = Info().AvailableTokens;
  colours.clear();
  for (const PictureChoice& choice : TokenChoices) colours.push_back(choice.Name());
  GameUtils::Shuffle(colours);
  // The minimum keeps resize from padding the list with empty names when there are fewer than five
  // choices.
  colours.resize(std::min(colours.size(), kShuffledColours));
  LoadAvailableTokens();
}

void BoardEditor::ShowTokenCount() const {
  labelAvailableTokens->Set(fmt::format("Available Tokens ({})", Info().AvailableTokens.size()));
}

void BoardEditor::ShowHideAvailableTokens() {
  // The panel's own rotation is the state. While it is still turning it does not count as turned
  // away, so a click then turns it away.
  const bool show = std::abs(AvailableTokens->Rotation().y - kPanelTurnedAway.y) < 0.01f;
  AvailableTokens->Get<CanvasGroup>()->BlocksPointer = show;
  tween::Kill(AvailableTokens);
  tween::Rotate(AvailableTokens, show ? Vec3(0) : kPanelTurnedAway, 0.5f)
      .SetEase(show ? Ease::OutBounce : Ease::InBounce);
}

}  // namespace game
