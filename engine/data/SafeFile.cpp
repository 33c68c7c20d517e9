#include "engine/data/SafeFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    Check(_descriptor);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(_descriptor); }

  void Write(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t written = write(_descriptor, text.data(), text.size());
      if (written < 0 && errno == EINTR) continue;
      Check(written);
      text.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  void Sync() const { Check(fsync(_descriptor)); }

  /// Held until this closes. A file system without locks is still worth saving to, so failure is let pass.
  void Lock() const {
    while (flock(_descriptor, LOCK_EX) < 0 && errno == EINTR) continue;
  }

 private:
  static void Check(ssize_t result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
  }

  int _descriptor;
};

struct LockedFolder : Descriptor {
  explicit LockedFolder(const fs::path& file) : Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY) { Lock(); }
};

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

/// Gives a file a second name, or a copy where the file system has no links.
void Duplicate(const fs::path& from, const fs::path& to) {
  fs::remove(to);
  std::error_code noLinks;
  fs::create_hard_link(from, to, noLinks);
  if (noLinks) fs::copy_file(from, to);
}

bool SameBytes(const fs::path& one, const fs::path& other) {
  std::error_code failure;
  if (fs::file_size(one, failure) != fs::file_size(other, failure) || failure) return false;
  std::ifstream first(one, std::ios::binary);
  std::ifstream second(other, std::ios::binary);
  return std::equal(std::istreambuf_iterator<char>(first), {}, std::istreambuf_iterator<char>(second), {});
}

Json ReadRecord(const fs::path& path) {
  Json record = Json::ReadFile(path);
  if (!record.IsRecord()) record.Fail("expected a record");
  return record;
}

}  // namespace

std::optional<Json> SafeFile::Read(const Check& check) {
  // What this reading finds damaged is all there is to keep.
  _unkept.clear();
  const Reading main = ReadWith(_path, check);
  if (main.IsGood()) return main.Record;
  if (!main.Exists && !Exists(BackupPath())) return std::nullopt;
  return Recover(main, ReadWith(BackupPath(), check));
}

void SafeFile::CheckList(const Json& list, const std::function<void(const Json&)>& read) {
  const std::vector<Json> entries = list.Items();
  std::string first;
  for (const Json& entry : entries) {
    try {
      read(entry);
      return;
    } catch (const DataError& damage) {
      if (first.empty()) first = damage.what();
    }
  }
  if (entries.size() > 1)
    throw DataError(fmt::format("{}; no entry of the {} in the list can be read", first, entries.size()));
  if (!entries.empty()) throw DataError(first);
}

SafeFile::Reading SafeFile::ReadWith(const fs::path& path, const Check& check) {
  Reading reading{.Exists = Exists(path)};
  if (!reading.Exists) return reading;
  try {
    Json record = ReadRecord(path);
    try {
      if (check) check(record);
    } catch (const Salvageable& damage) {
      reading.Damage = damage.what();
    }
    reading.Record = std::move(record);
  } catch (const DataError& damage) {
    reading.Damage = damage.what();
  }
  return reading;
}

std::optional<Json> SafeFile::Recover(const Reading& main, const Reading& backup) {
  // A good backup first; else the newest record that can be used in part, which is worth more than a new game.
  const Reading* used = backup.IsGood() || !main.Record ? &backup : &main;
  if (!used->Record) used = nullptr;
  // A file in use stays in place too, so that a stop before the next save finds it again.
  if (main.Exists) _unkept.push_back({_path, used == &main});
  if (backup.Exists && !backup.IsGood()) _unkept.push_back({BackupPath(), used == &backup});

  std::string line = main.Exists ? main.Damage : PathExcerpt(_path) + ": is missing";
  try {
    const LockedFolder folder(_path);
    if (main.Exists) line += fmt::format("; kept as {}", KeepNextUnkept().filename().string());
    if (!backup.Exists) {
      line += "; there is no backup";
    } else if (backup.IsGood()) {
      line += "; the backup took its place";
    } else {
      line += fmt::format("; the backup is damaged{} ({}), kept as {}", main.Exists ? " too" : "", backup.Damage,
                          KeepNextUnkept().filename().string());
    }
    // Until this rename there may be no file, and a missing one beside its backup reads as this again.
    if (used == &backup) fs::rename(BackupPath(), _path);
    if (used && !used->IsGood()) {
      line += fmt::format("; what can be read of the {} is used", used == &main ? "file" : "backup");
    }
    Log::Error("{}", line);
  } catch (const std::system_error& failure) {
    Log::Error("{}; {}: {}", line, WhatIsLeft(), failure.code().message());
  }
  return used ? used->Record : std::nullopt;
}

std::string SafeFile::WhatIsLeft() const {
  if (_unkept.empty()) return "the backup cannot take its place yet";
  return fmt::format("{} cannot be kept aside yet, and nothing is written over it until it is",
                     _unkept.front().File.filename().string());
}

