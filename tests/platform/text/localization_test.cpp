/*
 * Checks the choice of language, the fallback for missing texts, the import of a new table and the
 * filling of placeholders. The fixture writes three small language files to a scratch folder, and
 * every start shares one set of preferences, so a second start stands for the next run of the
 * game.
 */
#include "platform/text/localization.h"

#include <gmock/gmock.h>

#include "platform/base/log.h"
#include "platform/scratch_folder.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

class LocalizationTest : public testing::Test {
 protected:
  LocalizationTest() {
    // Packs in a byte order mark, a CRLF line end, a comment, an empty line, escapes and a last
    // line without a line end.
    folder_.Write("en.tsv", "\xEF\xBB\xBFplay\tPlay\r\n#note\tno\n\nstory\tOne\\ntwo \\\\n\nbarn\tBarn");
    // The empty barn text counts as missing and falls back to English.
    folder_.Write("ptbr.tsv", "play\tJogar\nbarn\t\n");
    folder_.Write("fr.tsv", "play\tJouer\nbarn\tGrange\n");
  }

  Localization Start(std::string_view locale) { return Localization(preferences_, locale, folder_.Path()); }

  ScratchFolder folder_;
  Preferences preferences_;
};

TEST_F(LocalizationTest, FallsBackToEnglishAndThenToTheTerm) {
  Localization texts = Start("fr_FR");
  EXPECT_EQ(texts.Translate("barn"), "Grange");
  const int revision = texts.Revision();
  texts.SetLanguage("Portuguese");
  EXPECT_NE(texts.Revision(), revision);
  EXPECT_EQ(texts.Translate("play"), "Jogar");
  EXPECT_EQ(texts.Translate("barn"), "Barn");
  EXPECT_EQ(texts.Translate("story"), "One\ntwo \\n");

  const LogCapture log;
  EXPECT_FALSE(texts.Has("#note"));
  // Asking twice for cow warns once, and the empty term adds no warning.
  for (const char* term : {"cow", "cow", ""}) EXPECT_EQ(texts.Translate(term), term);
  EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(LocalizationTest, ThePlayersChoiceComesBeforeTheLocale) {
  EXPECT_EQ(Start("zh_CN").CurrentLanguage(), "English");
  Localization texts = Start("pt_BR");
  // Names without a language are ignored, so the locale still decides.
  for (const char* name : {"", "Elvish"}) texts.Choose(name);
  EXPECT_EQ(texts.CurrentLanguage(), "Portuguese");
  // SetLanguage changes this object alone; Choose is also remembered for the next start.
  texts.SetLanguage("French");
  EXPECT_EQ(Start("pt_BR").CurrentLanguage(), "Portuguese");
  texts.Choose("French");
  EXPECT_EQ(Start("pt_BR").Translate("play"), "Jouer");
}

TEST_F(LocalizationTest, AnImportReplacesTheLanguagesUnlessItIsUnusable) {
  Localization texts = Start("fr");
  // Refused are an empty table, one without a Type column and one without English. The old
  // languages stay in use.
  for (const char* table : {"", "Key\tEnglish\tWelsh\n", "Key\tType\tWelsh\nplay\tText\tChwarae\n"}) {
    EXPECT_TRUE(texts.Import(table)) << table;
    EXPECT_EQ(texts.Translate("play"), "Jouer");
  }
  // The barn row ends before its Welsh cell, so Welsh shows Shed.
  ASSERT_EQ(texts.Import("Key\tType\tDesc\tEnglish\tWelsh\nplay\tText\t\tGo\tChwarae\nbarn\tText\t\tShed\n"),
            std::nullopt);
  ASSERT_THAT(texts.Languages(), testing::ElementsAre("English", "Welsh"));
  EXPECT_EQ(texts.Translate("play"), "Go");
  texts.SetLanguage("Welsh");
  EXPECT_EQ(texts.Translate("play"), "Chwarae");
  EXPECT_EQ(texts.Translate("barn"), "Shed");
  EXPECT_TRUE(texts.Has("story"));
}

TEST(Format, FillsWhatItCanAndLeavesTheRest) {
  // A filled-in argument is not searched again, so the inserted {0} stays as it is.
  EXPECT_EQ(Format("{1} of {0}, {1}", 5, "{0}"), "{0} of 5, {0}");
  for (const char* text : {"{", "{0", "{}", "{1}", "{-1}", "{x}", "{99999999999999999999999}"}) {
    EXPECT_EQ(Format(text, 5), text);
  }
}

}  // namespace
}  // namespace platform
