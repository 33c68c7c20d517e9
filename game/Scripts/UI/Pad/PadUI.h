// The tablet: it slides over the store, keeps track of the frame on show and holds the one input lock.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace kelvaro {

class ClientFrame;
class DailySettlementFrame;
class PadScreen;
class PadUI_MaintainShopFrame;
class PadUI_SignedShopFrame;
class PublicityFrame;
class ResetPackageFrame;
class ShopFrame;
class StockClerkFrame;

/// A new opening or closing replaces the one under way. Only the day's end gives way to nothing.
class PadUI : public Component {
 public:
  /// What `OpenPad` opens on.
  enum SystemFrame { HomeScreen = -1, Lease, PackageReset, Maintenance, Staff, Settlement };
  enum SystemApp { Publicity, Customers };

  static inline Handle<PadUI> Instance;

  /// None on the home screen and while closed.
  Handle<PadScreen> ActivityPadScreen;
  Handle<PadUI_SignedShopFrame> _PadUI_SignedShopFrame;
  Handle<PadUI_MaintainShopFrame> _PadUI_MaintainShopFrame;
  Handle<ResetPackageFrame> _PadUI_ResetPackageFrame;
  Handle<StockClerkFrame> _StockClerkFrame;
  Handle<DailySettlementFrame> _DailySettlementFrame;
  Handle<ShopFrame> _ShopFrame;
  Handle<PublicityFrame> _PublicityFrame;
  Handle<ClientFrame> _ClientFrame;
  /// The tablet's body. While its group lets touches pass, the tablet is locked.
  Handle<RectTransform> FarmRectTransform;
  Handle<CanvasGroup> FarmCanvasGroup;
  /// The splash.
  Handle<CanvasGroup> StartupPictureCanvasGroup;
  Tween StartupPictureTweenAnimation;
  Handle<Button> CloseButton;
  Handle<Button> HomeButton;

  /// An index that names no frame opens the home screen.
  void OpenPad(int AppIndex);
  void OpenSystemAPP(int AppIndex);
  void OpenShopAPP(int AppIndex);
  void HomePad();
  void ClosePad();
  /// For an app's reward, which may come so late that the day's figures have taken the app's place: they stay.
  void ClosePadAfterApp();

  void Lock() { FarmCanvasGroup->BlocksRaycasts = false; }
  /// Lifts the lock, unless the tablet itself is on the move or away.
  void OpenPadEnd() { FarmCanvasGroup->BlocksRaycasts = _inPlace; }
  bool IsLocked() const { return !FarmCanvasGroup->BlocksRaycasts; }
  /// From midnight until the rent is charged.
  bool IsSettling() const { return _settling; }

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

  Routine OpenPadIEnumerator(int AppIndex);
  Routine PlaySplash();
  Routine ClosePadIEnumerator();
  void Move(Routine movement);
  void Show(PadScreen& frame);
  void PutAway();
  /// In the order of `SystemFrame`.
  std::vector<Handle<PadScreen>> SystemFrames() const;

  bool _inPlace = false;
  bool _settling = false;
};

}  // namespace kelvaro
