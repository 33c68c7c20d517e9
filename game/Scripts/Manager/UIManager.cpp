/*
 * Shows the loading cover at creation, with a random picture if there are any, and trades it for
 * the touch controls when CloseGamePlayCanvas is called.
 */
#include "game/Scripts/Manager/UIManager.h"

#include "engine/core/Random.h"
#include "engine/ui/WidgetTweens.h"
#include "game/platform/Leaderboards.h"

namespace kelvaro {
namespace {

constexpr float CoverFadeTime = 0.2f;

}  // namespace

void UIManager::OnCreate() {
  Instance = this;
  GamePlayCanvas->SetActive(true);
}

void UIManager::OnStart() {
  if (!GamePlayIconSprites.empty()) GamePlayIconImage->Picture = Random::Pick(GamePlayIconSprites);
}

void UIManager::CloseGamePlayCanvas() {
  // Runs when the fade ends, since hiding the canvas earlier would cut the fade short.
  const auto showControls = [this] {
    GamePlayCanvas->SetActive(false);
    InputCanvas->SetActive(true);
  };
  Fade(*GamePlayCanvasGroup, 0, CoverFadeTime).OnComplete({this, showControls});
}

void UIManager::OpenTop() {
  OpenLeaderboard(Leaderboard::DailyProfit);
}

}  // namespace kelvaro
