// What the game needs of the game store: accounts, play-time compliance, leaderboards and cloud saves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace kelvaro {

namespace ComplianceCode {
inline constexpr int LoginSuccess = 500;
inline constexpr int Exited = 1000;
inline constexpr int SwitchAccount = 1001;
inline constexpr int OutsidePlayPeriod = 1030;
inline constexpr int PlayTimeUsedUp = 1050;
inline constexpr int AgeLimit = 1100;
inline constexpr int ClientOrNetworkError = 1200;
inline constexpr int VerificationStopped = 9002;
}  // namespace ComplianceCode

struct StoreOptions {
  std::string ClientId;
  std::string ClientToken;
  int ScreenOrientation = 0;
  bool ShowSwitchAccount = false;
  bool UseAgeRange = false;
};

struct StoreFailure {
  enum class Cause { Store, Cancelled, Other };

  Cause Kind = Cause::Store;
  int Code = 0;
  std::string Message;
};

/// `Value` means nothing when there is a failure.
template <class T>
struct StoreResult {
  T Value{};
  std::optional<StoreFailure> Failure;
};

struct StoreAccount {
  std::string UnionId;
};

struct ScoreItem {
  std::string LeaderboardId;
  std::int64_t Score = 0;
};

struct ArchiveDescription {
  std::string Name;
  std::string Summary;
  std::string Extra;
  int Playtime = 0;
};

/// Its results and callbacks arrive on the main thread, on a later frame than the call that led to them.
class GameStore : public Component {
 public:
  template <class T>
  using Reply = Callback<const StoreResult<T>&>;

  /// A `ComplianceCode` and a message. It may come at any time, also during play.
  EventList<int, const std::string&> ComplianceResult;
  EventList<int> CloudSaveResult;

  virtual void Init(const StoreOptions& options) = 0;
  /// The store shows a prompt of its own if an update is forced.
  virtual void CheckForceUpdate() = 0;

  virtual void GetCurrentAccount(Reply<std::optional<StoreAccount>> reply) = 0;
  virtual void LoginWithScopes(const std::vector<std::string>& scopes, Reply<StoreAccount> reply) = 0;
  virtual void Logout() = 0;

  virtual void StartCompliance(const std::string& userId) = 0;
  virtual void ExitCompliance() = 0;

  /// The reply is the store's response in text form.
  virtual void SubmitScores(const std::vector<ScoreItem>& scores, Reply<std::string> reply) = 0;
  virtual void OpenLeaderboard(const std::string& leaderboardId, const std::string& collection) = 0;

  virtual void GetArchiveList(Reply<std::vector<ArchiveDescription>> reply) = 0;
  virtual void CreateArchive(const ArchiveDescription& description, const std::filesystem::path& file,
                             Reply<ArchiveDescription> reply) = 0;
};

}  // namespace kelvaro
