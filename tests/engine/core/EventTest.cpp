/*
 * Checks in what order listeners hear an event, and what happens when they throw, unbind, join or
 * destroy things during the call. They write to a list or a sum that the test compares afterwards,
 * so a missed, extra or misplaced call shows. The last test stands apart: it checks that random
 * draws repeat for the same seed and clock.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/core/EventRelay.h"
#include "tests/support/WorldTest.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;
using EventTest = WorldTest;

struct Bell : RelayEvent {
  int Strokes = 0;
};
struct LoudBell : Bell {};

struct Ear : Object {
  explicit Ear(std::function<void(Bell&)> react) : React(std::move(react)) {}
  // React changes the copy taken here, so one ear's count does not reach the next.
  void Hear(Bell bell) { React(bell); }

  std::function<void(Bell&)> React;
};

TEST_F(EventTest, TheRelayDeliversCopiesByPhaseThenBindingOrderPastAFailure) {
  LogCapture log;
  log.ExpectFaults();
  std::vector<int> heard;
  Ear late([&](Bell& bell) { heard.push_back(30 + bell.Strokes++); });
  Ear first([&](Bell& bell) { heard.push_back(10 + bell.Strokes++); });
  Ear broken([](Bell&) { throw std::runtime_error("cracked"); });
  Ear dropped([&](Bell&) { heard.push_back(0); });
  Ear second([&](Bell& bell) {
    heard.push_back(20 + bell.Strokes);
    EventRelay::Unbind(&dropped);
  });
  EventRelay::Bind(&late, &Ear::Hear, 1);
  for (Ear* ear : {&first, &broken, &second, &dropped}) EventRelay::Bind(ear, &Ear::Hear);

  EventRelay::Publish(LoudBell{}, nullptr);
  EventRelay::Publish(Bell{.Strokes = 1}, nullptr);
  // The Bell arrives but the LoudBell derived from it does not: 10 + 1, 20 + 1, then 30 + 1 from
  // the ear that was bound first, but in phase 1. The dropped ear would have added a 0.
  EXPECT_THAT(heard, ElementsAre(11, 21, 31));
  EXPECT_EQ(log.Count("cracked"), 1);
}

TEST_F(EventTest, AListenerMayDestroyTheListAndTheOwnerOfALaterListener) {
  auto list = std::make_unique<EventList<int>>();
  Node& owner = Scenes::Root().AddChild("Owner");
  int sum = 0;
  list->Add([&](int) {
    owner.Destroy();
    list.reset();
  });
  list->Add(&owner, [&](int) { sum = -100; });
  // Still called after the list that held it is gone, so the call itself must keep its listeners
  // alive.
  list->Add([&](int value) { sum += value; });
  list->Invoke(7);
  EXPECT_EQ(sum, 7);
}

TEST_F(EventTest, ACallReachesOnlyTheListenersThatWereThereWhenItBeganAndStillAre) {
  EventList<int> list;
  const Object removed;
  std::vector<std::string> heard;
  list.Add([&](int call) {
    heard.push_back(fmt::format("first {}", call));
    if (call != 1) return;
    list.Remove(&removed);
    list.Add([&](int later) { heard.push_back(fmt::format("added {}", later)); });
  });
  list.Add(&removed, [&](int call) { heard.push_back(fmt::format("removed {}", call)); });
  list.Add([&](int call) {
    heard.push_back(fmt::format("clearing {}", call));
    if (call == 2) list.RemoveAll();
  });
  list.Add([&](int call) { heard.push_back(fmt::format("last {}", call)); });

  for (int call = 1; call <= 3; ++call) list.Invoke(call);
  // The listener added in call 1 could first be heard in call 2, but the list is cleared before
  // its turn; call 3 finds nobody.
  EXPECT_THAT(heard, ElementsAre("first 1", "clearing 1", "last 1", "first 2", "clearing 2"));
}

TEST(RandomTest, TheSameSeedAndClockGiveTheSameDrawsAndIdentities) {
  const auto draws = [](std::uint64_t seed) {
    const World world({.Seed = seed, .WallClock = [] { return 1469918176.0; }});
    std::string all = Random::NewUlid();
    for (int i = 0; i < 100; ++i) all += std::to_string(Random::Range(2, 5));
    return all;
  };
  EXPECT_EQ(draws(1), draws(1));
  EXPECT_NE(draws(1), draws(2));
  // The first ten digits encode the clock in milliseconds, the next 16 are drawn. Range leaves out
  // its upper end, so 5 never comes.
  EXPECT_THAT(draws(1), testing::MatchesRegex("01ARYZ6RR0[0-9A-HJKMNP-TV-Z]{16}[234]{100}"));
}

}  // namespace
}  // namespace kelvaro
