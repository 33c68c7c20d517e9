// The base of the tablet's frames: how each appears, leaves and is cancelled.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/data/Localization.h"
#include "engine/ui/Widgets.h"

namespace kelvaro {

class PadScreen : public Component {
 public:
  Handle<CanvasGroup> _CanvasGroup;
  Handle<RectTransform> TitleRectTransform;
  Handle<Node> Content;
  /// May be absent.
  Handle<Button> CancelButton;

  /// Each ends whatever else the frame was doing, and calls back once its animation is over.
  virtual void OnShow(Action callback);
  virtual void OnHide(Action callback);
  /// Closes the tablet.
  virtual void OnCancel();

 protected:
  void OnStart() override;
  /// Gets the frame's own parts ready, just before it grows into view.
  virtual void Prepare() {}

  /// Activates a panel and grows it to `scale`.
  static Routine PopIn(Handle<CanvasGroup> panel, float scale);
  /// Shrinks, fades and deactivates it.
  static Routine PopOut(Handle<CanvasGroup> panel, float seconds);
  void HideTitle() const;
  Routine DropTitle();

  static constexpr float QuickTime = 0.1f;

 private:
  Routine OpenSignedShopUI(Action callback);
  Routine CloseSignedShopUI(Action callback);
};

/// The sound of a tap on the tablet.
void PlayClick();
/// An amount of gold for each `unit`, such as a day.
std::string GoldPerText(int amount, const LocalizedText& unit);

}  // namespace kelvaro
