/*
 * Answers the game's store requests from a ledger that is saved after each change made here. A
 * request with a reply first passes Refuses, which either sends the failure or lets it go on to
 * the ledger. Replies and events go through Later, so they arrive a frame after the call. A login
 * stays open until its sheet is confirmed or cancelled. Init has to come first, since it loads the
 * ledger and requests are refused until it has accepted an id and a token.
 */
#include "services/LocalGameStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"

namespace kelvaro {
namespace {

using enum StoreFailure::Cause;

const StoreFailure NotInitialised{Store, 1, "no client id or token"};
const StoreFailure NotLoggedIn{Store, 2, "nobody is logged in"};
const StoreFailure UnknownBoard{Store, 3, "there is no such leaderboard"};
const StoreFailure LoginCancelled{Cancelled, 4, "the login was cancelled"};
constexpr int FileErrorCode = 5;
constexpr int ArchiveStoredCode = 0;

}  // namespace

void LocalGameStore::OnCreate() {
  ConfirmButton->OnClick.Add(this, &LocalGameStore::Confirm);
  CancelButton->OnClick.Add(this, [this] { CloseLoginSheet({.Failure = LoginCancelled}); });
  SwitchAccountButton->OnClick.Add(this, [this] { ReportCompliance(ComplianceCode::SwitchAccount); });
}

// The action is taken by value, because the routine outlives the call that started it.
Routine LocalGameStore::Later(Action news) {
  co_await NextFrame();
  news();
}

template <class T>
void LocalGameStore::Answer(Reply<T> reply, StoreResult<T> result) {
  Start(Later([reply, result] { reply(result); }));
}

// The order decides which failure is reported: a listed one wins, then missing initialisation,
// then missing login. Asking for the account and logging in are exempt from the last, as both make
// sense with nobody logged in.
std::optional<StoreFailure> LocalGameStore::Obstacle(Operation operation) const {
  if (Failing.contains(operation)) return Failing.at(operation);
  if (!_initialised) return NotInitialised;
  if (!_ledger.IsLoggedIn && operation != Operation::CurrentAccount && operation != Operation::Login)
    return NotLoggedIn;
  return std::nullopt;
}

// When this returns true the failure is already on its way. The caller must return without
// answering, or the reply would run twice.
template <class T>
bool LocalGameStore::Refuses(Operation operation, const Reply<T>& reply) {
  const std::optional<StoreFailure> failure = Obstacle(operation);
  if (failure) Answer(reply, {.Failure = failure});
  return failure.has_value();
}

void LocalGameStore::Init(const StoreOptions& options) {
  // Once an id and a token are accepted, further calls change nothing. After a call that lacked
  // either, another one may still succeed.
  if (_initialised) return;
  _initialised = !options.ClientId.empty() && !options.ClientToken.empty();
  if (_initialised) _ledger.Load();
  SwitchAccountButton->SetActive(options.ShowSwitchAccount);
}

void LocalGameStore::CheckForceUpdate() {
  Log::Info("The local game store has no update");
}

void LocalGameStore::GetCurrentAccount(Reply<std::optional<StoreAccount>> reply) {
  if (Refuses(Operation::CurrentAccount, reply)) return;
  // Nobody being logged in is a success with an empty account, not a failure.
  Answer(reply, {_ledger.IsLoggedIn ? std::optional(StoreAccount{_ledger.UnionId()}) : std::nullopt});
}

void LocalGameStore::LoginWithScopes(const std::vector<std::string>& /*scopes*/, Reply<StoreAccount> reply) {
  if (Refuses(Operation::Login, reply)) return;
  // Several logins may wait for the same sheet. They all get the one result.
  _awaitingLogin.push_back(std::move(reply));
  NameField->SetText(_ledger.Player.empty() ? DefaultPlayer : _ledger.Player);
  LoginSheet->SetActive(true);
}

void LocalGameStore::Confirm() {
  const std::string name = NameField->Text();
  // A name of nothing but spaces counts as none. Spaces around a real name are kept, and since
  // archives are filed under the name, they make it a different player.
  _ledger.Player = name.find_first_not_of(' ') == std::string::npos ? DefaultPlayer : name;
  _ledger.IsLoggedIn = true;
  _ledger.Save();
  CloseLoginSheet({{_ledger.UnionId()}});
}

void LocalGameStore::CloseLoginSheet(const StoreResult<StoreAccount>& result) {
  LoginSheet->SetActive(false);
  // The list is emptied as it is read, so the next closing cannot answer these logins again.
  for (const auto& reply : std::exchange(_awaitingLogin, {})) Answer(reply, result);
}

void LocalGameStore::Logout() {
  if (std::exchange(_ledger.IsLoggedIn, false)) _ledger.Save();
}

void LocalGameStore::StartCompliance(const std::string& /*userId*/) {
  ReportCompliance(ComplianceAnswer);
}

void LocalGameStore::ExitCompliance() {
  // The new number makes a report that is still waiting out of date, so it cannot bring the sheet
  // back.
  ++_complianceCheck;
  RestSheet->SetActive(false);
}

void LocalGameStore::ReportCompliance(int code) {
  // The number is raised now and compared on the next frame. Of two reports numbered 1 and 2 in
  // the same frame, the first finds 2 and gives up, and only the second is announced.
  Start(Later([this, code, check = ++_complianceCheck] {
    if (check != _complianceCheck) return;
    // Any other code hides the sheet again.
    RestSheet->SetActive(code == ComplianceCode::OutsidePlayPeriod || code == ComplianceCode::PlayTimeUsedUp);
    ComplianceResult.Invoke(code, "local compliance check");
  }));
}

void LocalGameStore::SubmitScores(const std::vector<ScoreItem>& scores, Reply<std::string> reply) {
  if (Refuses(Operation::SubmitScores, reply)) return;
  const auto isKnown = [&](const ScoreItem& item) { return Page->Find(item.LeaderboardId) != nullptr; };
  // All boards are checked before a score is entered, so one unknown board leaves the ledger
  // untouched. This also means that Find cannot return null in the loop below.
  if (!std::ranges::all_of(scores, isKnown)) return Answer(reply, {.Failure = UnknownBoard});

  std::vector<std::string> accepted;
  for (const ScoreItem& item : scores) {
    _ledger.Score(item, Page->Find(item.LeaderboardId)->AddsUp);
    accepted.push_back(fmt::format("{} {}", item.LeaderboardId, item.Score));
  }
  _ledger.Save();
  Answer(reply, {fmt::to_string(fmt::join(accepted, ", "))});
}

void LocalGameStore::OpenLeaderboard(const std::string& leaderboardId, const std::string& /*collection*/) {
  Page->Open(_ledger, leaderboardId);
}

void LocalGameStore::GetArchiveList(Reply<std::vector<ArchiveDescription>> reply) {
  // A player without archives gets an empty list.
  if (!Refuses(Operation::ArchiveList, reply)) Answer(reply, {_ledger.Archives[_ledger.Player]});
}

void LocalGameStore::CreateArchive(const ArchiveDescription& description, const std::filesystem::path& file,
                                   Reply<ArchiveDescription> reply) {
  if (Refuses(Operation::CreateArchive, reply)) return;
  std::vector<ArchiveDescription>& archives = _ledger.Archives[_ledger.Player];
  const std::filesystem::path kept = _ledger.NewArchivePath();
  std::error_code failure;
  std::filesystem::create_directories(kept.parent_path(), failure);
  // The copy sets the error code anew, so a folder that could not be made shows up as a failed
  // copy. Without an overwrite option, an existing target is an error too.
  std::filesystem::copy_file(file, kept, failure);
  if (failure) {
    return Answer(reply, {.Failure = StoreFailure{Store, FileErrorCode, file.string() + ": " + failure.message()}});
  }
  // The archive is listed only once its file is in place, so a failed copy adds no entry.
  archives.push_back(description);
  _ledger.Save();
  Answer(reply, {description});
  Start(Later([this] { CloudSaveResult.Invoke(ArchiveStoredCode); }));
}

}  // namespace kelvaro
