#include "engine/data/SafeFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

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

std::optional<Json> TryReadRecord(const fs::path& path) {
  try {
    return ReadRecord(path);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<Json> SafeFile::Read() const {
  if (!Exists(_path)) return std::nullopt;
  try {
    return ReadRecord(_path);
  } catch (const DataError& damage) {
    return Recover(damage.what());
  }
}

std::optional<Json> SafeFile::Recover(std::string_view damage) const {
  std::optional<Json> backup = TryReadRecord(BackupPath());
  try {
    const LockedFolder folder(_path);
    const fs::path aside = UnusedAsidePath();
    if (backup) {
      // In this order there is no moment without a file, which would read as a new game.
      Duplicate(_path, aside);
      fs::rename(BackupPath(), _path);
    } else {
      fs::rename(_path, aside);
      if (Exists(BackupPath())) fs::rename(BackupPath(), UnusedAsidePath());
    }
    Log::Error("{}; moved aside as {}, and {}", damage, aside.filename().string(),
               backup ? "the backup took its place" : "there is no good backup");
  } catch (const std::system_error& failure) {
    Log::Error("{}; it cannot be moved aside: {}", damage, failure.code().message());
  }
  return backup;
}

void SafeFile::Write(std::string_view text) const {
  fs::create_directories(_path.parent_path());
  const LockedFolder folder(_path);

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

void SafeFile::KeepBackup() const {
  if (!Exists(_path)) return;
  BeforeStep(Step::LinkBackup);
  Duplicate(_path, Beside(".bak.tmp"));
  BeforeStep(Step::RenameBackup);
  fs::rename(Beside(".bak.tmp"), BackupPath());
}

void SafeFile::Delete() const {
  if (!Exists(_path.parent_path())) return;
  const LockedFolder folder(_path);
  for (const char* suffix : {".tmp", ".bak.tmp", ".bak", ""}) fs::remove(Beside(suffix));
  folder.Sync();
}

fs::path SafeFile::KeepAside() const {
  const LockedFolder folder(_path);
  fs::path aside;
  for (int number = 1; Exists(aside = Beside(fmt::format(".damaged-{}", number))); ++number) {
    // Read again before anything rewrote it, the file was kept at an earlier start, and once is enough.
    if (SameBytes(_path, aside)) return aside;
  }
  Duplicate(_path, aside);
  folder.Sync();
  return aside;
}

fs::path SafeFile::UnusedAsidePath() const {
  for (int number = 1;; ++number) {
    fs::path aside = Beside(fmt::format(".damaged-{}", number));
    if (!Exists(aside)) return aside;
  }
}

}  // namespace kelvaro
