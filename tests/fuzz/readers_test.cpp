/*
 * Feeds each reader its own valid samples and then a hundred damaged variants of each. A sample
 * must be accepted; a damaged one may be refused but must not throw.
 */
#include "fuzz/readers.h"

#include <gtest/gtest.h>

#include <random>

#include "player/session.h"

namespace game {
namespace {

// Cuts, repeats or garbles a stretch, or swaps the next number for an awkward value.
std::string Mutated(std::string bytes, std::mt19937& random) {
  constexpr const char* kAwkward[] = {"-1",   "2147483647", "-2147483648", "9223372036854775808", "1e39", "0.5",
                                      "null", "[]",         "{}",          "\"\\ud800\""};
  // Needs at least one byte, since the remainder by a size of zero is undefined.
  const std::size_t at = random() % bytes.size();
  const std::size_t size = 1 + random() % 40;
  const std::size_t digit = bytes.find_first_of("0123456789", at);
  switch (random() % 8) {
    case 0: return bytes.substr(0, at);
    case 1: return bytes.erase(at, size);
    case 2: return bytes.insert(at, bytes.substr(random() % bytes.size(), size));
    case 3: return bytes.replace(at, 1, 1, static_cast<char>(random()));
    // Four of the eight outcomes land here, so half of the changes hit a number.
    default:
      if (digit == bytes.npos) return bytes.insert(at, "../");
      // With "a12,b" and a start of 0 the digits "12" are replaced, giving "a-1,b". For a number
      // at the very end the length becomes huge, and replace stops at the end of the text.
      return bytes.replace(digit, bytes.find_first_not_of("0123456789", digit) - digit,
                           kAwkward[random() % std::size(kAwkward)]);
  }
}

// The short form of scripts/fuzz.
TEST(Readers, TakeTheirSeedsAndKeepTheirPromisesOnDamagedOnes) {
  Session session;
  session.GoTo("mainmenu");
  const std::filesystem::path folder = session.DataFolder() / "scratch";
  // The fixed seed makes each run damage the samples in the same way, so a failure can be
  // repeated.
  std::mt19937 random(1);
  for (const Reader& reader : Readers()) {
    SCOPED_TRACE(reader.Name);
    for (const std::string& seed : reader.Seeds()) {
      EXPECT_TRUE(Feed(reader, seed, folder)) << seed;
      for (int round = 0; round < 100; ++round) {
        const std::string bytes = Mutated(seed, random);
        EXPECT_NO_THROW(Feed(reader, bytes, folder)) << bytes;
      }
    }
  }
}

}  // namespace
}  // namespace game
