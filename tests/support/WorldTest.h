// The fixture of engine tests: an empty world with a data folder of its own.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace kelvaro {

/// Plays frames of whichever world is current.
class FrameTest : public testing::Test {
 protected:
  /// One physics step long, so that frames and steps are easy to count.
  static constexpr float FrameTime = Time::FixedDelta;

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) World::Current().Frame(FrameTime);
  }

  static void Play(float seconds) { Frames(static_cast<int>(std::lround(seconds / FrameTime))); }

  /// False if `seconds` pass first.
  template <class Condition>
  static bool PlayUntil(Condition done, float seconds) {
    for (float played = 0; played < seconds && !done(); played += FrameTime) Frames(1);
    return done();
  }

  /// Wires a node with `build`, then puts it into the scene.
  static Node& Spawn(const Builder& build) {
    auto node = std::make_unique<Node>("Subject");
    build(*node);
    return Scenes::Root().Adopt(std::move(node));
  }

  TempFolder Data;
};

class WorldTest : public FrameTest {
 protected:
  World TheWorld{{.DataPath = Data.Path()}};
};

}  // namespace kelvaro
