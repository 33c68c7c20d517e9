/*
 * Drives the login as a chain of store callbacks. The current account is looked up, a login is
 * requested if there is none, and the account's id then starts the compliance check. Its result
 * code decides whether the game opens, the block panel appears or the player counts as logged out.
 * `Init` has to run first, since it sets up the store and binds the compliance handler. The object
 * also makes the cloud-save archive when one is needed.
 */
#include "game/platform/LoginManager.h"

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "game/platform/AndroidProcessData.h"

namespace kelvaro {
namespace {

using AndroidProcessData::ToastStringShow;

constexpr int Landscape = 1;

// A cancelled login is the player's own choice, so it gets a plain toast without the error text
// that other failures show.
void ReportLoginFailure(const StoreFailure& failure) {
  if (failure.Kind == StoreFailure::Cause::Cancelled) {
    ToastStringShow("取消登录！");
    Log::Info("用户取消登录");
  } else {
    ToastStringShow("登录失败，出现异常：" + failure.Message);
    Log::Info("登录失败，出现异常：{} ({})", failure.Message, failure.Code);
  }
}

}  // namespace

void LoginManager::TapCloudSaveCallback::OnResult(int resultCode) {
  Log::Info("CloudSave:{}", resultCode);
}

void LoginManager::OnCreate() {
  instance = this;
  Scenes::KeepAcrossLoads(GetNode());
}

void LoginManager::Init() {
  if (IsServed()) TapTapInit();
}

void LoginManager::IsLogin() {
  if (IsServed()) TapTapIsLogin();
}

void LoginManager::Login() {
  if (IsServed()) TapTapLoginAsync();
}

void LoginManager::TapTapInit() {
  Store->Init({.ClientId = TapTap_clientId,
               .ClientToken = TapTap_clientToken,
               .ScreenOrientation = Landscape,
               .ShowSwitchAccount = true,
               .UseAgeRange = false});
  Store->ComplianceResult.Add(callback());
  Store->CloudSaveResult.Add(this, &TapCloudSaveCallback::OnResult);
  IsInit = true;
}

void LoginManager::TapTapIsLogin() {
  const auto goOn = [this](const StoreResult<std::optional<StoreAccount>>& current) {
    if (current.Failure) {
      // A failed lookup ends the chain here and does not lead to a login request; that is kept for
      // an answer without an account.
      IsLoginEvent.Invoke(false);
      return Log::Info("TapTap登录错误！ {}", current.Failure->Message);
    }
    if (!current.Value) return Login();
    // Set before the event, so that listeners can already read the id.
    ID = current.Value->UnionId;
    IsLoginEvent.Invoke(true);
    Log::Info("TapTap用户已登录![{}]", ID);
    Store->StartCompliance(ID);
  };
  // The callback is tied to this object, which the lambda uses through `this`.
  Store->GetCurrentAccount({this, goOn});
}

void LoginManager::TapTapLoginAsync() {
  const auto goOn = [this](const StoreResult<StoreAccount>& login) {
    // Raises no `IsLoginEvent`; listeners hear nothing from a login that failed or was cancelled.
    if (login.Failure) return ReportLoginFailure(*login.Failure);
    ID = login.Value.UnionId;
    IsLoginEvent.Invoke(true);
    Log::Info("登录成功，当前用户 ID：{}", ID);
    Store->StartCompliance(ID);
  };
  Store->LoginWithScopes({"basic_info"}, {this, goOn});
}

void LoginManager::OnCompliance(int code, const std::string& message) {
  Log::Info("{} :{}", code, message);
  switch (code) {
    case ComplianceCode::LoginSuccess:
      ToastStringShow("欢迎游玩！");
      // After this, a later false, for instance from an account switch, reaches only those who
      // have bound again.
      IsLoginEvent.RemoveAll();
      OnTapTapOpenGame();
      break;
    case ComplianceCode::Exited:
    case ComplianceCode::ClientOrNetworkError:
      // Reports the player as logged out but leaves the store's account alone, unlike a stopped
      // verification, which logs out as well.
      IsLoginEvent.Invoke(false);
      break;
    case ComplianceCode::SwitchAccount:
      Store->Logout();
      IsLoginEvent.Invoke(false);
      SwitchAccount.Invoke();
      // Dropped after the call, so each binding serves one switch.
      SwitchAccount.RemoveAll();
      break;
    case ComplianceCode::AgeLimit:
      _FCM->Open();
      break;
    case ComplianceCode::VerificationStopped:
      Store->Logout();
      IsLoginEvent.Invoke(false);
      break;
    default:
      Log::Info("其他可选回调");
  }
}

void LoginManager::OnTapTapOpenGame() {
  OpenGameEvent.Invoke();
  // Opening is announced once per binding: a second successful check reaches only listeners added
  // since the first.
  OpenGameEvent.RemoveAll();
}

std::filesystem::path LoginManager::CloudSaveFile() {
  // `CloudSaveBinding` writes its copy of the save to this same path, so both sides have to get it
  // from here.
  return World::Options().DataPath / ".KelvaroFile";
}

void LoginManager::TapTapLoginCloudSave() {
  const auto goOn = [this](const StoreResult<std::vector<ArchiveDescription>>& list) {
    // Creates an archive when the list is empty or the store itself reports an error. A list with
    // one entry, or a failure of another kind such as a cancellation, creates nothing.
    if (list.Failure ? list.Failure->Kind == StoreFailure::Cause::Store : list.Value.empty()) CreateArchive();
  };
  Store->GetArchiveList({this, goOn});
}

void LoginManager::CreateArchive() {
  const auto report = [](const StoreResult<ArchiveDescription>& created) {
    if (created.Failure) return Log::Error("{},{}", created.Failure->Code, created.Failure->Message);
    Log::Info("处理存档创建成功");
  };
  // Reads the file at `CloudSaveFile`, so the save has to be copied there beforehand. The outcome
  // is only logged.
  Store->CreateArchive({.Name = "Kelvaro", .Summary = "无", .Extra = "无", .Playtime = 0}, CloudSaveFile(), report);
}

}  // namespace kelvaro
