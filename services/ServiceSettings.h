// The identifiers and keys that the services are set up with. Keys and tokens are never logged.
#pragma once

#include <filesystem>
#include <string>

namespace kelvaro {

struct AdvertisementSettings {
  std::string AppId;
  std::string AppKey;
  std::string Placement;
};

struct GameStoreSettings {
  std::string ClientId;
  std::string ClientToken;
  /// What the local store's compliance check answers.
  int ComplianceAnswer = 0;
};

struct LeaderboardIds {
  std::string DailyProfit;
  std::string PackageBoxes;
  std::string Litter;
};

struct GiftCodeSettings {
  /// A host name, perhaps with a port. While it is empty, no code can be redeemed.
  std::string Host;
  std::string Nonce;
  /// The authorities to trust in place of the system's. The file gives it relative to itself.
  std::filesystem::path CaFile;
  float TimeoutSeconds = 0;
};

struct ServiceSettings {
  AdvertisementSettings Ads;
  GameStoreSettings Store;
  LeaderboardIds Leaderboards;
  GiftCodeSettings GiftCodes;

  /// Whatever `file` leaves out, or everything when it is empty, comes from the content's `services.json`.
  static ServiceSettings Load(const std::filesystem::path& file);
};

}  // namespace kelvaro
