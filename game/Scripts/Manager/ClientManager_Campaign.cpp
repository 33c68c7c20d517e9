// A running publicity campaign, and the kind of customer that it may discover when it ends.
#include <algorithm>

#include "engine/core/Engine.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"

namespace kelvaro {
namespace {

constexpr float CampaignSpeed = 6;
constexpr float UsualSpeed = 2;

constexpr float SmallCampaign = 2;
constexpr float MediumCampaign = 5;
constexpr float LargeCampaign = 8;
constexpr int LuckyPercent = 40;

constexpr int LowestMiddleClass = 2;
constexpr int LowestHighClass = 4;

void Announce(const std::string& text) {
  MessageUI::AddMessage(Tolvo::MessageType::Normal, text, {}, true);
}

void AnnounceNobodyNew() {
  Announce("没有发现新顾客！");
}

}  // namespace

void ClientManager::RunCampaign() {
  // Counts ticks, not frames. The step that reaches 0 still goes through the event and the speeds
  // below before the campaign is closed.
  AdvertisingTime = std::max(AdvertisingTime - 1, 0.0f);
  EventRelay::Publish(OnAdvertisingTime{.Event_AdvertisingTime = AdvertisingTime}, this);
  for (const auto& customer : ClientCharacters) {
    // Set again on each tick, so customers who join during the campaign speed up too, and the last
    // tick puts everyone back to the usual speed.
    customer->_AnimalAnimator->Agent->MaxSpeed = IsCampaignRunning() ? CampaignSpeed : UsualSpeed;
  }
  if (IsCampaignRunning()) return;

  // The strengths are compared exactly, which whole numbers this small allow in a float. A
  // campaign of any other strength ends without a discovery.
  if (Advertising == SmallCampaign) AddClient_1();
  if (Advertising == MediumCampaign) AddClient_2();
  if (Advertising == LargeCampaign) AddClient_3();
  // Cleared after the choice above has read it; left standing, it would go on lifting the mood in
  // RaiseMood.
  Advertising = 0;
}

void ClientManager::AddClient_1() {
  if (!Random::Percent(LuckyPercent)) return AnnounceNobodyNew();
  Discover(Tier::Low);
}

void ClientManager::AddClient_2() {
  Discover(Random::Percent(LuckyPercent) ? Tier::Middle : Tier::Low);
}

void ClientManager::AddClient_3() {
  Discover(Random::Percent(LuckyPercent) ? Tier::High : Tier::Middle);
}

void ClientManager::Discover(Tier tier) {
  auto kinds = GameManager::Instance->data->OfKind<CharacterItem>("CharacterItem");
  std::erase_if(kinds, [&](const CharacterItem* kind) {
    // A SOC of 1 is Low, 2 and 3 are Middle, and 4 upwards is High.
    const Tier own = kind->SOC >= LowestHighClass     ? Tier::High
                     : kind->SOC >= LowestMiddleClass ? Tier::Middle
                                                      : Tier::Low;
    return own != tier || std::ranges::count(UnlockNames, kind->Title) > 0;
  });
  if (kinds.empty()) {
    if (tier == Tier::Low) return AnnounceNobodyNew();
    // Goes down one tier at a time, so the recursion ends at Low after two steps at most.
    return Discover(tier == Tier::High ? Tier::Middle : Tier::Low);
  }

  const CharacterItem& found = *Random::Pick(kinds);
  // A new kind also raises LeastPeople by one, up to its cap.
  UnlockNames.push_back(found.Title);
  Announce("发现顾客：" + found.ItemName.Get());
}

}  // namespace kelvaro
