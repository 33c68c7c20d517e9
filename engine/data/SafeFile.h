// A JSON file that is replaced whole or not at all, with its last good version kept beside it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/data/Json.h"

namespace kelvaro {

/// Every operation locks the folder, so two copies of the game cannot tear each other's writes.
class SafeFile {
 public:
  enum class Step { Create, WriteFirstHalf, WriteSecondHalf, Sync, LinkBackup, RenameBackup, Rename, SyncFolder };

  explicit SafeFile(std::filesystem::path path) : _path(std::move(path)) {}

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path BackupPath() const { return Beside(".bak"); }

  /// The file's record; nothing when there is no file. A damaged one is moved aside and the backup takes its place.
  std::optional<Json> Read() const;
  /// Throws `std::system_error`, leaving the old contents.
  void Write(std::string_view text) const;
  /// The backup goes too.
  void Delete() const;
  /// Keeps a copy of the file as it stands beside it, unless one is there already, and names the copy: for a reader
  /// that could take in only part of it, before a write puts less in its place. Throws `std::system_error`.
  std::filesystem::path KeepAside() const;

  /// Lets a test break a write just before any of its steps.
  std::function<void(Step)> BeforeStep = [](Step) {};

 private:
  std::filesystem::path Beside(std::string_view suffix) const { return _path.string() + std::string(suffix); }
  std::filesystem::path UnusedAsidePath() const;
  std::optional<Json> Recover(std::string_view damage) const;
  void KeepBackup() const;

  std::filesystem::path _path;
};

}  // namespace kelvaro
