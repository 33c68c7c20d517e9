// The fixture of the tests that try to break the game by chance.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/play/abuse/Dice.h"
#include "tests/support/store/FullStore.h"
#include "tests/support/store/StoreTest.h"

namespace kelvaro {

/// Each test has a short form with a fixed seed. `KELVARO_SEED=N` runs its long form with that seed instead.
class AbuseTest : public StoreTest {
 protected:
  AbuseTest() { Seed = ChosenSeed(); }

  /// How much to do. The sanitizers slow the game down about five times, so their short form is shorter still.
  static int Effort(int sanitized, int usual, int thorough) {
    if (std::getenv(SeedVariable)) return thorough;
    return IsSanitized ? sanitized : usual;
  }

  static std::string FullStoreSave() {
    std::ostringstream text;
    text << std::ifstream(FullStore::SaveFile(), std::ios::binary).rdbuf();
    return text.str();
  }

  Dice Chance{ChosenSeed()};

 private:
  static constexpr const char* SeedVariable = "KELVARO_SEED";
#ifdef __SANITIZE_ADDRESS__
  static constexpr bool IsSanitized = true;
#else
  static constexpr bool IsSanitized = false;
#endif

  static std::uint64_t ChosenSeed() {
    return std::getenv(SeedVariable) ? std::stoull(std::getenv(SeedVariable)) : 1;
  }
};

}  // namespace kelvaro
