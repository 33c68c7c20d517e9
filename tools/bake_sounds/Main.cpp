// Renders every clip of one file of note lists into a folder of WAVE files.
#include <fmt/format.h>

#include <filesystem>

#include "tools/bake_sounds/Synthesizer.h"

namespace kelvaro {
namespace {

// Works clip by clip and stops at the first that fails; the files written before it stay in the
// folder.
void Bake(const std::filesystem::path& soundFont, const Json& instruments, const Json& clips,
          const std::filesystem::path& folder) {
  // Notes name their player by position in this list, so the score and the synthesizer must be
  // given the same band.
  const std::vector<Instrument> band = Instrument::ReadAll(instruments);
  Synthesizer synthesizer(soundFont, band);
  std::filesystem::create_directories(folder);
  for (const auto& [name, clip] : clips.Members()) {
    // A slash would turn the name into a path, and the file would land outside the folder itself.
    if (name.find('/') != std::string::npos) clip.Fail("a clip's name must be a plain file name");
    const Score score = Score::Read(clip, band);
    Recording recording = synthesizer.Perform(score);
    if (!recording.Master(score.Peak)) clip.Fail("its notes make no sound");
    recording.WriteWave(folder / (name + ".wav"));
  }
}

}  // namespace
}  // namespace kelvaro

int main(int count, char** arguments) {
  using kelvaro::Json;
  try {
    // The program's own name counts as one, so 5 means four arguments.
    if (count != 5) throw std::runtime_error("usage: bake_sounds SOUND_FONT INSTRUMENTS CLIPS OUTPUT_FOLDER");
    kelvaro::Bake(arguments[1], Json::ReadFile(arguments[2]), Json::ReadFile(arguments[3]), arguments[4]);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
