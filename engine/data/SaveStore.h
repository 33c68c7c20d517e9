// The save file: typed values by key, gathered on the main thread and written whole by a worker.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/SafeFile.h"
#include "engine/data/SaveValue.h"

namespace kelvaro {

class SaveStore : public System {
 public:
  SaveStore();
  /// Finishes a pending write.
  ~SaveStore() override;

  static std::filesystem::path FilePath() { return Get()._file.Path(); }
  /// The file as a line names it.
  static std::string QuotedPath() { return PathExcerpt(FilePath()); }
  /// Reads the whole file into memory, mending it if need be, with `check` to tell a damaged one. False when there is
  /// none.
  static bool CacheFile(const SafeFile::Check& check = {});
  /// Whether there is a file, or one on its way to the disk.
  static bool FileExists();
  static void DeleteFile();

  static bool DirectoryExists(const std::filesystem::path& folder);
  static void DeleteDirectory(const std::filesystem::path& folder);

  /// Sets a key in memory. `value` becomes text on the worker.
  template <class T>
  static void Save(std::string_view key, T value) {
    Get().Set(key, [value = std::move(value)](JsonWriter& writer) { SaveValue::Write(writer, value); });
  }
  /// Sends every key to the disk as one write, without waiting for it.
  static void Commit();
  /// How many writes have been sent, so that a caller can tell the frames in which the game saved.
  static std::uint64_t Commits() { return Get()._commits; }
  /// Waits until nothing is left to write.
  static void Flush();

  static bool KeyExists(std::string_view key) { return static_cast<bool>(Get().Find(key)); }

  /// Nothing when `read` refuses the value, which is logged.
  template <class Read>
  static auto Checked(const Json& value, Read read) -> std::optional<decltype(read(value))> {
    try {
      return read(value);
    } catch (const DataError& failure) {
      Log::Warning("{}; passed over", failure.what());
      return std::nullopt;
    }
  }

  /// Nothing when the key is missing, or its value is refused.
  template <class Read>
  static auto LoadWith(std::string_view key, Read read) {
    const Json value = Get().Find(key);
    return value ? Checked(value, read) : std::nullopt;
  }

  template <class T>
  static std::optional<T> Load(std::string_view key) {
    return LoadWith(key, SaveValue::Read<T>);
  }

  template <class T>
  static T Load(std::string_view key, T fallback) {
    return Load<T>(key).value_or(std::move(fallback));
  }

  /// A number outside the range counts as missing too.
  template <class T>
  static T Load(std::string_view key, T fallback, T min, T max) {
    return LoadWith(key, [&](const Json& value) { return value.Between(min, max); }).value_or(fallback);
  }

  /// A list in which a bad entry is logged and skipped.
  template <class T>
  static std::optional<std::vector<T>> LoadList(std::string_view key) {
    return LoadWith(key, [](const Json& list) {
      std::vector<T> entries;
      for (const Json& item : list.Items()) {
        if (auto entry = Checked(item, SaveValue::Read<T>)) entries.push_back(std::move(*entry));
      }
      return entries;
    });
  }

  /// For tests. Set its hook only while nothing is being written.
  static SafeFile& File() { return Get()._file; }

 private:
  using Write = std::function<void(JsonWriter&)>;

  struct Entry {
    std::string Key;
    /// What the game saved; when empty, the value is still the cached file's.
    std::shared_ptr<const Write> Saved;
    Json Cached;
  };

  static SaveStore& Get() { return World::Use<SaveStore>(); }
  Json Find(std::string_view key);
  void Set(std::string_view key, Write write);
  void Work();
  void WriteFile(const std::vector<Entry>& entries);

  SafeFile _file;
  std::vector<Entry> _entries;
  bool _cached = false;
  bool _exists = false;
  std::uint64_t _commits = 0;

  std::mutex _lock;
  std::condition_variable _changed;
  std::optional<std::vector<Entry>> _pending;
  bool _writing = false;
  bool _closing = false;
  /// The worker's own: a disk that stays full is reported once, not every second.
  bool _failing = false;
  std::thread _worker;
};

}  // namespace kelvaro
