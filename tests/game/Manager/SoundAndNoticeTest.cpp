/*
 * Checks sound effects, background music, stacked notices and floating hints in an opened store. A
 * test calls a manager directly, lets time pass with Play, then reads Speaker.Clips or the items
 * still on show. Time matters throughout: sources, notices and hints are freed or reused once
 * their time is up.
 */
#include "engine/graphics/Camera.h"
#include "game/Scripts/Audio/MusicAudioSource.h"
#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"
#include "game/Scripts/UI/Main/Message/MessageUI_Item.h"
#include "game/Scripts/UI/WorldHint/WorldHint.h"
#include "game/Scripts/UI/WorldHint/WorldHint_Item.h"
#include "tests/support/store/StoreTest.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;

struct SoundAndNoticeTest : StoreTest {
  void SetUp() override {
    OpenStore();
    // Cleared after the store has opened, so that clips heard while opening do not count towards a
    // test's totals.
    Speaker.Clips.clear();
  }
};

TEST_F(SoundAndNoticeTest, EveryKeyHasASoundAndAnUnknownOrEmptyOnePlaysNothing) {
  AudioManager& audio = *AudioManager::Instance;
  // This key exists but has no clips, while "click" below differs from the real key "Click" just
  // in its case. Neither may play anything.
  audio.audioSourceStructs.push_back({"Empty"});
  audio.PlayOneShot("Empty");
  audio.PlayOneShot("click");
  EXPECT_TRUE(Speaker.Clips.empty());

  for (const char* key : {"AddGold", "BuyItem", "PlaceItem", "Throw", "PickUp", "Place", "NoPlace", "Clear", "Message",
                          "OpenPad", "ClosePad", "Home", "AddItem", "Click"}) {
    audio.PlayOneShot(key);
    EXPECT_EQ(TimesPlayed(key), 1) << key;
  }
}

TEST_F(SoundAndNoticeTest, PositionalSourcesAreReusedOnceTheirClipHasEnded) {
  for (int round = 0; round < 2; ++round) {
    // The two sounds of a round overlap and need a source each. Play(2) lets both end, so the
    // second round finds them free: four plays, two sources.
    for (int i = 0; i < 2; ++i) AudioManager::Instance->PlayOneShot("Click", {1, 2});
    Play(2);
  }
  EXPECT_EQ(TimesPlayed("Click"), 4);
  EXPECT_EQ(AudioManager::Instance->audioSources.size(), 2U);
}

TEST_F(SoundAndNoticeTest, ThePlaylistGoesRoundAfterTheHotClipAndAnEmptyOneIsSilent) {
  MusicAudioSource& music = *MusicAudioSource::instance;
  music.clipList = {{"one", {}, 1}, {"two", {}, 1}};
  music.HotMusicClip = {"hot", {}, 0.5f};
  // With the index at 1, the hot clip ends at 0.5 s, "two" at 1.5 s and "one" at 2.5 s, and "two"
  // starts again within the 3 seconds. The emptied list then adds nothing.
  music.clipIndex = 1;
  music.HotMusic();
  Play(3);
  music.clipList.clear();
  Play(2);
  EXPECT_THAT(Speaker.Clips, ElementsAre("hot", "two", "one", "two"));
}

TEST_F(SoundAndNoticeTest, NoticesStackNewestFirstCloseAfterFiveSecondsAndAreReused) {
  const Sprite icon = Sprite::Emoji("🚚");
  MessageUI::AddMessage(Tolvo::MessageType::Warning, "a", {}, true);
  Play(3);
  MessageUI::AddMessage(Tolvo::MessageType::Normal, "b", icon, false);
  EXPECT_THAT(Notices(), ElementsAre("b", "a"));
  // By now "a" is 5.2 seconds old and gone, while "b" is 2.2 seconds old and stays.
  Play(2.2f);
  MessageUI::AddMessage(Tolvo::MessageType::Gold, "c", {}, false);
  EXPECT_THAT(Notices(), ElementsAre("c", "b"));

  const auto& lines = MessageUI::Instance->Items;
  // Three notices but two lines: "c" took over the line that "a" had left, and shows the gold icon
  // in it.
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0]->IconImage->Picture, lines[0]->IconGoldSprite);
  EXPECT_EQ(lines[1]->IconImage->Picture, icon);
  EXPECT_EQ(TimesPlayed("Message"), 1);
}

TEST_F(SoundAndNoticeTest, AHintNearThePlayerRisesFacingThemForAboutASecond) {
  const Vec3 player = Player::Instance->Position();
  // The two hints stand on either side of a limit of 10 units. The far one makes neither an item
  // nor a sound.
  WorldHint::ShowHint(player + Vec3(10.1f, 0, 0), "far");
  WorldHint::ShowHint(player + Vec3(9.9f, 0, 0), "near");
  ASSERT_EQ(WorldHint::Instance->Items.size(), 1U);
  EXPECT_EQ(TimesPlayed("AddGold"), 1);

  const WorldHint_Item& hint = *WorldHint::Instance->Items[0];
  Play(0.8f);
  EXPECT_TRUE(hint.ActiveSelf());
  EXPECT_NEAR(hint.Position().y - player.y, 0.4f, 0.02f);
  // A dot product above 0.99 allows about 8 degrees between the hint's forward direction and the
  // camera.
  EXPECT_GT(glm::dot(hint.GetNode().Forward(), glm::normalize(Camera::Main->Position() - hint.Position())), 0.99f);
  Play(0.4f);
  EXPECT_FALSE(hint.ActiveSelf());
}

}  // namespace
}  // namespace kelvaro
