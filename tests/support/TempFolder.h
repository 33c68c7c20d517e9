// An empty folder that goes away with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kelvaro {

// Owns one folder on disk. Copying is deleted because two owners would both remove the same
// folder.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string holds the real name only after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    _path = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& Path() const { return _path; }

  void Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << text;
  }

  std::string Read(const std::filesystem::path& file) const {
    std::ostringstream text;
    // A file that cannot be opened gives an empty string.
    text << std::ifstream(_path / file, std::ios::binary).rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path _path;
};

}  // namespace kelvaro
