// The pages that a new game shows before play starts, and the starter pack on the last of them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Widgets.h"

namespace kelvaro {

class TutorialUI : public Component {
 public:
  static constexpr int StarterGold = 5000;
  static constexpr std::array StarterParcels{"长椅", "超市小型货架", "沐浴露", "洗发水", "食用油"};

  int CurrentPage = 0;
  /// One picture and one text for each page.
  std::vector<Sprite> PictureList;
  std::vector<std::string> InfoList;
  /// Locked while a page turns.
  Handle<CanvasGroup> _CanvasGroup;
  Handle<Image> Picture;
  Handle<Label> InfoText;
  Handle<Label> NextButtonText;
  Handle<Label> SkipButtonText;
  Handle<Button> NextButton;
  Handle<Button> UpButton;
  Handle<Button> SkipButton;
  Handle<Button> ADButton;
  /// Raised with each page that is shown, for what the screen has beside the picture and the text.
  EventList<int> OnPageShown;

  void Open();
  void GoNextPage();
  void GoUpPage();
  /// Turns to the last page or, from there, closes the tutorial.
  void Skip();
  void OnAd();
  void AdAward();

  Routine GoPageIEnumerator(int page);
  Routine Next();
  Routine SkipIEnumerator();

 private:
  void OnCreate() override;
  int LastPage() const { return static_cast<int>(PictureList.size()) - 1; }
  void ShowPage(int page);
  void AnimatePicture(float alpha, float scale);
  void SetButtons();
  void Close();

  bool _packGranted = false;
};

}  // namespace kelvaro
