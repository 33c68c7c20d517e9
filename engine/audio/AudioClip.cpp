#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>

#include "engine/data/ContentFiles.h"

namespace kelvaro {
namespace {

/// The plain 44-byte form, which is the one we bake.
struct WaveHeader {
  char Riff[4];
  char Format[24];
  std::uint32_t BytesPerSecond;
  char Sample[4];
  char Data[4];
  std::uint32_t DataBytes;
};

}  // namespace

AudioClip AudioClip::Read(const Json& name) {
  AudioClip clip{name.As<std::string>()};
  clip.File = ContentFiles::ProgramFolder() / "sounds" / (clip.Name + ".wav");

  WaveHeader header{};
  std::error_code ignored;
  // A pipe or a device would hold the start up until something wrote to it.
  if (std::filesystem::is_regular_file(clip.File, ignored)) {
    std::ifstream(clip.File, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
  }
  if (std::string_view(header.Riff, 4) != "RIFF" || std::string_view(header.Data, 4) != "data" ||
      header.BytesPerSecond == 0) {
    name.Fail(clip.File.string() + " cannot be read as a sound");
  }
  clip.Length = static_cast<float>(header.DataBytes) / static_cast<float>(header.BytesPerSecond);
  return clip;
}

}  // namespace kelvaro
