// The identifiers and keys that the services are set up with. Keys are never logged.
#pragma once

#include <filesystem>
#include <string>

namespace kelvaro {

struct AdvertisementSettings {
  std::string AppId;
  std::string AppKey;
  std::string Placement;
};

struct ServiceSettings {
  AdvertisementSettings Ads;

  /// Whatever `file` leaves out, or everything when it is empty, comes from the content's `services.json`.
  static ServiceSettings Load(const std::filesystem::path& file);
};

}  // namespace kelvaro
