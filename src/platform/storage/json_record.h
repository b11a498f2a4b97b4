#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/error.h"

// Records as JSON, by field name. A record lists its fields once, for both directions:
//
//   struct Barn {
//     int Day = 1;
//     std::vector<Item> Items;
//     void Fields(platform::Archive& a) {
//       a("Day", Day);
//       a("Items", Items);
//     }
//   };
//
// A field is a bool, a signed integer, a float or double, a string, an enum (stored as its number, and not checked
// against its names), a glm::vec2 or vec3 (stored as {x, y, z}), a record, a shared_ptr to a record, or a vector, deque
// or map by string of any of these. A list that was read never holds an empty pointer.
namespace platform {

class Archive;

template <typename T>
concept Record = requires(T& record, Archive& archive) {
  record.Fields(archive);
};

// Returns the record as compact JSON, its keys in the order of its Fields. The text is always valid: bytes that are not
// UTF-8 become U+FFFD, and a number that is not finite becomes 0.
template <Record T>
std::string ToJson(const T& record);

// Reads a text over a record. A key that is absent or null keeps its field, an unknown key is ignored, and lists and
// maps are replaced. Broken JSON, a value of the wrong shape, a number out of its field's range or absurd nesting give
// an error that names the place, and leave the record unchanged: the text is first tried on a new record of the type.
template <Record T>
[[nodiscard]] Error FromJson(std::string_view text, T& record);

struct JsonChild {
  std::string Key;
  std::string Json;
};

// Returns the members of a JSON object in the text's order, or the elements of a list under the keys "0", "1" and so
// on. The text "null" has no children. Any other text gives nothing.
std::optional<std::vector<JsonChild>> JsonChildren(std::string_view text);

// Carries a record's fields to or from JSON.
class Archive {
 public:
  ~Archive();

  // Writes or reads one field.
  template <typename T>
  void operator()(std::string_view key, T& value) {
    if (!EnterField(key)) return;
    Value(value);
    Leave();
  }

  // The same, but reading fails when the key is absent or null.
  template <typename T>
  void Required(std::string_view key, T& value) {
    if (IsReading() && !Has(key)) FailAsMissing(key);
    (*this)(key, value);
  }

  // The same for a vector or deque, but reading drops the elements that fail and keeps the others.
  template <typename List>
  void Lenient(std::string_view key, List& list) {
    if (!EnterField(key)) return;
    Elements(list, /*lenient=*/true);
    Leave();
  }

  bool IsReading() const { return reading_; }

  // Tells whether the record being read has a value under the key. It is false when writing.
  bool Has(std::string_view key) const;

  // Makes the reading fail, for a record that checks its own values. It does nothing when writing.
  void Fail(std::string_view reason);

 private:
  template <Record T>
  friend std::string ToJson(const T& record);
  template <Record T>
  friend Error FromJson(std::string_view text, T& record);

  Archive();
  explicit Archive(std::string_view textToRead);

  void Value(bool& value);
  void Value(float& value);
  void Value(double& value);
  void Value(std::string& value);
  void Value(glm::vec2& value);
  void Value(glm::vec3& value);

  template <std::signed_integral T>
  void Value(T& value) {
    Whole<T>(value);
  }

  template <typename T>
  requires std::is_enum_v<T>
  void Value(T& value) { Whole<std::underlying_type_t<T>>(value); }

  template <Record T>
  void Value(T& record) {
    if (!BeginObject()) return;
    record.Fields(*this);
    EndObject();
  }

  template <Record T>
  void Value(std::shared_ptr<T>& pointer) {
    if (!pointer && !reading_) return WriteNull();
    if (!pointer) pointer = std::make_shared<T>();
    Value(*pointer);
  }

  template <typename T>
  void Value(std::vector<T>& list) {
    Elements(list, /*lenient=*/false);
  }

  template <typename T>
  void Value(std::deque<T>& list) {
    Elements(list, /*lenient=*/false);
  }

  template <typename T, typename Less>
  void Value(std::map<std::string, T, Less>& map) {
    if (!BeginObject()) return;
    if (reading_) {
      map.clear();
      for (const std::string& key : Keys()) map.try_emplace(key);
    }
    for (auto& [key, value] : map) (*this)(key, value);
    EndObject();
  }

  template <typename Number, typename T>
  void Whole(T& value) {
    using Limits = std::numeric_limits<Number>;
    const std::int64_t number = WholeNumber(static_cast<std::int64_t>(value), Limits::min(), Limits::max());
    if (reading_) value = static_cast<T>(number);
  }

  template <typename List>
  void Elements(List& list, bool lenient) {
    if (!BeginList()) return;
    if (reading_) {
      list.clear();
      for (std::size_t index = 0; EnterElement(index); ++index) {
        typename List::value_type element{};
        Value(element);
        if (!(lenient && TakeError())) list.push_back(std::move(element));
        Leave();
      }
    } else {
      for (auto&& element : list) WriteElement(element);
    }
    EndList();
  }

  template <typename T>
  void WriteElement(T& element) {
    WriteSeparator();
    Value(element);
  }

  // An empty pointer is left out, since it could not be read back.
  template <typename T>
  void WriteElement(std::shared_ptr<T>& element) {
    if (element) WriteElement(*element);
  }

  void WriteElement(std::vector<bool>::reference bit) {
    bool element = bit;
    WriteElement(element);
  }

  std::int64_t WholeNumber(std::int64_t value, std::int64_t least, std::int64_t most);
  template <typename T>
  void Fraction(T& value);
  bool EnterField(std::string_view key);
  bool EnterElement(std::size_t index);
  void Leave();
  void FailAsMissing(std::string_view key);
  bool BeginObject();
  void EndObject();
  bool BeginList();
  void EndList();
  std::vector<std::string> Keys() const;
  void WriteNull();
  void WriteSeparator();
  Error TakeError();

  struct Reader;
  const bool reading_;
  std::unique_ptr<Reader> reader_;
  std::string output_;
  Error error_;
};

template <Record T>
std::string ToJson(const T& record) {
  Archive archive;
  archive.Value(const_cast<T&>(record));  // Fields serves both directions, and writing changes nothing.
  return std::move(archive.output_);
}

template <Record T>
Error FromJson(std::string_view text, T& record) {
  Archive archive(text);
  T trial{};
  archive.Value(trial);
  if (!archive.error_) archive.Value(record);
  return archive.TakeError();
}

}  // namespace platform
