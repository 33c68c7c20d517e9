// A JSON file that is replaced whole or not at all, with its last good version kept beside it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace kelvaro {

/// Every operation locks the folder, so two copies of the game cannot tear each other's writes.
class SafeFile {
 public:
  enum class Step {
    Create,
    WriteFirstHalf,
    WriteSecondHalf,
    Sync,
    LinkBackup,
    RenameBackup,
    Rename,
    SyncFolder,
    KeepAside
  };

  /// Besides the first copy of a damaged file, which shows how the damage began, only the newest are kept: a folder
  /// that is damaged at every start would otherwise fill the disk.
  static constexpr int NewestCopiesKept = 4;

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
  /// One that cannot be kept aside now, as in a folder that is read-only for a moment, is kept by the next write.
  std::optional<Json> Read(const Check& check = {});
  /// Throws `std::system_error`, leaving the old contents, and so it does where a damaged file is still to be kept.
  void Write(std::string_view text);
  /// The backup goes too, while a damaged file that is still to be kept aside is kept first.
  void Delete();
  /// Keeps a copy of the file as it stands beside it, unless one is there already, and names the copy: for a reader
  /// that could take in only part of it, before a write puts less in its place. Throws `std::system_error`.
  std::filesystem::path KeepAside() const;

  /// Lets a test break a write just before any of its steps, or the keeping aside of a damaged file.
  std::function<void(Step)> BeforeStep = [](Step) {};

 private:
  /// A damaged file that is yet to be kept aside. One in use stays in place, and a copy of it is kept.
  struct Unkept {
    std::filesystem::path File;
    bool InUse = false;
  };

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
  std::filesystem::path AsidePath(int number) const { return Beside(".damaged-" + std::to_string(number)); }
  /// The numbers of the copies kept aside, the lowest first.
  std::vector<int> KeptNumbers() const;
  /// What a recovery that stopped short leaves undone.
  std::string WhatIsLeft() const;
  /// Under the folder's lock: the first that is still to be kept, now kept.
  std::filesystem::path KeepNextUnkept();
  /// Under the folder's lock, so that nothing written loses what could not be read.
  void KeepUnkept();
  /// All under the folder's lock. A copy leaves the file in place; one that is there already serves. Each new copy
  /// takes a number above every other, and the copies past the first and the newest go.
  std::filesystem::path KeepCopy(const std::filesystem::path& file) const;
  std::filesystem::path MoveAside(const std::filesystem::path& file) const;
  std::filesystem::path NewAsidePath() const;
  void RemoveOldCopies() const;
  std::optional<Json> Recover(const Reading& main, const Reading& backup);
  void ClearWorkingNames() const;
  void KeepBackup() const;

  std::filesystem::path _path;
  /// Left by the last read, in the order they are kept.
  std::vector<Unkept> _unkept;
};

}  // namespace kelvaro
