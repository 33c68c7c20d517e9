/*
 * Finds the content folder beside the running executable and loads whole folders of JSON from it;
 * one file that fails to parse fails the load.
 */
#include "engine/data/ContentFiles.h"

#include <set>

namespace kelvaro {

namespace fs = std::filesystem;

fs::path ContentFiles::ProgramFolder() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::vector<Json> ContentFiles::ReadAll(const fs::path& folder) {
  std::error_code failure;
  // Directory iteration has no set order, so the sorted set fixes it.
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(Folder() / folder, failure)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  if (failure) throw DataError((Folder() / folder).string() + ": cannot be read");

  std::vector<Json> documents;
  for (const fs::path& file : files) documents.push_back(Json::ReadFile(file));
  return documents;
}

}  // namespace kelvaro
