/*
 * Holds the save's entries in memory and hands a copy of them to a worker thread, which turns them
 * into one JSON record and writes it through SafeFile. Set and Find work on the entries, reading
 * the file first if it is not cached; Commit puts the copy in _pending and wakes the worker. The
 * lock guards _pending, _writing and _closing, while the file and _failing are touched outside it,
 * so callers Flush before they read or delete.
 */
#include "engine/data/SaveStore.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace kelvaro {

namespace fs = std::filesystem;

// The thread starts at once and uses the lock and the flags, so _worker has to stay the last
// member declared.
SaveStore::SaveStore() : _file(World::Options().DataPath / ".Save/SaveFile.es3"), _worker([this] { Work(); }) {}

SaveStore::~SaveStore() {
  {
    const std::scoped_lock lock(_lock);
    _closing = true;
  }
  _changed.notify_all();
  _worker.join();
}

bool SaveStore::CacheFile(const SafeFile::Check& check) {
  Flush();
  SaveStore& store = Get();
  // What the disk refused to take is newer than what it holds.
  if (store._failing && store._exists) return true;

  const std::optional<Json> record = store._file.Read(check);
  // Set even when no file was found, so that later lookups do not go to the disk again.
  store._cached = true;
  store._exists = record.has_value();
  store._entries.clear();
  if (!record) return false;
  for (const auto& [key, value] : record->Members()) store._entries.push_back({key, nullptr, value});
  return true;
}

bool SaveStore::FileExists() {
  return Get()._cached ? Get()._exists : CacheFile();
}

void SaveStore::DeleteFile() {
  SaveStore& store = Get();
  Flush();
  store._entries.clear();
  store._cached = true;
  store._exists = false;
  try {
    store._file.Delete();
  } catch (const std::system_error& failure) {
    Log::Error("{}: cannot be deleted: {}", QuotedPath(), failure.code().message());
  }
}

bool SaveStore::DirectoryExists(const fs::path& folder) {
  std::error_code ignored;
  return fs::is_directory(World::Options().DataPath / folder, ignored);
}

void SaveStore::DeleteDirectory(const fs::path& folder) {
  Flush();
  std::error_code failure;
  fs::remove_all(World::Options().DataPath / folder, failure);
  if (failure) Log::Error("{}: cannot be deleted: {}", folder.string(), failure.message());
  // The folder may have held the save, so the next access reads again. Clearing _exists also gets
  // that read past the early return in CacheFile after a failed write.
  Get()._cached = false;
  Get()._exists = false;
}

void SaveStore::Commit() {
  SaveStore& store = Get();
  if (!store._cached) CacheFile();
  store._exists = true;
  ++store._commits;
  {
    const std::scoped_lock lock(store._lock);
    // Replaces a copy the worker has not taken yet: of two quick commits, the newer may be the
    // only one written, and it holds every key.
    store._pending = store._entries;
  }
  store._changed.notify_all();
}

void SaveStore::Flush() {
  SaveStore& store = Get();
  std::unique_lock lock(store._lock);
  // Both are needed: the worker empties _pending before it starts writing.
  store._changed.wait(lock, [&] { return !store._pending && !store._writing; });
}

Json SaveStore::Find(std::string_view key) {
  if (!_cached) CacheFile();
  const auto entry = std::ranges::find(_entries, key, &Entry::Key);
  if (entry == _entries.end()) return {};
  if (!entry->Saved) return entry->Cached;

  // A value set by the game exists only as a function that writes it, so it is written out and
  // parsed back, as a load from the file would see it.
  JsonWriter writer;
  (*entry->Saved)(writer.BeginRecord().Key(key));
  return Json::Parse(writer.EndRecord().Take(), PathExcerpt(_file.Path()))[key];
}

void SaveStore::Set(std::string_view key, Write write) {
  if (!_cached) CacheFile();
  Entry entry{std::string(key), std::make_shared<const Write>(std::move(write))};
  const auto known = std::ranges::find(_entries, key, &Entry::Key);
  (known == _entries.end() ? _entries.emplace_back() : *known) = std::move(entry);
}

void SaveStore::Work() {
  std::unique_lock lock(_lock);
  while (true) {
    _changed.wait(lock, [&] { return _pending || _closing; });
    // Pending work is looked at before _closing, so the last commit is written before the thread
    // ends.
    if (!_pending) return;
    std::vector<Entry> entries = *std::exchange(_pending, std::nullopt);
    _writing = true;
    // Unlocked during the write, so that Commit does not wait for the disk.
    lock.unlock();
    WriteFile(entries);
    entries.clear();
    lock.lock();
    _writing = false;
    _changed.notify_all();
  }
}

void SaveStore::WriteFile(const std::vector<Entry>& entries) {
  JsonWriter writer;
  writer.BeginRecord();
  for (const Entry& entry : entries) {
    writer.Key(entry.Key);
    if (entry.Saved) {
      (*entry.Saved)(writer);
    } else {
      writer.Raw(entry.Cached.Dump());
    }
  }
  try {
    _file.Write(writer.EndRecord().Take());
    _failing = false;
  } catch (const std::system_error& failure) {
    // Only the first failure in a row is logged; a write that succeeds resets the flag.
    if (std::exchange(_failing, true)) return;
    // On the worker, which has no world to ask.
    Log::Error("{}: cannot be written, and will be tried again: {}", PathExcerpt(_file.Path()),
               failure.code().message());
  }
}

}  // namespace kelvaro
