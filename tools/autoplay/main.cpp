/*
 * Offers three ways to run the game unattended: single levels, a whole campaign, or random input
 * followed by a campaign. Options are parsed into local variables, and the chosen subcommand's
 * callback runs the work from within the parsing. Results go to standard output and are flushed as
 * they come, so that a long run can be followed. Stuck travels up to main, which logs it and
 * returns 1.
 */
#include <fmt/format.h>

#include "autoplay/campaign.h"
#include "autoplay/going_on.h"
#include "autoplay/level_trials.h"
#include "autoplay/monkey.h"
#include "player/command_line.h"

namespace game {
namespace {

// `only` is such as "7" or "7water"; empty for all.
void PlayLevels(SessionOptions options, int runs, const std::string& only) {
  const std::uint64_t seed = options.Seed;
  bool any = false;
  for (const LevelId level : AllLevels()) {
    const std::string number = std::to_string(level.Number), name = level.Water ? number + "water" : number;
    if (!only.empty() && only != name) continue;
    any = true;
    int wins = 0;
    std::vector<int> moves, seconds;
    for (int run = 0; run < runs; ++run) {
      // Gives each run of a level its own repeatable seed: seed 2, level 7, run 3 becomes (2 *
      // 1000 + 7) * 1000 + 3 = 2007003. Runs stay below 1000, so they do not spill into the
      // level's digits. An order level and a water level of the same number share seeds.
      options.Seed = (seed * 1000 + static_cast<std::uint64_t>(level.Number)) * 1000 + static_cast<std::uint64_t>(run);
      try {
        const LevelOutcome outcome = TryLevel(options, level);
        // A lost run shows only as the gap between runs and wins; moves and seconds describe the
        // won ones.
        if (!outcome.Won) continue;
        ++wins;
        moves.push_back(outcome.Moves);
        seconds.push_back(RoundToInt(outcome.Seconds));
      } catch (const Stuck& stuck) {
        // Names the level and the run, counted from 1, as the original message knows neither. The
        // levels after it are not played.
        throw Stuck(fmt::format("level {}, run {}: {}", name, run + 1, stuck.what()));
      }
    }
    fmt::print("{{\"Level\":{},\"Water\":{},\"Runs\":{},\"Wins\":{},\"WinningMoves\":[{}],\"WinningSeconds\":[{}]}}\n",
               level.Number, level.Water, runs, wins, fmt::join(moves, ","), fmt::join(seconds, ","));
    std::fflush(stdout);
  }
  if (!any) throw Stuck(fmt::format("there is no level \"{}\"", only));
}

// It stops at the ending, or once the record shows so many orders paid.
void PlayCampaign(SessionOptions options, const std::string& picture, int orders, bool keep) {
  if (keep) options.DataFolder = PlayerDataFolder();
  Session session(options);
  Campaign campaign(session, options.Seed);
  // Shared by the normal end and the Stuck path, so the picture and the summary appear either way.
  const auto finish = [&] {
    if (!picture.empty()) session.Shot(picture);
    fmt::print("{}\n", campaign.Summary());
  };
  try {
    for (int told = 0; !campaign.IsFinished() && (orders == 0 || PaidOrders() < orders); campaign.Step()) {
      // Prints only when the tally has changed: told starts at 0, so nothing is printed until the
      // first order. The continue still reaches campaign.Step() in the loop header. An order that
      // ends the loop gets no line here, only the summary.
      if (std::exchange(told, campaign.Tally().Orders) == campaign.Tally().Orders) continue;
      fmt::print("{}\n", campaign.Progress());
      std::fflush(stdout);
    }
  } catch (const Stuck&) {
    finish();
    throw;
  }
  finish();
}

// Then, unless `goOnSeconds` is 0, the campaign player must go on from where the monkey left the game.
void PlayMonkey(SessionOptions options, double seconds, double goOnSeconds) {
  options.DataFolder = PlayerDataFolder();
  Random random(options.Seed);
  Session session(options);
  const SceneClock clock = PlayAtRandom(session, random, seconds);
  fmt::print("{{\"GameSeconds\":{:.0f},\"Errors\":{},{}}}\n", session.PlayedSeconds(), session.Errors(), clock.Json());
  std::fflush(stdout);
  if (goOnSeconds > 0) fmt::print("{}\n", GoOn(session, options.Seed, goOnSeconds).Json());
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) try {
  CLI::App arguments("Plays Vessa's Farm by itself, through the pointer alone. It prints one JSON object a line.");
  game::SessionOptions options;
  game::AddSessionOptions(arguments, options);
  // Exactly one subcommand must be given. Subcommands inherit fallthrough when they are added, so
  // this has to come before them; it lets the session options stand after the subcommand's name
  // too.
  arguments.require_subcommand(1)->fallthrough();

  int runs = 1;
  std::string only;
  CLI::App* levels = arguments.add_subcommand("levels", "Plays every level, without power-up charges or extensions");
  levels->add_option("--runs", runs, "How often to play each")->check(CLI::Range(1, 1000));
  levels->add_option("--only", only, "One level, such as 7 or 7water")->type_name("LEVEL");
  // The callbacks capture these locals by reference and run during the parse below, so the
  // variables must live until then and already hold the parsed values.
  levels->callback([&] { game::PlayLevels(options, runs, only); });

  std::string picture;
  int orders = 0;
  bool keep = false;
  CLI::App* campaign = arguments.add_subcommand("campaign", "Plays a new game to its end, with a line for each order");
  campaign->add_option("--shot", picture, "Draws the last frame, also when stuck, into a PNG")->type_name("FILE");
  // The range applies only to a number that is given. The default of 0 lies outside it and means
  // no limit.
  campaign->add_option("--orders", orders, "Stops once the game has paid so many orders")->check(CLI::Range(1, 100));
  campaign->add_flag("--keep", keep, "Plays on the save in the data folder, or starts it there, and leaves it there");
  campaign->callback([&] { game::PlayCampaign(options, picture, orders, keep); });

  double seconds = 0, goOnSeconds = 7200;
  CLI::App* monkey =
      arguments.add_subcommand("monkey", "Gives random input to a new game, or to the save in the data folder");
  monkey->add_option("--seconds", seconds, "How long, in game time")->required()->check(CLI::PositiveNumber);
  monkey
      ->add_option("--go-on", goOnSeconds,
                   "How long the campaign player may then take to be paid for an order; 0 skips it")
      ->check(CLI::NonNegativeNumber);
  monkey->callback([&] { game::PlayMonkey(options, seconds, goOnSeconds); });

  try {
    // The macro handles only the parser's own errors, including the request for help, by returning
    // from main. Stuck from a callback passes through it to the catch below.
    CLI11_PARSE(arguments, argc, argv);
  } catch (const game::Stuck& stuck) {
    platform::LogError("Stuck: {}", stuck.what());
    return 1;
  }
  return 0;
} catch (const std::exception& error) {
  platform::LogError("autoplay: {}", error.what());
  return 1;
}
