// The game's side of the save store: single keys, and the lists of persisted objects.
#pragma once

#include "engine/data/SaveStore.h"
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"

namespace kelvaro {

class SaveManager : public Component {
 public:
  static inline Handle<SaveManager> Instance;

  /// The save's folder, within the data folder.
  std::string FilePath = ".Save";

  /// False, with `var` emptied, when the file has no such key.
  template <class T>
  static bool Load(std::string_view key, T defaultValue, T& var) {
    const bool present = SaveStore::KeyExists(key);
    var = present ? SaveStore::Load(key, std::move(defaultValue)) : T{};
    return present;
  }

  template <class T>
  static void Save(std::string_view KeyName, T v) {
    SaveStore::Save(KeyName, std::move(v));
    SaveStore::Commit();
  }

  static bool IsFile() { return SaveStore::DirectoryExists(Instance->FilePath); }
  static void DeleteFile() { SaveStore::DeleteDirectory(Instance->FilePath); }

  /// Saves the record of every persisted object under `root`, hidden ones too, in hierarchy order.
  static void SaveObjects(std::string_view key, const Node& root);
  /// Replaces the children of `root` with the objects saved under `key`. Without that key, nothing changes.
  /// The fixed objects that were there, hidden ones too, are there afterwards, in the same places, whatever the save
  /// says.
  static void LoadObjects(std::string_view key, Node& root);

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace kelvaro