fs::path SafeFile::KeepNextUnkept() {
  BeforeStep(Step::KeepAside);
  const Unkept& next = _unkept.front();
  const fs::path aside = next.InUse ? KeepCopy(next.File) : MoveAside(next.File);
  _unkept.erase(_unkept.begin());
  return aside;
}

void SafeFile::KeepUnkept() {
  while (!_unkept.empty()) {
    const fs::path file = _unkept.front().File;
    // Another copy of the game may have kept it already.
    if (!Exists(file)) {
      _unkept.erase(_unkept.begin());
      continue;
    }
    const fs::path aside = KeepNextUnkept();
    Log::Warning("{}: the damaged file is now kept as {}", PathExcerpt(file), aside.filename().string());
  }
}

void SafeFile::Write(std::string_view text) {
  fs::create_directories(_path.parent_path());
  const LockedFolder folder(_path);
  ClearWorkingNames();
  KeepUnkept();

  BeforeStep(Step::Create);
  const Descriptor fresh(Beside(".tmp"), O_WRONLY | O_CREAT | O_TRUNC);
  BeforeStep(Step::WriteFirstHalf);
  fresh.Write(text.substr(0, text.size() / 2));
  BeforeStep(Step::WriteSecondHalf);
  fresh.Write(text.substr(text.size() / 2));
  BeforeStep(Step::Sync);
  fresh.Sync();

  KeepBackup();
  BeforeStep(Step::Rename);
  fs::rename(Beside(".tmp"), _path);
  BeforeStep(Step::SyncFolder);
  folder.Sync();
}

void SafeFile::ClearWorkingNames() const {
  for (const char* suffix : {".tmp", ".bak.tmp", ".bak"}) {
    const fs::path path = Beside(suffix);
    std::error_code ignored;
    // A folder by one of these names would stop every save.
    if (!Exists(path) || fs::is_regular_file(path, ignored)) continue;
    Log::Error("{}: is not a file; kept as {}", PathExcerpt(path), MoveAside(path).filename().string());
  }
}

void SafeFile::KeepBackup() const {
  if (!Exists(_path)) return;
  BeforeStep(Step::LinkBackup);
  Duplicate(_path, Beside(".bak.tmp"));
  BeforeStep(Step::RenameBackup);
  fs::rename(Beside(".bak.tmp"), BackupPath());
}

void SafeFile::Delete() {
  if (!Exists(_path.parent_path())) return;
  const LockedFolder folder(_path);
  KeepUnkept();
  for (const char* suffix : {".tmp", ".bak.tmp", ".bak", ""}) fs::remove(Beside(suffix));
  folder.Sync();
}

fs::path SafeFile::KeepAside() const {
  const LockedFolder folder(_path);
  const fs::path aside = KeepCopy(_path);
  folder.Sync();
  return aside;
}

fs::path SafeFile::KeepCopy(const fs::path& file) const {
  const std::vector<int> kept = KeptNumbers();
  for (const int number : kept) {
    // Read again before anything rewrote it, the file was kept at an earlier start, and once is enough.
    if (SameBytes(file, AsidePath(number))) return AsidePath(number);
  }
  const fs::path aside = NewAsidePath();
  Duplicate(file, aside);
  RemoveOldCopies();
  return aside;
}

fs::path SafeFile::MoveAside(const fs::path& file) const {
  const fs::path aside = NewAsidePath();
  fs::rename(file, aside);
  RemoveOldCopies();
  return aside;
}

fs::path SafeFile::NewAsidePath() const {
  const std::vector<int> kept = KeptNumbers();
  return AsidePath(kept.empty() ? 1 : kept.back() + 1);
}

std::vector<int> SafeFile::KeptNumbers() const {
  const std::string start = Beside(".damaged-").filename().string();
  std::vector<int> numbers;
  for (const fs::directory_entry& entry : fs::directory_iterator(_path.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(start)) continue;
    const std::string_view digits = std::string_view(name).substr(start.size());
    int number = 0;
    const bool read = std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
    // Only the names this gives, so that no two stand for one number, and none leaves no number above it.
    if (read && digits == std::to_string(number) && number > 0 && number < INT_MAX) numbers.push_back(number);
  }
  std::ranges::sort(numbers);
  return numbers;
}

void SafeFile::RemoveOldCopies() const {
  const std::vector<int> kept = KeptNumbers();
  const std::size_t newest = static_cast<std::size_t>(NewestCopiesKept);
  for (std::size_t i = 1; i + newest < kept.size(); ++i) {
    // One that will not go costs only room on the disk.
    std::error_code ignored;
    fs::remove_all(AsidePath(kept[i]), ignored);
  }
}

}  // namespace kelvaro
