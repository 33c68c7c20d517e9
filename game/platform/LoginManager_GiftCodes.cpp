// Redeeming a gift code: the signed request, the service's reply, and paying the reward.
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Sha1.h"
#include "engine/net/UnicodeForm.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/platform/AndroidProcessData.h"
#include "game/platform/GiftCodeRecords.h"

namespace kelvaro {
namespace {

using AndroidProcessData::ToastStringShow;
using AndroidProcessData::toJavaString;

constexpr const char* RedemptionPath = "/api/v1.0/cdk/game/submit-simple";
constexpr const char* RedemptionFailed = "兑换失败！";

}  // namespace

void LoginManager::ActivateTapTapCDK(const std::string& CDK) {
  if (!IsComposed(CDK) || !IsComposed(ID) || !IsInit || GiftCodes.Host.empty())
    return ToastStringShow(RedemptionFailed);

  const auto timestamp = static_cast<int>(Time::UnixSeconds());
  const TapTapCDKRequestBody body{.client_id = TapTap_clientId,
                                  .gift_code = CDK,
                                  .character_id = ID,
                                  .nonce_str = GiftCodes.Nonce,
                                  .timestamp = timestamp,
                                  .sign = GetSign(timestamp, GiftCodes.Nonce, TapTap_clientId)};
  HttpClient::Post({.Url = "https://" + GiftCodes.Host + RedemptionPath,
                    .Headers = {"Content-Type: application/json; charset=utf-8"},
                    .Body = ToJson(body),
                    .CaFile = GiftCodes.CaFile,
                    .TimeoutSeconds = GiftCodes.TimeoutSeconds},
                   {this, &LoginManager::RequestFinishedCallback});
}

std::string LoginManager::GetSign(int timestamp, std::string_view nonceStr, std::string_view clientId) {
  return Sha1Hex(fmt::format("{}{}{}", timestamp, nonceStr, clientId));
}

void LoginManager::RequestFinishedCallback(const HttpRequest& req, const HttpResponse& resp) {
  if (req.State != HttpRequest::Outcome::Finished) return ToastStringShow(RedemptionFailed);
  try {
    const Json reply = Json::Parse(resp.Body, "reply");
    if (resp.IsSuccess()) {
      // Another account may have logged in since the code was sent.
      const auto account = Json::Parse(req.Body, "request")["character_id"].As<std::string>();
      return TakeRewards(account, reply.As<TapTapCDKRequest>());
    }
    // The toast shortens the service's text to its bubble, and the log line quotes it as every refusal does.
    const std::string message = reply.As<TapTapCDKErrorRequest>().message;
    ToastStringShow(message + "!");
    Log::Info("{}!", toJavaString(Excerpt(message)));
  } catch (const DataError&) {
    ToastStringShow(RedemptionFailed);
  }
}

void LoginManager::TakeRewards(const std::string& account, const TapTapCDKRequest& reply) {
  ToastStringShow("兑换成功！奖励发放中...");
  Log::Info("兑换成功！{}", toJavaString(Excerpt(reply.content)));
  for (const auto& [name, number] : reply.content_obj) {
    // A reward never takes gold: a line of nothing or less, from a faulty service, pays nothing.
    if ((name == "Gold" || name == "金币") && number >= 1) _heldRewards[account].push_back(number);
  }
  PayHeldRewards();
}

void LoginManager::PayHeldRewards() {
  if (!GameManager::Instance || !GameManager::Instance->IsInPlay()) return;
  const std::vector<int> rewards = std::exchange(_heldRewards[ID], {});
  for (const int gold : rewards) GameManager::Instance->AddADGold(gold, true);
  // The code is spent, and the autosave stands still under the settings panel.
  if (!rewards.empty()) GameManager::Instance->Save();
}

}  // namespace kelvaro
