#include "platform/storage/json_record.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr int kMaxNesting = 64;

// Copying and printing a tree recurse, so its depth is checked before it is built.
bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') inString = !inString;
    if (inString && c == '\\') ++i;
    if (inString) continue;
    if (c == ']' || c == '}') --depth;
    if ((c == '[' || c == '{') && ++depth > kMaxNesting) return true;
  }
  return false;
}

// The parser's own messages quote the text, which may hold a secret, so only the position is passed on.
template <typename Tree>
Error Parse(std::string_view text, Tree& tree) {
  if (NestsTooDeeply(text)) return "the JSON is nested too deeply";
  try {
    tree = Tree::parse(text);
  } catch (const Json::parse_error& error) {
    return fmt::format("the JSON is broken at byte {}", error.byte);
  } catch (const Json::out_of_range&) {
    return "the JSON holds a number out of range";
  }
  return std::nullopt;
}

// Most texts need no escapes and no checks of their bytes: they are copied as they are, which saves a late game's save
// most of its time.
void AppendQuoted(std::string& output, std::string_view text) {
  const bool plain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
  if (!plain) {
    output += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    return;
  }
  output += '"';
  output += text;
  output += '"';
}

std::optional<std::int64_t> AsWholeNumber(const Json& node) {
  if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>())) return std::nullopt;
  if (node.is_number_integer()) return node.get<std::int64_t>();
  if (!node.is_number_float()) return std::nullopt;
  const double number = node.get<double>();
  if (number != std::trunc(number) || std::abs(number) >= 0x1p63) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only the JSON library's destructor may throw, when memory runs out.
struct Archive::Reader {
  struct Step {
    const Json* Node;
    std::string_view Key;
    std::optional<std::size_t> Index;
  };

  const Json& Node() const { return Path.empty() ? Root : *Path.back().Node; }

  // Returns where the reader stands, as in "Items[2].Price".
  std::string Place() const {
    std::string place;
    for (const Step& step : Path) {
      place += step.Index ? fmt::format("[{}]", *step.Index) : fmt::format("{}{}", place.empty() ? "" : ".", step.Key);
    }
    return place;
  }

  Json Root;
  std::vector<Step> Path;
};

Archive::Archive() : reading_(false) {}

Archive::Archive(std::string_view textToRead) : reading_(true), reader_(std::make_unique<Reader>()) {
  error_ = Parse(textToRead, reader_->Root);
}

Archive::~Archive() = default;

bool Archive::Has(std::string_view key) const {
  if (!reading_) return false;
  const auto member = reader_->Node().find(key);
  return member != reader_->Node().end() && !member->is_null();
}

void Archive::Fail(std::string_view reason) {
  if (!reading_ || error_) return;
  error_ = reader_->Path.empty() ? std::string(reason) : fmt::format("{}: {}", reader_->Place(), reason);
}

Error Archive::TakeError() { return std::exchange(error_, std::nullopt); }

void Archive::Value(bool& value) {
  if (!reading_) {
    output_ += value ? "true" : "false";
  } else if (reader_->Node().is_boolean()) {
    value = reader_->Node().get<bool>();
  } else {
    Fail("expected true or false");
  }
}

void Archive::Value(std::string& value) {
  if (!reading_) {
    AppendQuoted(output_, value);
  } else if (reader_->Node().is_string()) {
    value = reader_->Node().get<std::string>();
  } else {
    Fail("expected a text");
  }
}

template <typename T>
void Archive::Fraction(T& value) {
  if (!reading_) {
    fmt::format_to(std::back_inserter(output_), "{}", std::isfinite(value) ? value : T{0});
  } else if (!reader_->Node().is_number()) {
    Fail("expected a number");
  } else if (const T number = reader_->Node().get<T>(); std::isfinite(number)) {
    value = number;
  } else {
    Fail("the number is out of range");
  }
}

void Archive::Value(float& value) { Fraction(value); }

void Archive::Value(double& value) { Fraction(value); }

void Archive::Value(glm::vec2& value) {
  if (!BeginObject()) return;
  (*this)("x", value.x);
  (*this)("y", value.y);
  EndObject();
}

void Archive::Value(glm::vec3& value) {
  if (!BeginObject()) return;
  (*this)("x", value.x);
  (*this)("y", value.y);
  (*this)("z", value.z);
  EndObject();
}

std::int64_t Archive::WholeNumber(std::int64_t value, std::int64_t least, std::int64_t most) {
  if (!reading_) {
    output_ += std::to_string(value);
    return value;
  }
  const std::optional<std::int64_t> number = AsWholeNumber(reader_->Node());
  if (number && *number >= least && *number <= most) return *number;
  Fail(fmt::format("expected a whole number from {} to {}", least, most));
  return value;
}

bool Archive::EnterField(std::string_view key) {
  if (!reading_) {
    WriteSeparator();
    AppendQuoted(output_, key);
    output_ += ':';
    return true;
  }
  if (error_ || !Has(key)) return false;
  reader_->Path.push_back({.Node = &*reader_->Node().find(key), .Key = key});
  return true;
}

bool Archive::EnterElement(std::size_t index) {
  if (error_ || index >= reader_->Node().size()) return false;
  reader_->Path.push_back({.Node = &reader_->Node()[index], .Index = index});
  return true;
}

void Archive::FailAsMissing(std::string_view key) { Fail(fmt::format("{} is missing", key)); }

void Archive::Leave() {
  if (reading_) reader_->Path.pop_back();
}

bool Archive::BeginObject() {
  if (!reading_) output_ += '{';
  if (reading_ && !reader_->Node().is_object()) Fail("expected an object");
  return !error_;
}

void Archive::EndObject() {
  if (!reading_) output_ += '}';
}

bool Archive::BeginList() {
  if (!reading_) output_ += '[';
  if (reading_ && !reader_->Node().is_array()) Fail("expected a list");
  return !error_;
}

void Archive::EndList() {
  if (!reading_) output_ += ']';
}

std::vector<std::string> Archive::Keys() const {
  std::vector<std::string> keys;
  for (const auto& member : reader_->Node().items()) {
    if (!member.value().is_null()) keys.push_back(member.key());
  }
  return keys;
}

void Archive::WriteNull() { output_ += "null"; }

void Archive::WriteSeparator() {
  if (output_.back() != '{' && output_.back() != '[') output_ += ',';
}

std::optional<std::vector<JsonChild>> JsonChildren(std::string_view text) {
  nlohmann::ordered_json tree;
  if (Parse(text, tree) || !(tree.is_structured() || tree.is_null())) return std::nullopt;
  std::vector<JsonChild> children;
  for (const auto& child : tree.items()) children.push_back({child.key(), child.value().dump()});
  return children;
}

}  // namespace platform
