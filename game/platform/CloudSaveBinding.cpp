/*
 * Copies the save file to where cloud archives are made from, then has the login object see to the
 * archive.
 */
#include "game/platform/CloudSaveBinding.h"

#include <filesystem>

#include "engine/data/SaveStore.h"
#include "game/platform/LoginManager.h"

namespace kelvaro {

void CloudSaveBinding::SendSave() {
  if (!SaveStore::FileExists()) return;
  // Flushed first, so that the copy holds the latest values.
  SaveStore::Flush();
  const std::filesystem::path copy = LoginManager::CloudSaveFile();
  std::error_code failure;
  std::filesystem::copy_file(SaveStore::FilePath(), copy, std::filesystem::copy_options::overwrite_existing, failure);
  // Stops here on a failed copy, so that no archive is made from a stale or missing file.
  if (failure) return Log::Error("{}: cannot be written: {}", PathExcerpt(copy), failure.message());
  LoginManager::instance->TapTapLoginCloudSave();
}

}  // namespace kelvaro
