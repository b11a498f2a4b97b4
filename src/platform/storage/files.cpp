#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~OpenFile() {
    if (IsOpen()) close(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

  bool WriteAndFlush(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(descriptor_) == 0;
  }

 private:
  int descriptor_;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

Error Describe(std::string_view action, const fs::path& path, std::error_code error) {
  if (!error) return std::nullopt;
  return fmt::format("cannot {} {}: {}", action, path.string(), error.message());
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : "."; }

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  struct stat status;
  if (!file.IsOpen() || fstat(file.Descriptor(), &status) != 0) return std::nullopt;
  if (!S_ISREG(status.st_mode) || static_cast<std::size_t>(status.st_size) > maxBytes) return std::nullopt;

  std::string bytes(status.st_size, '\0');
  for (std::size_t size = 0; size < bytes.size();) {
    const ssize_t count = read(file.Descriptor(), bytes.data() + size, bytes.size() - size);
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count == 0) bytes.resize(size);
    if (count > 0) size += count;
  }
  return bytes;
}

Error WriteFile(const fs::path& path, std::string_view bytes) {
  if (Error error = MakeFolder(FolderOf(path))) return error;
  // The temporary name is always the same, so that the next write clears up after one that was killed. Two running
  // games therefore take turns.
  const OpenFile folder(FolderOf(path), O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) flock(folder.Descriptor(), LOCK_EX);
  const fs::path temporary = path.string() + ".tmp";
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file.IsOpen() || !file.WriteAndFlush(bytes) || rename(temporary.c_str(), path.c_str()) != 0) {
    const std::error_code error = LastError();
    unlink(temporary.c_str());
    return Describe("write", path, error);
  }
  // Flushing the folder makes the new name last. Not every file system can, and the file is whole either way.
  if (folder.IsOpen()) fsync(folder.Descriptor());
  return std::nullopt;
}

Error AppendFile(const fs::path& path, std::string_view bytes) {
  if (Error error = MakeFolder(FolderOf(path))) return error;
  const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
  if (!file.IsOpen()) return Describe("append to", path, LastError());
  const off_t oldSize = lseek(file.Descriptor(), 0, SEEK_END);
  if (file.WriteAndFlush(bytes)) return std::nullopt;
  const std::error_code error = LastError();
  const bool restored = ftruncate(file.Descriptor(), oldSize) == 0;
  return Describe(restored ? "append to" : "append to or restore", path, error);
}

bool FileExists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

Error MakeFolder(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return Describe("make the folder", path, error);
}

Error RemoveFile(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  return Describe("remove", path, error);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error)) files.push_back(entry->path());
  }
  std::ranges::sort(files);
  return files;
}

std::optional<fs::path> KeepAside(const fs::path& path, std::string_view suffix) {
  fs::path aside = fmt::format("{}{}", path.string(), suffix);
  for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}{}{}", path.string(), suffix, number);
  if (rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  return aside;
}

}  // namespace platform
