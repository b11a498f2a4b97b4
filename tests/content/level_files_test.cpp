/*
 * Reads the level files and holds their data to the rules that play relies on: goals that can be
 * met, known sprites, cells that can be filled, paired keys and portals, and enough variety. The
 * tests share the one list behind Levels(), and most walk it through ForEachLevel, which names the
 * level in each failure. Level adds grid searches to the loaded data, and the checks are built
 * from its At, Below and Count. The pointers it hands out lead into that shared list, so a test
 * that wants to change a cell works on a copy.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/content.h"

namespace game::content {
namespace {

using enum TipoToken;
using Cell = BoardTabSave;

struct Level : LevelFile {
  int Number;

  const Cell* At(int column, int row) const {
    // Searches the cells one by one, so their order in the file does not matter. The pointer leads
    // into this level's own BoardTabs; a copy of the level has other addresses. Null means a gap
    // in the board or a place outside it.
    const auto found =
        std::ranges::find_if(BoardTabs, [=](const Cell& cell) { return cell.Coluna == column && cell.Linha == row; });
    return found == BoardTabs.end() ? nullptr : &*found;
  }
  int Count(const std::function<bool(const Cell&)>& test) const {
    return static_cast<int>(std::ranges::count_if(BoardTabs, test));
  }
  int Count(TipoToken kind) const {
    return Count([kind](const Cell& cell) { return cell.TipoToken == kind; });
  }
  bool HasColour(const std::string& sprite) const { return std::ranges::count(Info.AvailableTokens, sprite) > 0; }
  bool AsksForAnimalGoods() const {
    // Animal goods are told from token colours by the prefix of the sprite name alone.
    return std::ranges::any_of(Objetives.Orders, [](const auto& goal) { return goal.spriteId.starts_with("item_"); });
  }
  // The next cell below, however far.
  const Cell* Below(const Cell& cell) const {
    // Rows are numbered downwards. With cells in rows 2 and 5 of a column and none between, the
    // call for row 2 returns the cell in row 5; the lowest cell gets null.
    for (int row = cell.Linha + 1; row < kBoardRows; ++row) {
      if (const Cell* next = At(cell.Coluna, row)) return next;
    }
    return nullptr;
  }
};

const std::vector<Level>& Levels() {
  // Built on the first call and kept for the whole run, so the files are read once and pointers to
  // cells stay valid from test to test. The orders are added before the water levels, which puts
  // order n at index n - 1; the test of the first orders relies on that.
  static const std::vector<Level> levels = [] {
    std::vector<Level> all;
    for (int number = 1; number <= kOrders; ++number) all.push_back({ReadLevel(number), number});
    for (int number = 1; number <= kWaterLevels; ++number) all.push_back({ReadLevel(number, true), number});
    return all;
  }();
  return levels;
}

void ForEachLevel(const std::function<void(const Level&)>& check) {
  for (const Level& level : Levels()) {
    // Both kinds of level count from 1, so the number alone would not tell which file failed.
    SCOPED_TRACE(fmt::format("{} {}", level.Info.Water ? "water level" : "order", level.Number));
    check(level);
  }
}

TEST(LevelFiles, HaveGoalsThatCanBeSeenAndMet) {
  const auto catalogue = StoreItems::Load();
  ForEachLevel([&](const Level& level) {
    const BoardObjectives& goals = level.Objetives;
    // Each entry pairs a name with a pointer to a member of the goals. Of these fixed goals only
    // the nugget may be in use.
    for (const auto& [name, goal] : BoardObjectives::kFixed) {
      EXPECT_TRUE(goal == &BoardObjectives::EarthGoldNugget || !(goals.*goal).Exists()) << name << " has no row";
    }
    // A big rock hides a nugget too.
    EXPECT_LE(goals.EarthGoldNugget.Qtde, level.Count(EarthGoldNugget) + level.Count(Bigrock_01));

    Names goods;
    for (const BoardObjective& goal : goals.Orders) {
      SCOPED_TRACE(goal.spriteId);
      // The insert reports false for a good that is already there, so two orders for the same good
      // fail here, as does a good that the catalogue lacks.
      EXPECT_TRUE(catalogue->GetStoreItem(GoodOf(goal)) && goods.insert(GoodOf(goal)).second);
      EXPECT_TRUE(FindSprite(goal.spriteId) && FindSprite(goal.CustomerSpriteId));
      EXPECT_GT(goal.Qtde, 0);
      // Animal goods come about every ten seconds.
      EXPECT_TRUE(goal.spriteId.starts_with("item_") ? goal.Qtde <= 6 : level.HasColour(goal.spriteId));
    }
    for (const BoardAnimalItem& item : level.LevelItems.Items) {
      EXPECT_TRUE(level.Info.Water && item.Item == "tk_bucket") << item.Item;
    }
    // Each order, each item and the nugget goal takes one row. Two orders, a bucket and nuggets
    // make 4, which is the most allowed. Only a water level may have no row at all.
    const auto rows = goals.Orders.size() + level.LevelItems.Items.size() + (goals.EarthGoldNugget.Exists() ? 1 : 0);
    EXPECT_LE(rows, 4u);
    EXPECT_TRUE(rows > 0 || level.Info.Water);
  });
}

TEST(LevelFiles, UseOnlyKnownColoursAndPieces) {
  ForEachLevel([](const Level& level) {
    const Names colours(level.Info.AvailableTokens.begin(), level.Info.AvailableTokens.end());
    // The set drops duplicates, so equal sizes prove that the list names no colour twice.
    EXPECT_TRUE(colours.size() >= 4 && colours.size() <= 6 && colours.size() == level.Info.AvailableTokens.size());
    for (const std::string& colour : colours) EXPECT_TRUE(FindSprite(colour)) << colour;
    for (const Cell& cell : level.BoardTabs) {
      for (const std::string& sprite : {cell.Token, cell.Obstacle})
        EXPECT_TRUE(sprite.empty() || sprite == Cell::kNuggetEarth || FindSprite(sprite)) << sprite;
      // A token fixed by the file must have one of the level's own colours, even if its sprite
      // exists.
      EXPECT_FALSE(cell.TipoToken == Token && cell.TokenFixo && !colours.contains(cell.Token)) << cell.Token;
      // A pick-up is known either by its sprite name or by its kind. The second test needs the
      // power-up kinds to stay next to each other in the enum, from the hammer to the whirlwind.
      const bool pickUp = cell.Token.starts_with("chest") || cell.Token.starts_with("powerup_") ||
                          (cell.TipoToken >= PowerUpHammer && cell.TipoToken <= PowerUpWhirlwind);
      EXPECT_FALSE(pickUp && !level.Info.Water) << cell.Token;
    }
  });
}

// Follows the ways tokens can fall, from the top of each column, and expects to have come through
// every cell. A cell that is missed would stay empty once it is cleared.
TEST(LevelFiles, FeedEveryCell) {
  ForEachLevel([](const Level& level) {
    std::set<const Cell*> fed;
    const std::function<void(const Cell*)> feed = [&](const Cell* cell) {
      // The failed insert ends the recursion at a cell seen before, so portals that lead back up
      // cannot make it run forever. Null stands for a gap, where nothing passes on.
      if (!cell || !fed.insert(cell).second) return;
      for (const int side : {-1, 0, 1}) feed(level.At(cell->Coluna + side, cell->Linha + 1));
      for (const Cell& exit : level.BoardTabs) {
        // A portal passes tokens on to the exit with the same number; zero means that the cell has
        // no entrance.
        if (cell->PortalIN > 0 && exit.PortalOUT == cell->PortalIN) feed(&exit);
      }
    };
    for (int column = 0; column < kBoardColumns; ++column) {
      Cell above;
      above.Coluna = column;
      if (const Cell* top = level.Below(above); top && !top->NoSpawn) feed(top);
    }
    // The set holds addresses, so the loop must take the cells by reference; a copy would not be
    // found.
    for (const Cell& cell : level.BoardTabs) EXPECT_TRUE(fed.contains(&cell)) << cell.Coluna << ", " << cell.Linha;
  });
}

TEST(LevelFiles, PairTheirKeysAndPortals) {
  ForEachLevel([](const Level& level) {
    for (int index = 0; index < 4; ++index) {
      // Relies on the four keys, and likewise the four locks, following each other in the enum.
      // Index 2 gives the third key, the third lock and the cells whose Locked is 3.
      const auto key = static_cast<TipoToken>(static_cast<int>(Key1) + index);
      const auto lock = static_cast<TipoToken>(static_cast<int>(Lock1) + index);
      // One key and one lock serve all cells with the same number, however many there are. If no
      // cell has the number, neither piece may be on the board.
      const int expected = level.Count([=](const Cell& cell) { return cell.Locked == index + 1; }) > 0 ? 1 : 0;
      EXPECT_EQ(level.Count(key), expected);
      EXPECT_EQ(level.Count(lock), expected);
      // A key behind the lock that it opens could not be reached.
      EXPECT_EQ(level.Count([=](const Cell& cell) { return cell.TipoToken == key && cell.Locked == index + 1; }), 0);
    }
    const int portals = level.Count([](const Cell& cell) { return cell.PortalIN > 0; });
    EXPECT_EQ(level.Count([](const Cell& cell) { return cell.PortalOUT > 0; }), portals);
    // With equal counts, finding each number from 1 to the count exactly once rules out both gaps
    // and duplicates. Two entrances numbered 1 and 3 fail at number 2.
    for (int number = 1; number <= portals; ++number) {
      EXPECT_EQ(level.Count([=](const Cell& cell) { return cell.PortalIN == number; }), 1);
      EXPECT_EQ(level.Count([=](const Cell& cell) { return cell.PortalOUT == number; }), 1);
    }
  });
}

TEST(LevelFiles, LeaveNoGapThatAKeyOrAnItemCannotJump) {
  ForEachLevel([](const Level& level) {
    // Gaps matter only where something has to travel down the board, so other levels are passed
    // over.
    if (level.Count(Key1) == 0 && level.LevelItems.Items.empty() && !level.AsksForAnimalGoods()) return;
    for (const Cell& cell : level.BoardTabs) {
      const Cell* next = level.Below(cell);
      // From row 2 the next cell may be in row 7 but not in row 8. An entrance is exempt, since
      // its way on is the portal.
      EXPECT_TRUE(!next || cell.PortalIN > 0 || next->Linha - cell.Linha <= 5) << cell.Coluna << ", " << cell.Linha;
    }
  });
}

TEST(LevelFiles, WaterLevelsHaveASpringMudAndAWell) {
  EXPECT_EQ(std::ranges::count_if(Levels(), [](const Level& level) { return level.Info.Water; }), kWaterLevels);
  ForEachLevel([](const Level& level) {
    // Must be an ASSERT: the search further down is dereferenced without a check and needs the
    // well to be there.
    ASSERT_EQ(level.Count(WaterWell), level.Info.Water ? 1 : 0);
    if (!level.Info.Water) return;
    const Cell* spring = level.At(1, level.Info.WaterSourceRow);
    EXPECT_TRUE(level.Info.WaterSource && spring && !spring->BlockWater);
    EXPECT_GT(level.Count([](const Cell& cell) { return cell.BlockWater; }), 0);
    // A copy, so that its column can be moved by one to look below the neighbouring column too
    // without changing the shared level.
    Cell well = *std::ranges::find(level.BoardTabs, WaterWell, &Cell::TipoToken);
    EXPECT_FALSE(level.Below(well));
    ++well.Coluna;
    EXPECT_FALSE(level.Below(well));
  });
}

// The help of these orders points at these things.
TEST(LevelFiles, TheFirstOrdersSuitTheirHelp) {
  const Level& first = Levels()[0];
  EXPECT_GT(first.Count(Box), 0);
  // With each plain token fixed by the file, the opening board is known, and the colours can be
  // compared below.
  EXPECT_EQ(first.Count([](const Cell& cell) { return cell.TipoToken == Token && !cell.TokenFixo; }), 0);
  const auto lines = [](const Level& level) {
    // Counts the cells that start three of a colour to the right or downwards, so a run of four
    // counts twice. Only zero or more than zero matters here.
    return level.Count([&level](const Cell& cell) {
      const auto same = [&](int across, int down) {
        const Cell* other = level.At(cell.Coluna + across, cell.Linha + down);
        return other && cell.TipoToken == Token && other->Token == cell.Token;
      };
      return (same(1, 0) && same(2, 0)) || (same(0, 1) && same(0, 2));
    });
  };
  EXPECT_EQ(lines(first), 0);
  Level swapped = first;
  ASSERT_TRUE(first.At(9, 4) && first.At(10, 4));
  const auto colourAt = [&](int column) -> std::string& {
    // The pointer leads into the first level's cells. Subtracting their start turns it into an
    // index, which is good for the copy as well.
    return swapped.BoardTabs[first.At(column, 4) - first.BoardTabs.data()].Token;
  };
  // The board starts without a line, and swapping these two neighbours has to make one.
  std::swap(colourAt(9), colourAt(10));
  EXPECT_GT(lines(swapped), 0);

  for (int order = 1; order <= 7; ++order) {
    // Compares two truths, so coins must be absent from orders 1 and 2 as well as present from 3
    // to 7.
    EXPECT_EQ(Levels()[order - 1].Count(GoldenCoin) > 0, order >= 3) << order;
    EXPECT_EQ(Levels()[order - 1].AsksForAnimalGoods(), order == 7) << order;
  }
}

TEST(LevelFiles, AreVariedAndUseEveryPieceSeveralTimes) {
  std::map<std::string, int> uses;
  std::set<std::string> layouts;
  ForEachLevel([&](const Level& level) {
    std::string layout;
    // A set, so a level counts once for each thing however many cells show it.
    Names used{fmt::format("background {}", level.Info.Background),
               level.Info.BoardMode == BoardMode::Timed ? "time" : "moves"};
    for (const Cell& cell : level.BoardTabs) {
      const int kind = static_cast<int>(cell.TipoToken), overlay = static_cast<int>(cell.PresoPattern);
      // Colours are left out on purpose of the comparison: two boards that differ only in their
      // tokens' colours count as the same layout.
      layout += fmt::format("{} {} {} {} {};", cell.Coluna, cell.Linha, kind, overlay, cell.BlockWater);
      used.insert({fmt::format("kind {}", kind), fmt::format("overlay {}", overlay), cell.Grass ? "grass" : "",
                   cell.PortalIN > 0 ? "portal" : "", cell.TokenSpecial > 0 ? "gold" : ""});
    }
    EXPECT_TRUE(layouts.insert(layout).second) << "it repeats an earlier board";
    // Water levels add zero, so the three uses must come from the orders alone.
    for (const std::string& thing : used) uses[thing] += level.Info.Water ? 0 : 1;
  });

  std::vector<std::string> wanted{"time", "moves", "grass", "portal", "gold"};
  for (int background = 1; background <= 10; ++background) wanted.push_back(fmt::format("background {}", background));
  for (const TipoToken kind : {Rock, Box, Imp, Key1, Metal, StoneLava, Earth, EarthGoldNugget, GoldenCoin})
    wanted.push_back(fmt::format("kind {}", static_cast<int>(kind)));
  for (const TabObstacle overlay : {TabObstacle::Chain, TabObstacle::Ice, TabObstacle::BigRock})
    wanted.push_back(fmt::format("overlay {}", static_cast<int>(overlay)));
  // A label that no level produced is created here with a count of zero and fails. The wanted
  // labels must be spelt exactly like those collected above.
  for (const std::string& thing : wanted) EXPECT_GE(uses[thing], 3) << thing;
}

}  // namespace
}  // namespace game::content
