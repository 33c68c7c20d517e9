// A game store without a network: its accounts, leaderboards and archives live in the data folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "services/LeaderboardPage.h"
#include "services/StoreLedger.h"

namespace kelvaro {

class LocalGameStore : public GameStore {
 public:
  enum class Operation { CurrentAccount, Login, SubmitScores, ArchiveList, CreateArchive };

  Handle<Node> LoginSheet;
  Handle<InputField> NameField;
  Handle<Button> ConfirmButton;
  Handle<Button> CancelButton;
  /// The account of a player who gives no name.
  std::string DefaultPlayer;

  /// Shown when compliance finds that it is not the time to play.
  Handle<Node> RestSheet;
  Handle<Button> SwitchAccountButton;
  Handle<LeaderboardPage> Page;

  /// What every compliance check finds.
  int ComplianceAnswer = ComplianceCode::LoginSuccess;
  /// For trying the game against a store that is down: each operation listed ends in its failure.
  std::map<Operation, StoreFailure> Failing;

  /// Reports a compliance result on the next frame, in place of one that is still on its way.
  void ReportCompliance(int code);

  void Init(const StoreOptions& options) override;
  void CheckForceUpdate() override;
  void GetCurrentAccount(Reply<std::optional<StoreAccount>> reply) override;
  void LoginWithScopes(const std::vector<std::string>& scopes, Reply<StoreAccount> reply) override;
  void Logout() override;
  void StartCompliance(const std::string& userId) override;
  void ExitCompliance() override;
  void SubmitScores(const std::vector<ScoreItem>& scores, Reply<std::string> reply) override;
  void OpenLeaderboard(const std::string& leaderboardId, const std::string& collection) override;
  void GetArchiveList(Reply<std::vector<ArchiveDescription>> reply) override;
  void CreateArchive(const ArchiveDescription& description, const std::filesystem::path& file,
                     Reply<ArchiveDescription> reply) override;

 private:
  void OnCreate() override;
  void Confirm();
  void CloseLoginSheet(const StoreResult<StoreAccount>& result);
  Routine Later(Action news);

  std::optional<StoreFailure> Obstacle(Operation operation) const;
  template <class T>
  void Answer(Reply<T> reply, StoreResult<T> result);
  /// Answers with the failure that stands in the operation's way, if one does.
  template <class T>
  bool Refuses(Operation operation, const Reply<T>& reply);

  StoreLedger _ledger;
  bool _initialised = false;
  std::vector<Reply<StoreAccount>> _awaitingLogin;
  int _complianceCheck = 0;
};

}  // namespace kelvaro
