// A piece of litter. The older it is, the dirtier the store.
#pragma once

#include "engine/graphics/Outline.h"
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"
#include "game/platform/Leaderboards.h"

namespace kelvaro {

class Rubbish : public SaveObjectClass {
 public:
  /// Its age in traffic ticks.
  int LiveTime = 0;
  Handle<Outline> _Outline;
  /// The cleaner that claimed it, and for how long.
  Handle<Node> ClearObject;
  float nowtime = 0;

  void Show() { _Outline->SetEnabled(true); }
  void Hide() { _Outline->SetEnabled(false); }
  /// The player picks it up.
  void Pick();
  static void SubmitPlayerScores() { SubmitScore(Leaderboard::Litter, 1); }

  Tolvo::SaveObject GetSaveData() override { return RecordWith(std::to_string(LiveTime)); }
  void LoadSaveData(const std::string& uiid, const std::string& info) override;

 private:
  void Update() override;
};

}  // namespace kelvaro
