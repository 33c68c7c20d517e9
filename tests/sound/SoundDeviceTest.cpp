/*
 * Plays sounds through a real SoundDevice and measures the samples that SDL's disk driver writes
 * to a file. The fixture sets the environment before a test makes its device; Listen then waits in
 * real time for the file to grow and gives the peak of the new part.
 */
#include "engine/backend/SoundDevice.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <span>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/data/ContentFiles.h"
#include "tests/support/WorldTest.h"

namespace kelvaro {
namespace {

/// The device is SDL's stand-in that writes what would be heard to a file.
class Speakers : public WorldTest {
 protected:
  Speakers() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (Data.Path() / "heard").c_str(), 1);
  }
  // This also undoes the "absent" driver that one test sets.
  ~Speakers() override { unsetenv("SDL_AUDIODRIVER"); }

  std::vector<float> Heard() const {
    const std::string bytes = Data.Read("heard");
    // The division drops a sample that is only partly written, as the file may be read while it
    // grows.
    std::vector<float> samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }

  /// The loudest sample of the next 0.3 s of output, after `settling` samples have gone by.
  float Listen(std::size_t settling = 0) const {
    const std::size_t from = Heard().size() + settling;
    while (Heard().size() < from + Glimpse) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::vector<float> samples = Heard();
    // The projection only ranks the samples by size; max still gives the signed one, so a peak of
    // -0.7 needs the outer abs to become 0.7.
    return std::abs(std::ranges::max(std::span(samples).subspan(from), {}, [](float x) { return std::abs(x); }));
  }

  static constexpr std::size_t Glimpse = 26000;

  // Must stay above Tune and Coin, which are read from it as members are initialised in order of
  // declaration.
  const Json Table = ContentFiles::Read("audio.json");
  const AudioClip Tune = Table["playlist"].Items().at(0).As<AudioClip>();
  const AudioClip Coin = Table["sounds"].Items().at(0)["clips"].Items().at(0).As<AudioClip>();
  AudioSource& Source = Scenes::Root().AddChild("Source").Add<AudioSource>("All");
};

TEST_F(Speakers, MusicFollowsItsLevelAndEndsWithItsSource) {
  const SoundDevice device;
  Source.Clip = Tune;
  Source.Play();
  EXPECT_GT(Listen(), 0.03f);
  for (const float volume : {0.0f, 1.0f}) {
    Source.Volume = volume;
    Frames(1);
    // The first Glimpse samples are skipped, so that sound from before the change does not count.
    EXPECT_EQ(Listen(Glimpse) > 0, volume > 0);
  }
  Source.DestroyNode();
  Frames(1);
  EXPECT_EQ(Listen(Glimpse), 0);
}

TEST_F(Speakers, APileOfSoundsIsLoudButNeverClips) {
  const SoundDevice device;
  for (int i = 0; i < 100; ++i) Source.PlayOneShot(Coin, 1);
  const float loudest = Listen();
  EXPECT_GT(loudest, 0.6f);
  EXPECT_LT(loudest, 1);
}

TEST_F(Speakers, WithoutADeviceOneLineSaysSoAndClipsStillLastTheirLength) {
  setenv("SDL_AUDIODRIVER", "absent", 1);
  // Made before the device, so that a line logged while the device is constructed is caught.
  const LogCapture log;
  const SoundDevice device;
  Source.Clip = Coin;
  Source.Play();
  Frames(1);
  EXPECT_TRUE(Source.IsPlaying());
  EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("no sound device")));
}

}  // namespace
}  // namespace kelvaro
