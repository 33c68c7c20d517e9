// A JSON file that is replaced whole or not at all, with its last good version kept beside it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace kelvaro {

/// Every operation locks the folder, so two copies of the game cannot tear each other's writes.
class SafeFile {
 public:
  enum class Step { Create, WriteFirstHalf, WriteSecondHalf, Sync, LinkBackup, RenameBackup, Rename, SyncFolder };

  /// Thrown by a `Check` where a record is damaged yet worth more than nothing: with no good backup, it is used.
  struct Salvageable : DataError {
    using DataError::DataError;
  };
  /// Throws `DataError` where a record that parses cannot stand for the file all the same.
  using Check = std::function<void(const Json& record)>;

  /// For a `Check`: throws `DataError` where `list` is none, or holds entries of which `read` takes not one. A bad
  /// entry among good ones costs only itself, but a list that has lost every entry costs as much as one that is none.
  static void CheckList(const Json& list, const std::function<void(const Json& entry)>& read);

  explicit SafeFile(std::filesystem::path path) : _path(std::move(path)) {}

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path BackupPath() const { return Beside(".bak"); }

  /// The file's record; nothing when there is none. A damaged or missing file gives way to a good backup. Every
  /// damaged one is kept aside, never to be written over; with no good backup, a salvageable record is still used.
  std::optional<Json> Read(const Check& check = {}) const;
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
  /// A file as it was read: its record where that can be used, and what is wrong with it.
  struct Reading {
    bool Exists = false;
    std::optional<Json> Record;
    /// Empty when the file is good.
    std::string Damage;
    bool IsGood() const { return Record && Damage.empty(); }
  };

  static Reading ReadWith(const std::filesystem::path& path, const Check& check);
  std::filesystem::path UnusedAsidePath() const;
  /// Both under the folder's lock. A copy leaves the file in place; one that is there already serves.
  std::filesystem::path KeepCopy(const std::filesystem::path& file) const;
  std::filesystem::path MoveAside(const std::filesystem::path& file) const;
  std::optional<Json> Recover(const Reading& main, const Reading& backup) const;
  void ClearWorkingNames() const;
  void KeepBackup() const;

  std::filesystem::path _path;
};

}  // namespace kelvaro
