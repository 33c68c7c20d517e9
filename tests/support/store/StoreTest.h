// The fixture of game tests: the real content and scenes, without a window.
#pragma once

#include <optional>

#include "engine/audio/AudioMixer.h"
#include "game/Scripts/Manager/GameManager.h"
#include "scenes/Setup.h"
#include "tests/support/WorldTest.h"

namespace kelvaro {

class StoreTest : public FrameTest {
 protected:
  static constexpr const char* SaveFile = ".Save/SaveFile.es3";

  /// Ends the run without saving.
  void Quit();
  /// Starts the program afresh on the same data folder and loads `scene`. The run before it ends without saving.
  void Launch(int scene = SceneIndex::Store);
  /// Launches and plays until the clock runs. Where there is no save, a new store's gets it past the tutorial.
  void OpenStore();
  /// The same from a save file with this text.
  void OpenStore(std::string_view save);
  void SaveAndReopen();
  /// The save file as it is once the pending write has landed.
  Json SavedGame();

  static GameManager& Game() { return *GameManager::Instance; }
  static ShopManager& Shop(std::size_t index) { return *Game().ShopManagerList.at(index); }
  /// Signs a shop and waits for its door to go.
  static ShopManager& Lease(std::size_t index);

  /// Stands the catalogue's facility `title` in a shop, at a place in the shop's own space. It has started.
  static Node& Place(std::string_view title, std::size_t shop, Vec3 localPosition, float yaw = 0);

  /// How often the sound of that key has been played in this run.
  int TimesPlayed(std::string_view key) const;
  /// The texts of the notices on show, newest first.
  static std::vector<std::string> Notices();

  GameOptions Options;
  std::uint64_t Seed = 1;
  /// The wall clock at the next launch. It runs on with the frames.
  double WallClock = 1'800'000'000;

  struct : AudioOutput {
    void Play(VoiceId, const AudioClip& clip, float) override { Clips.push_back(clip.Name); }
    void SetGain(VoiceId, float) override {}
    void Stop(VoiceId) override {}

    std::vector<std::string> Clips;
  } Speaker;

 private:
  std::optional<World> _world;
};

}  // namespace kelvaro
