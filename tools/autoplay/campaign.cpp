/*
 * Plays the game step by step through a Session until the campaign is finished or judged stuck. A
 * step clears dialogs and story lines first, then does paperwork, and only then builds a FarmPlan
 * from the order notes and picks one chore from it. Attempt runs that chore and counts failures,
 * while Idle counts the time when there was none; a chore that succeeds resets both counts. Levels
 * are played inside chores, and the tally they fill feeds the two JSON reports.
 */
#include "autoplay/campaign.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "autoplay/level_player.h"
#include "autoplay/resident_memory.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "economy/barn_silo.h"
#include "farm/farm.h"
#include "progression/farm_tutorial.h"
#include "progression/quest_schedule.h"
#include "progression/xp_bar.h"

namespace game {
namespace {

// Counts first-time and repeated orders together, but not water levels.
constexpr int kOrdersBetweenRestarts = 4;
// Beyond these the game counts as stuck. A chore may fail now and then, as lines and level-ups come in between.
constexpr int kMostFailures = 8;
constexpr int kMostLosses = 40;
constexpr double kLongestWaitSeconds = 300;
constexpr double kLongestGameSeconds = 24 * 3600;

int QuestsClaimed() {
  return static_cast<int>(std::ranges::count_if(PlayerData().FarmQuests.Quests, &FarmQuest::Claimed));
}

// The book needs a visit for new quests, for the story's arrow pointing at it, or for a completed
// quest not yet claimed.
bool BookCalls() {
  const PlayerSaveData& data = PlayerData();
  return data.NewQuests > 0 || FarmTutorial::instance->ArrowBook->IsLive() ||
         std::ranges::any_of(data.FarmQuests.Quests,
                             [](const FarmQuest& day) { return day.Completed && !day.Claimed; });
}

// XP holds only the progress within the current level, so the cost of the levels already passed is
// added. At level 3 with 20 XP that is the first two entries of XPConfig plus 20. The minimum
// keeps the index inside the table.
int TotalExperience() {
  int total = PlayerData().XP;
  const auto passed = std::min<std::size_t>(PlayerData().XPLevel - 1, XPBar::XPConfig.size());
  for (std::size_t level = 0; level < passed; ++level) total += XPBar::XPConfig[level].XP;
  return total;
}

// Gives 0 until the first restart has recorded a figure.
double LastOf(const std::vector<double>& figures) { return figures.empty() ? 0 : figures.back(); }

}  // namespace

int PaidOrders() {
  return static_cast<int>(std::ranges::count_if(
      PlayerData().Orders, [](const OrderInfo& order) { return order.Completed() && order.CollectedXP; }));
}

// The seed matters only to level play, the one place that draws on random_. The session is held by
// reference and must outlive the campaign.
Campaign::Campaign(Session& session, std::uint64_t seed, bool playOn)
    : session_(session), random_(seed), playOn_(playOn) {
  farm_desk::EnterFarm(session_);
}

bool Campaign::IsFinished() const {
  // Besides the ending, the top level and the quests, the dialog about all quests must have been
  // shown, so the last line of the story is not cut off.
  return PlayerData().EndingCompleted && XPBar::AtingiuMaxXP() && QuestsClaimed() == quest_schedule::kLastDay &&
         FarmTutorial::AlreadyShowed("dialog_allquests");
}

void Campaign::Restart() {
  // The callback takes the measurement during the restart. The notes and the tally belong to the
  // campaign and carry on across it.
  session_.Restart([this] { tally_.ClosedHeapMiB.push_back(HeapInUseMiB()); });
  farm_desk::EnterFarm(session_);
  ++tally_.Restarts;
}

void Campaign::Step() {
  session_.Wait(0.3f);
  session_.Settle();
  if (session_.Errors() > 0) throw Stuck("an error was logged");
  if (session_.PlayedSeconds() > kLongestGameSeconds) throw Stuck("the game does not end");
  // try_emplace keeps the first entry: if level 5 is first seen after 12 orders, later steps leave
  // the 12 alone. Level 1 is left out as the starting level.
  if (PlayerData().XPLevel > 1) tally_.LevelArrivals.try_emplace(PlayerData().XPLevel, tally_.Orders);

  if (Dialogs::IsThereAnyVisible()) return farm_desk::DismissDialog(session_);
  if (FarmTutorial::instance->IsLineActive()) return;
  if (const std::optional<Chore> chore = Paperwork()) return Attempt(*chore);
  // Made only after the paperwork, so that every listed order has its note by now.
  const FarmPlan plan(notes_, playOn_);
  const std::optional<Chore> chore = Work(plan);
  if (!chore) return Idle();
  const double start = session_.PlayedSeconds();
  Attempt(*chore);
  // The plan dates from before the chore, so the time is booked by what was lacking when the chore
  // began.
  if (plan.LacksExperience()) tally_.GrindingSeconds += session_.PlayedSeconds() - start;
}

std::optional<Chore> Campaign::Paperwork() {
  if (BookCalls()) {
    return Chore{"read the book", [](Session& session) {
                   farm_desk::VisitBook(session);
                   return true;
                 }};
  }
  // With no orders listed this holds as well, and there is nothing to read.
  if (std::ranges::all_of(farm_desk::ListedOrders(), [this](int order) { return notes_.contains(order); }))
    return std::nullopt;
  return Chore{"read the orders", [this](Session& session) {
                 farm_desk::ReadOrders(session, notes_);
                 return true;
               }};
}

// The order of the checks is the priority: goods are gathered before anything is bought, and a
// level is played for an order only when the farm offers nothing else to do.
std::optional<Chore> Campaign::Work(const FarmPlan& plan) {
  if (auto chore = farm_chores::Gathering(plan)) return chore;
  // What the barn lacks is known only when the goods on their way have landed.
  if (Farm::instance->BarnSilo->CollectingItemsAnimating > 0) return std::nullopt;
  if (auto chore = farm_chores::Building(plan)) return chore;
  if (auto chore = farm_chores::Tending(plan)) return chore;
  // Comes after Tending, which has already watered whatever the stored water allows.
  if (farm_chores::NeedsWater(plan)) return Chore{"fetch water", [this](Session&) { return FetchWater(); }};
  if (const std::optional<int> order = plan.OrderToPlay())
    return Chore{fmt::format("fill order {}", *order), [this, order](Session&) { return FillOrder(*order); }};
  return std::nullopt;
}

// A chore can fail by returning false or by throwing Stuck. A throw ends the campaign unless the
// farm is live and a dialog is open; in that case it counts as an ordinary failure, and the next
// step dismisses the dialog.
void Campaign::Attempt(const Chore& chore) {
  try {
    if (chore.Do(session_)) {
      failures_ = 0;
      idleSeconds_ = 0;
      return;
    }
  } catch (const Stuck& stuck) {
    // Only a dialog that has come in between excuses that.
    if (!Farm::instance || !Farm::instance->IsLive() || !Dialogs::IsThereAnyVisible())
      throw Stuck(fmt::format("cannot {}: {}", chore.Name, stuck.what()));
  }
  const std::string reason =
      Dialogs::IsThereAnyVisible() ? Dialogs::Modals.back()->Owner()->Name + " came in between" : "the game refuses";
  LogInfo("After {:.0f} s, could not {}: {}", session_.PlayedSeconds(), chore.Name, reason);
  // Eight failures in a row are tolerated and the ninth throws.
  if (++failures_ > kMostFailures) throw Stuck(fmt::format("cannot {}: {}", chore.Name, reason));
}

void Campaign::Idle() {
  // The look around that begins each step is part of the wait.
  constexpr double kStepSeconds = 0.35;
  tally_.WaitingSeconds += kStepSeconds;
  idleSeconds_ += kStepSeconds;
  // At 0.35 seconds a step, the 858th idle step without a successful chore between passes 300
  // seconds.
  if (idleSeconds_ > kLongestWaitSeconds) throw Stuck("there is nothing to do, and nothing to wait for");
}

bool Campaign::FillOrder(int order) {
  // Read before the level is played, because winning it marks the order as completed.
  const bool repeated = PlayerData().OrderInfo(order).Completed();
  if (!farm_desk::StartOrder(session_, order)) return false;
  WinLevel();
  ++(repeated ? tally_.RepeatedOrders : tally_.Orders);
  // Three first wins and one repeat make 4, so the game restarts. This happens within the chore,
  // which therefore ends back on the farm.
  if ((tally_.Orders + tally_.RepeatedOrders) % kOrdersBetweenRestarts == 0) Restart();
  return true;
}

bool Campaign::FetchWater() {
  if (!farm_desk::StartWaterLevel(session_)) return false;
  WinLevel();
  ++tally_.WaterLevels;
  return true;
}

void Campaign::WinLevel() {
  for (int losses = 0; !PlayLevel(session_, random_).Won; ++losses) {
    // losses holds the number of earlier defeats, so 40 retries are allowed and the 41st defeat
    // throws.
    if (losses == kMostLosses) throw Stuck("the level is lost again and again");
    ++tally_.Losses;
    session_.Wait(1);
    session_.Tap("btRetry");
    // The results dialog has to be gone before the next attempt starts to play.
    session_.Await("the level's restart", [] { return !Dialogs::IsThereAnyVisible(); });
    session_.Settle();
  }
  farm_desk::LeaveResults(session_);
}

std::string Campaign::Progress() const {
  const PlayerSaveData& data = PlayerData();
  // Doubled braces print as single ones. The arguments must stay in the order of the keys.
  return fmt::format(
      R"({{"Orders":{},"XPLevel":{},"Experience":{},"Coins":{},"FarmLevel":{},"Stored":{},"QuestsClaimed":{},)"
      R"("WaterLevels":{},"WaitingSeconds":{:.0f},"GameSeconds":{:.0f},"ResidentMiB":{:.2f},"ClosedHeapMiB":{:.2f}}})",
      tally_.Orders, data.XPLevel, TotalExperience(), data.Gold, data.FarmSave.FarmLevel, data.StorageTotalItems(),
      QuestsClaimed(), tally_.WaterLevels, tally_.WaitingSeconds, session_.PlayedSeconds(), ResidentMiB(),
      LastOf(tally_.ClosedHeapMiB));
}

std::string Campaign::Summary() const {
  std::vector<std::string> arrivals;
  // JSON keys must be strings, hence the quoted level: levels 2 and 3 reached after 3 and 7 orders
  // give "2":3,"3":7.
  for (const auto& [level, order] : tally_.LevelArrivals) arrivals.push_back(fmt::format(R"("{}":{})", level, order));
  return fmt::format(
      R"({{"Ending":{},"Orders":{},"XPLevel":{},"QuestsClaimed":{},"GameSeconds":{:.0f},"Errors":{},)"
      R"("LevelArrivals":{{{}}},"WaitingShare":{:.3f},"GrindingSeconds":{:.0f},"RepeatedOrders":{},"WaterLevels":{},)"
      R"("Losses":{},"Restarts":{},"Coins":{},"ResidentMiB":{:.2f},"ClosedHeapMiB":{:.2f}}})",
      PlayerData().EndingCompleted, tally_.Orders, PlayerData().XPLevel, QuestsClaimed(), session_.PlayedSeconds(),
      session_.Errors(), fmt::join(arrivals, ","), WaitingShare(), tally_.GrindingSeconds, tally_.RepeatedOrders,
      tally_.WaterLevels, tally_.Losses, tally_.Restarts, PlayerData().Gold, ResidentMiB(),
      LastOf(tally_.ClosedHeapMiB));
}

}  // namespace game
