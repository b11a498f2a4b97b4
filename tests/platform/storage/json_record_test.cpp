/*
 * Checks that records turn into JSON and back without loss, and that bad input is refused with a
 * message naming the field. Two small records list their fields through one method that serves
 * both reading and writing. A full sample text is the common yardstick: tests read it into a
 * record, disturb that record, and compare what it writes with the sample again.
 */
#include "platform/storage/json_record.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

enum class Season : std::uint8_t { Spring, Summer };

struct Crop {
  std::string Name;

  void Fields(Archive& a) { a.Required("Name", Name); }
};

struct Barn {
  int Day = 1;
  bool Open = false;
  std::int64_t Ticks = 0;
  float Water = 0;
  Season Now = Season::Spring;
  glm::vec3 Place{};
  Crop Best{"corn"};
  std::vector<std::shared_ptr<Crop>> Crops;
  std::deque<Crop> Seeds;
  std::map<std::string, std::vector<bool>> Days;

  // The order here is the order in the written text, so it must match kFullBarn.
  void Fields(Archive& a) {
    a("Day", Day);
    a("Open", Open);
    a("Ticks", Ticks);
    a("Water", Water);
    a("Now", Now);
    a("Place", Place);
    a("Best", Best);
    a("Crops", Crops);
    // Bad elements of a lenient list are dropped, while one bad element in Crops refuses the whole
    // text.
    a.Lenient("Seeds", Seeds);
    a("Days", Days);
  }
};

// Ticks lies above 2^53, so a detour through a double would change its last digit. Water must come
// back as 0.1, not as the longer decimal expansion of the float.
constexpr std::string_view kFullBarn =
    R"({"Day":-3,"Open":true,"Ticks":638000000000000001,"Water":0.1,"Now":1,"Place":{"x":1,"y":2.5,"z":-3},)"
    R"("Best":{"Name":"é\"\n"},"Crops":[{"Name":"a"},{"Name":"b"}],"Seeds":[{"Name":"c"}],)"
    R"("Days":{"x":[true,false],"y":[]}})";

Barn FullBarn() {
  Barn barn;
  EXPECT_EQ(FromJson(kFullBarn, barn), std::nullopt);
  return barn;
}

TEST(JsonRecord, EveryKindOfFieldComesBackExactly) { EXPECT_EQ(ToJson(FullBarn()), kFullBarn); }

TEST(JsonRecord, ReadsOverARecord) {
  Barn barn = FullBarn();
  // Absent and null fields keep their old value, and Place takes y alone, giving (1, 9, -3). Lists
  // and maps are replaced instead of extended. Of the five seeds, the one with a proper Name
  // survives.
  ASSERT_EQ(FromJson(R"({"New":[1],"Day":7.0,"Open":null,"Place":{"y":9},"Crops":[{"Name":"z"}],"Days":{},
                         "Seeds":[4,{"Name":"kept"},{},null,{"Name":5}]})",
                     barn),
            std::nullopt);
  EXPECT_EQ(barn.Day, 7);
  EXPECT_TRUE(barn.Open);
  EXPECT_EQ(barn.Place, glm::vec3(1, 9, -3));
  EXPECT_THAT(barn.Crops, ElementsAre(testing::Pointee(FieldsAre("z"))));
  EXPECT_THAT(barn.Seeds, ElementsAre(FieldsAre("kept")));
  EXPECT_TRUE(barn.Days.empty());
}

TEST(JsonRecord, BadInputIsNamedAndChangesNothing) {
  // Many cases put a valid Day of 5 before the fault, so a reader that stored fields as it went
  // would be caught. The numbers sit just past a limit: 2147483648 for int, 256 for the one-byte
  // Season, 1e39 for float, while 1e999 does not even fit a double.
  const std::pair<std::string, std::string> cases[] = {
      {"", "broken"},
      {"[]", "expected an object"},
      {R"({"Day":2147483648})", "Day: "},
      {R"({"Day":1.5})", "Day: "},
      {R"({"Day":5,"Open":1})", "Open: "},
      {R"({"Day":5,"Ticks":9223372036854775808})", "Ticks: "},
      {R"({"Day":5,"Water":1e39})", "Water: "},
      {R"({"Day":5,"Water":1e999})", "out of range"},
      {R"({"Day":5,"Now":256})", "Now: "},
      {R"({"Day":5,"Best":{}})", "Best: Name is missing"},
      {R"({"Day":5,"Crops":[null]})", "Crops[0]: "},
      {R"({"Day":5,"Crops":[{"Name":"a"},{"Name":2}],"Seeds":[1]})", "Crops[1].Name: "},
      {R"({"Day":5,"Seeds":3})", "Seeds: "},
      {"{\"Best\":{\"Name\":\"\xff\"}}", "broken"},
      {"{\"New\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "nested"},
  };
  for (const auto& [text, complaint] : cases) {
    Barn barn = FullBarn();
    EXPECT_THAT(FromJson(text, barn).value_or("accepted"), HasSubstr(complaint)) << text.substr(0, 80);
    EXPECT_EQ(ToJson(barn), kFullBarn);
  }
}

TEST(JsonRecord, WhatIsWrittenCanAlwaysBeRead) {
  const std::string brackets(100, '[');
  // NaN has no JSON form and \xff is not valid UTF-8, yet the output must be readable. The
  // brackets follow an escaped quote inside a text, so they must not count as nesting. The null
  // crop is gone after reading.
  const Barn odd = {
      .Water = std::numeric_limits<float>::quiet_NaN(), .Best = {"\xff\"" + brackets}, .Crops = {nullptr}};
  Barn barn;
  ASSERT_EQ(FromJson(ToJson(odd), barn), std::nullopt);
  EXPECT_EQ(barn.Best.Name, "\uFFFD\"" + brackets);
  EXPECT_TRUE(barn.Crops.empty());
}

TEST(JsonRecord, TextsAreEscapedOnlyWhereJsonAsks) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain ~ text", R"("plain ~ text")"},
      {"", R"("")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"tab\tline\n\x01", R"("tab\tline\n\u0001")"},
      {"\x7f", "\"\x7f\""},
      {"café", R"("café")"},
      {"bad\xff", "\"bad\uFFFD\""},
  };
  for (const auto& [name, written] : cases) {
    EXPECT_EQ(ToJson(Crop{name}), R"({"Name":)" + written + "}") << name;
  }
}

TEST(JsonRecord, ChildrenKeepTheirOrder) {
  EXPECT_THAT(JsonChildren(R"({"b": {"x": 1}, "a": "t"})").value(),
              ElementsAre(FieldsAre("b", R"({"x":1})"), FieldsAre("a", R"("t")")));
  // Array elements are named by their index. Below, null counts as having no children, whereas a
  // bare number is refused.
  EXPECT_THAT(JsonChildren("[7]").value(), ElementsAre(FieldsAre("0", "7")));
  EXPECT_TRUE(JsonChildren("null").value().empty());
  EXPECT_FALSE(JsonChildren("7"));
  EXPECT_FALSE(JsonChildren("{"));
}

}  // namespace
}  // namespace platform
