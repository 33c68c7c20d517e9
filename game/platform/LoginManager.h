// The game's glue to the game store: login, compliance, the cloud save and gift codes. It lives across scenes.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/platform/FCM.h"
#include "services/GameStore.h"
#include "services/ServiceSettings.h"

namespace kelvaro {

struct HttpRequest;
struct HttpResponse;

class LoginManager : public Component {
 public:
  /// Under the second and third, initialising and logging in do nothing.
  enum class SDKPlatform : std::int32_t { TapTap = 0, HYKB = 1, Game4399 = 2 };

  struct TapCloudSaveCallback {
    static void OnResult(int resultCode);
  };

  // The gift-code service's records.
  struct TapTapCDKRequestBody;
  struct TapTapCDKRequest;
  struct TapTapCDKContent_objItem;
  struct TapTapCDKCustom;
  struct TapTapCDKErrorRequest;
  struct TapTapCDKErrorInfo;

  static inline Handle<LoginManager> instance;

  bool IsInit = false;
  SDKPlatform Platform = SDKPlatform::TapTap;
  /// The logged-in player's user id; empty after a logout.
  std::string ID;
  std::string TapTap_clientId;
  std::string TapTap_clientToken;
  /// Compliance lets the game open.
  EventList<> OpenGameEvent;
  EventList<bool> IsLoginEvent;
  /// The player switched the account from the store's own interface.
  EventList<> SwitchAccount;
  Handle<FCM> _FCM;

  Handle<GameStore> Store;
  LeaderboardIds Leaderboards;
  GiftCodeSettings GiftCodes;

  /// The file that a cloud-save archive is made from.
  static std::filesystem::path CloudSaveFile();

  void Init();
  /// Goes on with the current account, or asks for a login when there is none.
  void IsLogin();
  void Login();
  void OnTapTapOpenGame();
  /// The compliance handler.
  Callback<int, const std::string&> callback() { return {this, &LoginManager::OnCompliance}; }
  /// Makes the cloud-save archive if the account has none.
  void TapTapLoginCloudSave();

  /// Redeems a gift code. The outcome reaches the player as toasts and reward gold.
  void ActivateTapTapCDK(const std::string& CDK);
  static std::string GetSign(int timestamp, std::string_view nonceStr, std::string_view clientId);
  void RequestFinishedCallback(const HttpRequest& req, const HttpResponse& resp);
  /// Pays the gift gold that the logged-in account has coming, if its store is in play.
  void PayHeldRewards();

 private:
  void OnCreate() override;
  bool IsServed() const { return Platform != SDKPlatform::HYKB && Platform != SDKPlatform::Game4399; }
  void TapTapInit();
  void TapTapIsLogin();
  void TapTapLoginAsync();
  void OnCompliance(int code, const std::string& message);
  void CreateArchive();
  void TakeRewards(const std::string& account, const TapTapCDKRequest& reply);

  /// By account. The service has used up the code, so its gold waits here for as long as it cannot be paid.
  std::map<std::string, std::vector<int>> _heldRewards;
};

}  // namespace kelvaro
