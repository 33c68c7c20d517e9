/*
 * Dims or enables a home screen icon and opens its app on a click. A shop's lock is worked out
 * afresh whenever the icon is enabled, so a lease signed meanwhile shows then.
 */
#include "game/Scripts/UI/Pad/App/Pad_App_Item.h"

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/UI/Pad/PadUI.h"

namespace kelvaro {

namespace {

constexpr float LockedOpacity = 0.25f;

}  // namespace

void Pad_App_Item::CheckLock() {
  if (!SystemApp) {
    const auto& shops = GameManager::Instance->ShopManagerList;
    // The index is checked before the list is read, and one outside it counts as locked.
    Lock = !TolvoCore::HasIndex(shops, FrameIndex) || !shops[FrameIndex]->IsSigned;
  }
  const bool usable = SystemApp || !Lock;
  _CanvasGroup->Alpha = usable ? 1 : LockedOpacity;
  _CanvasGroup->BlocksRaycasts = usable;
  if (Padlock) Padlock->SetActive(!usable);
}

void Pad_App_Item::OnClick() {
  if (Lock) return;
  SystemApp ? PadUI::Instance->OpenSystemAPP(FrameIndex) : PadUI::Instance->OpenShopAPP(FrameIndex);
}

}  // namespace kelvaro
