#pragma once

#include <optional>
#include <string>

namespace platform {

// The outcome of an operation that can fail: nothing on success, or else a text that says what went wrong.
//
//   if (const Error error = WriteFile(path, bytes)) LogWarning("The game was not saved: {}", *error);
using Error = std::optional<std::string>;

}  // namespace platform
