/*
 * Checks how files and preferences behave when something goes wrong: a full disk, an oversized or
 * special file, a damaged save. The disk is made to look full through the process's file size
 * limit. The preferences test writes with one object and reads with a second one on the same path,
 * so what it sees comes from the file.
 */
#include "platform/storage/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/scratch_folder.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Files, AFullDiskIsReportedAndLeavesTheOldFileWhole) {
  const ScratchFolder folder;
  const auto file = folder / "new/save";
  ASSERT_EQ(WriteFile(file, "old"), std::nullopt);
  ASSERT_EQ(AppendFile(file, "er"), std::nullopt);

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // The file holds five bytes, so an append of 100 crosses the limit of 10 partway and its first
  // bytes must not stay behind.
  const rlimit tight = {10, usual.rlim_max};
  // By default this signal ends the process; ignored, the write fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const Error writeError = WriteFile(file, std::string(100, 'x'));
  const Error appendError = AppendFile(file, std::string(100, 'x'));
  // The limit holds for the whole process, so it is lifted before the checks read or print.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_TRUE(writeError);
  EXPECT_TRUE(appendError);
  EXPECT_EQ(ReadFile(file), "older");
  // A single entry shows that the failed write left no temporary file.
  EXPECT_THAT(ListFiles(folder / "new"), ElementsAre(file));
}

TEST(Files, OnlyRegularFilesWithinTheLimitAreRead) {
  const ScratchFolder folder;
  folder.Write("five", "12345");
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadFile(folder / "five", 5), "12345");
  // The five bytes exceed the limit of 4. Opening a pipe that has no writer could block forever,
  // so it has to be turned away without waiting.
  for (const char* name : {"five", "pipe", "missing", "."}) EXPECT_EQ(ReadFile(folder / name, 4), std::nullopt) << name;
  EXPECT_EQ(ReadAsset((folder / "five").string()), std::nullopt);
  EXPECT_EQ(ReadAsset(std::filesystem::relative(folder / "five", AssetFolder()).string()), std::nullopt);
}

TEST(Files, KeepingAsideNeverOverwrites) {
  const ScratchFolder folder;
  for (const char* bytes : {"first", "second"}) {
    folder.Write("save", bytes);
    EXPECT_TRUE(KeepAside(folder / "save"));
  }
  EXPECT_EQ(ReadFile(folder / "save.bad"), "first");
  EXPECT_EQ(ReadFile(folder / "save.bad2"), "second");
  EXPECT_FALSE(KeepAside(folder / "save"));
}

TEST(Preferences, RecoverFromADamagedFileAndLastBetweenRuns) {
  const ScratchFolder folder;
  folder.Write("preferences", "{\"Numbers\":");
  const LogCapture log;
  Preferences first(folder / "preferences");
  first.SetInt("Starts", 3);
  first.SetInt("Version", 1);
  // The text replaces the number of the same name, so GetInt below falls back to its default of
  // -1.
  first.SetString("Version", "1.2");
  first.SetInt("Gone", 1);
  first.Remove("Gone");

  const Preferences second(folder / "preferences");
  EXPECT_EQ(second.GetInt("Starts"), 3);
  EXPECT_EQ(second.GetString("Version"), "1.2");
  EXPECT_EQ(second.GetInt("Version", -1), -1);
  EXPECT_FALSE(second.Has("Gone"));
  EXPECT_EQ(log.Warnings().size(), 1u);
  EXPECT_TRUE(FileExists(folder / "preferences.bad"));
}

}  // namespace
}  // namespace platform
