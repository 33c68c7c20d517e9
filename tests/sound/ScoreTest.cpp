/*
 * Feeds small JSON clips to Score::Read and compares the notes, or the error, that come back.
 * NotesOf wraps the given fields in a clip at tempo 60, so starts in beats and in seconds are the
 * same number.
 */
#include "tools/bake_sounds/Score.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kelvaro {
namespace {

/// Each note as "key@start", for a clip of one beat a second.
std::vector<std::string> NotesOf(std::string_view fields) {
  const Json clip = Json::Parse(fmt::format(R"({{"tempo": 60, {}}})", fields), "tune.json");
  std::vector<std::string> notes;
  for (const Note& note : Score::Read(clip, {{.Name = "piano", .Lowest = 55}}).Notes) {
    notes.push_back(fmt::format("{}@{:.3g}", note.Key, note.Start));
  }
  return notes;
}

TEST(Scores, WordsShareTheirBarAndSwing) {
  // Eight words share four beats, half a beat each; swing 0.6 moves the off-beats, so 0.5 becomes
  // 0.6 and 3.5 becomes 3.6. The second bar starts at 4 and its second word at 6.
  EXPECT_THAT(NotesOf(R"("swing": 0.6, "lines": {"piano": ["C4 F#4! - - . . . Bb3+kick", "- A4"]})"),
              testing::ElementsAre("60@0", "66@0.6", "58@3.6", "36@3.6", "69@6"));
}

TEST(Scores, PatternsRepeatOverTheChordsOfEachSectionInTheForm) {
  // B's own piano line replaces the one from Comp. The chord keys stay within the octave from
  // Lowest, 55 to 66, so F gives 65, 57 and 60.
  EXPECT_THAT(NotesOf(R"("form": ["Comp+A", "Comp+B"], "sections": {
                "Comp": {"piano": "1 3"}, "A": {"chords": "C | Am"}, "B": {"chords": "F", "piano": "*"}})"),
              testing::ElementsAre("60@0", "64@2", "57@4", "60@6", "65@8", "57@8", "60@8"));
}

TEST(Scores, AMistakeIsNamedWithItsFileAndField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("lines": {"piano": "C4 D4 E4 F4 G4"})", "lines.piano"},
      {R"("lines": {"piano": "H4"})", "\"H4\" is not a note"},
      {R"("lines": {"piano": "1"})", "\"1\" is not a note"},
      {R"("lines": {"piano": "C4 . - ."})", "holds no note"},
      {R"("lines": {"kazoo": "C4"})", "lines.kazoo"},
      {R"("lines": {"chords": "Cx", "piano": "*"})", "lines.chords"},
      {R"("lines": {"chords": "C | F | G", "piano": "1 | 5"})", "lines.piano"},
      {R"("form": ["Verse"], "sections": {})", "sections.Verse"}};
  for (const auto& mistake : cases) {
    const auto named = testing::AllOf(testing::HasSubstr("tune.json"), testing::HasSubstr(mistake.second));
    EXPECT_THAT([&] { NotesOf(mistake.first); }, testing::ThrowsMessage<DataError>(named));
  }
}

}  // namespace
}  // namespace kelvaro
