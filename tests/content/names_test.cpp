// Holds the names in the code and the data against the sprites, sounds and terms that there are, both ways.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "content/content.h"
#include "core/farm_quests.h"
#include "platform/base/tab_table.h"
#include "platform/text/fonts.h"
#include "platform/text/rich_text.h"
#include "progression/quest_schedule.h"
#include "tour/staging.h"

namespace game::content {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;

constexpr const char* kTranslations[] = {"fr", "de", "ptbr", "es", "it", "nl", "pl", "cs", "ru", "ja"};

// A file that cannot be opened gives an empty string, not an error.
std::string Contents(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

Texts TextsOf(const std::string& code) {
  Texts texts;
  for (const TabRow& row : ParseTabTable(Contents(fs::path(FARM_SOURCE_FOLDER) / "assets/text" / (code + ".tsv")))) {
    // The emplace does the filling and runs only for a row of two columns with a text. Its result
    // also reports a term that appears twice.
    EXPECT_TRUE(row.size() == 2 && !row[1].empty() && texts.emplace(row[0], row[1]).second) << code << ": " << row[0];
  }
  return texts;
}

Names Terms() {
  Names names;
  for (const auto& [term, text] : TextsOf("en")) names.insert(term);
  return names;
}

Names Sprites() {
  Names names;
  for (const Sprite& sprite : AllSprites()) names.insert(sprite.Name);
  return names;
}

std::vector<TabRow> Aliases() { return ParseTabTable(ReadAsset("sounds/aliases.tsv").value_or("")); }

Names Sounds() {
  Names names;
  for (const char* folder : {"assets/sounds", "assets/music"}) {
    for (const auto& file : fs::directory_iterator(fs::path(FARM_SOURCE_FOLDER) / folder)) {
      // Tables lie beside the sounds and are skipped. The stem drops the extension, as the code
      // names sounds without it.
      if (file.path().extension() != ".tsv") names.insert(file.path().stem());
    }
  }
  // The first column of an alias counts as a sound that exists; ComposedNames counts the second as
  // a sound in use.
  for (const TabRow& alias : Aliases()) names.insert(alias[0]);
  return names;
}

// A quoted word of the game's code or data, and what stands before it on its line.
struct Literal {
  std::string Text, Before;
};

void AddLiterals(const fs::path& file, std::vector<Literal>& literals) {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    // Skips includes and lines that are only a comment. On an empty line both searches find
    // nothing and return the same value, so it is skipped too.
    if (line.starts_with("#include") || line.find("// ") == line.find_first_not_of(' ')) continue;
    for (std::size_t open = line.find('"'); open != std::string::npos;) {
      const std::size_t close = line.find('"', open + 1);
      if (close == std::string::npos) break;
      // A literal followed by a plus is only the start of a name, such as the stem in "plant_" +
      // name. The whole names have to come from ComposedNames.
      const bool stem = line.compare(close + 1, 2, " +") == 0;
      if (!stem) literals.push_back({line.substr(open + 1, close - open - 1), line.substr(0, open)});
      // Goes on behind the closing quote, which would otherwise be taken for the next opening one.
      open = line.find('"', close + 1);
    }
  }
}

const std::vector<Literal>& Literals() {
  // Scanned once and kept, since several tests go through all the sources. The catalogue is added
  // because its strings name things as well.
  static const std::vector<Literal> literals = [] {
    std::vector<Literal> all;
    const fs::path root = FARM_SOURCE_FOLDER;
    for (const auto& file : fs::recursive_directory_iterator(root / "src")) {
      if (file.is_regular_file()) AddLiterals(file, all);
    }
    AddLiterals(root / "assets/catalogue.json", all);
    return all;
  }();
  return literals;
}

// The names that the code puts together.
struct Composed {
  Names Sprites, Sounds, Terms;
};

void Add(Names& names, const std::string& stem, std::initializer_list<const char*> endings) {
  for (const char* ending : endings) names.insert(stem + ending);
}

// Both ends are included: a stem with 1 and 4 gives four names.
void AddNumbered(Names& names, const std::string& stem, int first, int last) {
  for (int number = first; number <= last; ++number) names.insert(stem + std::to_string(number));
}

void AddCatalogueNames(Composed& names) {
  const auto catalogue = StoreItems::Load();
  for (const StoreItem& entry : catalogue->ListStoreItem) {
    const std::string& name = entry.Name;
    const bool tree = entry.ItemCategory == ItemCategory::Tree;
    names.Sprites.insert(entry.StoreItemImageName());
    // An item with a price needs a term for the store, with an extra ending for a tree. A plant
    // with a price needs the term of its bare name as well, from the next line.
    if (entry.Price > 0) names.Terms.insert("store_" + name + (tree ? "_tree" : ""));
    if (entry.Price == 0 || IsPlant(entry)) names.Terms.insert(name);
    if (IsPlant(entry)) {
      names.Sprites.insert({name, "tk_" + name});
      // Trees have two numbered pictures and other plants three.
      AddNumbered(names.Sprites, "plant_" + name + "_", 1, tree ? 2 : 3);
    }
    // An item that goes into another one is an animal in its pen: it needs its body parts and its
    // sound, and the pen needs a back and a front. Animals that share a pen add the same names
    // again, which a set ignores.
    if (const StoreItem* pen = entry.StoreItemGoesInto) {
      Add(names.Sprites, name, {"_body", "_body_ready", "_head", "_head_blink", "_head_hungry", "_tail"});
      Add(names.Sprites, pen->Name, {"_back", "_front"});
      names.Sounds.insert("sfx_" + name);
    }
  }
}

// Lists what a search for whole literals cannot find. When code starts to build a name from parts,
// the name has to be added here, or its sprite, sound or term is reported as unused.
Composed ComposedNames() {
  Composed names;
  AddCatalogueNames(names);

  Names& sprites = names.Sprites;
  sprites.insert({"chicken_wing", "duck_wing", "vessa_blink", "sam_blink"});
  for (const char* soil : {"plot_crop", "plot_flower", "plot_tree"}) Add(sprites, soil, {"_dry", "_wet"});
  for (const char* stem : {"barn_", "intro_", "menu_cloud_"}) AddNumbered(sprites, stem, 1, 4);
  for (const char* stem : {"key_", "lock_", "lock_open_"}) AddNumbered(sprites, stem, 2, 4);
  // Gives the names from bigrock_01_1 to bigrock_08_2.
  for (int piece = 1; piece <= 8; ++piece) AddNumbered(sprites, fmt::format("bigrock_0{}_", piece), 1, 2);
  AddNumbered(sprites, "background_", 1, 10);
  for (int order = 1; order <= kOrders; ++order) {
    for (const BoardObjective& goal : ReadLevel(order).Objetives.Orders) sprites.insert(goal.CustomerSpriteId);
  }

  AddNumbered(names.Sounds, "sfx_token_match", 1, 8);
  AddNumbered(names.Sounds, "dialog", 1, tour::kStoryLines);
  for (const TabRow& alias : Aliases()) names.Sounds.insert(alias.at(1));

  Names& terms = names.Terms;
  AddNumbered(terms, "intro_", 1, 4);
  AddNumbered(terms, "dialog", 1, tour::kStoryLines);
  for (const char* panel : {"help_water_", "help_crop_", "help_feed_", "help_collect_"})
    AddNumbered(terms, panel, 1, 3);
  for (const char* stem : {"name_", "tutorial_"}) Add(terms, stem, {"shovel", "whirlwind", "lightning"});
  for (const char* offer : {"level_out_of_moves", "level_out_of_time"}) Add(terms, offer, {"_title", "_text"});
  Add(terms, "name_", {"vessa", "sam"});
  Add(terms, "help_", {"dynamite", "bomb", "tnt_barrel", "shovel_mouseover", "lightning_mouseover"});
  for (const Literal& literal : Literals()) {
    // A lesson's name in the code also calls for a second term with this ending, which is not
    // written out there.
    if (literal.Text.starts_with("lesson_")) terms.insert(literal.Text + "_text");
  }
  for (int day = 1; day <= quest_schedule::kLastDay; ++day) {
    for (const FarmQuestItem& task : quest_schedule::QuestOfDay(day).FarmQuestItems) terms.insert(task.Tag);
  }
  return names;
}

Names Without(Names names, const Names& others) {
  std::erase_if(names, [&others](const std::string& name) { return others.contains(name); });
  return names;
}

// `use` matches the code just before a literal that is certain to be a name of this kind.
void ExpectInStep(const Names& existing, Names wanted, const std::string& use) {
  // The end anchor ties the pattern to the opening quote, and the brackets make it hold for each
  // alternative. For FindSprite("box") the text before ends in FindSprite( and so box is wanted.
  const std::regex certain("(" + use + ")$");
  Names mentioned;
  for (const auto& [text, before] : Literals()) {
    // Any literal saves a name from being unused, but only one in a certain place, tested below,
    // can make a name missing.
    mentioned.insert(text);
    if (existing.contains(text) || text.empty()) continue;
    // Text with a space, a brace or a capital is a sentence or a format pattern and not a name.
    if (text.find_first_of(" {ABCDEFGHIJKLMNOPQRSTUVWXYZ") == text.npos && std::regex_search(before, certain))
      wanted.insert(text);
  }
  EXPECT_EQ(Without(wanted, existing), Names{}) << "are missing";
  EXPECT_EQ(Without(Without(existing, wanted), mentioned), Names{}) << "are unused";
}

TEST(ContentNames, NoSpriteIsMissingOrUnused) {
  ExpectInStep(Sprites(), ComposedNames().Sprites,
               R"(\b(Picture|Panel|AddSprite|Prop|Backdrop)\([^,()]+, |IconButton\([^,]+, [^,]+, |)"
               R"(\b(SpriteNamed|FindSprite|GetSprite\w*|Put)\(|Add<(Image|SpriteRenderer|ParticleSystem)>\()");
}

TEST(ContentNames, NoSoundIsMissingOrUnused) {
  Names wanted = ComposedNames().Sounds;
  for (const Literal& literal : Literals()) {
    // This prefix is certain enough wherever it stands. A literal that ends in braces is a pattern
    // for numbered sounds, which ComposedNames lists whole.
    if (literal.Text.starts_with("sfx") && !literal.Text.ends_with("{}")) wanted.insert(literal.Text);
  }
  ExpectInStep(Sounds(), wanted, R"(Play(Sound|Music)\(|Sound = )");
}

TEST(ContentNames, NoTermIsMissingOrUnused) {
  ExpectInStep(Terms(), ComposedNames().Terms,
               R"(\b(Translate|SetTerm|Explain)\(|kit::(Label|Caption|Ribbon)\([^,()]+, |)"
               R"(kit::(TextButton|Window|CheckBox)\([^,]+, [^,]+, )");
}

// A multiset ignores the order, which a translation may change, but keeps the count: using {0}
// once where the English text has it twice is a difference.
std::multiset<std::string> PlaceholdersAndTags(const std::string& text) {
  static const std::regex mark(R"(\{\d+\}|<[^>]+>)");
  return {std::sregex_token_iterator(text.begin(), text.end(), mark), std::sregex_token_iterator()};
}

TEST(Translations, HaveEveryTermWithItsPlaceholdersAndTags) {
  const Texts english = TextsOf("en");
  for (const char* code : kTranslations) {
    // Starts with all English terms and strikes out each one found, so what is left at the end
    // lacks a translation. Erasing nothing means that English does not know the term.
    Names missing = Terms();
    for (const auto& [term, text] : TextsOf(code)) {
      if (missing.erase(term) == 0) {
        ADD_FAILURE() << code << " has the unknown term " << term;
      } else {
        EXPECT_EQ(PlaceholdersAndTags(text), PlaceholdersAndTags(english.at(term))) << code << ": " << term;
      }
    }
    EXPECT_EQ(missing, Names{}) << code;
  }
}

TEST(Translations, LackNoGlyph) {
  std::set<char32_t> used;
  const auto collect = [&used](const char* code) {
    for (const auto& [term, text] : TextsOf(code)) {
      for (const RichCharacter& character : ParseRichText(text, 24)) {
        // The parser takes the tags it knows out of the text, so a bracket that is left over
        // belongs to one it does not know.
        EXPECT_TRUE(character.Code != '<') << code << ": " << term << " has a tag that is not understood";
        // Sprites within the text and spaces need no glyph from the font.
        if (!character.Sprite && character.Code > ' ') used.insert(character.Code);
      }
    }
  };
  collect("en");
  std::ranges::for_each(kTranslations, collect);
  for (const char32_t code : used) {
    // Glyph 0 is the one a font shows for a character it lacks. Each character is shaped by
    // itself, so the first glyph is its own.
    EXPECT_NE(Shape({&code, 1}, FontFace::Main).at(0).Id.Index, 0) << fmt::format("U+{:04X}", std::uint32_t{code});
  }
}

}  // namespace
}  // namespace game::content
