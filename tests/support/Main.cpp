#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

int main(int argc, char** argv) {
  using namespace kelvaro;
  testing::InitGoogleTest(&argc, argv);
  Log::PrintFrom(Log::Level::Warning);

  // The engine survives a component that throws. A test must not.
  const Log::Listener faults([](Log::Level level, const std::string& line) {
    if (level == Log::Level::Fault && !LogCapture::FaultsExpected) ADD_FAILURE() << line;
  });
  return RUN_ALL_TESTS();
}
