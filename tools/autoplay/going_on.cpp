/*
 * Restarts the session and steps a campaign until the game has demonstrably paid for another
 * order, giving up on a time limit or a negative balance.
 */
#include "autoplay/going_on.h"

#include <fmt/format.h>

#include "autoplay/campaign.h"
#include "autoplay/monkey.h"
#include "core/main.h"

namespace game {

std::string GoingOn::Json() const {
  return fmt::format(R"({{"GoingOnSeconds":{:.0f},"OrdersFilled":{},"OrdersPaid":{},"Ending":{}}})", Seconds, Orders,
                     OrdersPaid, Ending);
}

GoingOn GoOn(Session& session, std::uint64_t seed, double limitSeconds) {
  session.Restart();
  const double start = session.PlayedSeconds();
  // The first frame has read the save.
  const int paidBefore = PaidOrders();
  const bool ended = PlayerData().EndingCompleted;
  Campaign campaign(session, seed, true);
  // Before the ending, the number of paid orders must rise. After it, a repeated order is counted
  // by the campaign's own tally instead. Which test applies is settled at the restart, even if the
  // ending comes during the run.
  const auto filled = [&] {
    return ended ? campaign.Tally().RepeatedOrders > 0 && campaign.IsFinished() : PaidOrders() > paidBefore;
  };
  while (!filled()) {
    if (session.PlayedSeconds() - start > limitSeconds)
      throw Stuck(fmt::format("no order was paid in {:.0f} s of going on", limitSeconds));
    campaign.Step();
    if (HasNegativeBalance()) throw Stuck("a balance is negative");
  }
  return {session.PlayedSeconds() - start, campaign.Tally().Orders + campaign.Tally().RepeatedOrders, PaidOrders(),
          PlayerData().EndingCompleted};
}

}  // namespace game
