/*
 * Checks when routines run, wait and end, using an actor whose routines leave traces in a list or
 * a counter. Starting a routine runs it at once up to its first wait, and the frames that a test
 * plays then resume it. Much of the rest is about endings: a routine's locals may reach into their
 * owner, so its frame has to go before the owner does, however the owner is destroyed.
 */
#include "tests/support/WorldTest.h"

#include <functional>

namespace kelvaro {
namespace {

using testing::ElementsAre;

struct Actor : Component {
  Routine FourWaits() {
    Heard.emplace_back("begun");
    co_await NextPhysicsStep();
    Heard.emplace_back("step");
    co_await NextFrame();
    Heard.emplace_back("frame");
    co_await RealSeconds(1);
    Heard.emplace_back("real");
    co_await Seconds(1);
    Heard.emplace_back("scaled");
  }

  Routine Count() {
    while (true) {
      // Counts once at the start and once per frame, so after n frames a running count stands at n
      // + 1.
      ++Counted;
      co_await NextFrame();
    }
  }

  Task<int> Slowly(int value) {
    co_await NextFrame();
    co_return value;
  }

  Routine Sum() {
    const int first = co_await Slowly(2);
    const int second = co_await Slowly(3);
    Counted = first + second;
  }

  Routine Chain(int left) {
    ++Counted;
    // From 5000 the chain ends at 1. From -1 it moves away from 1, to -2, -3 and on, so in a test
    // it does not end.
    if (left != 1) Start(Chain(left - 1));
    co_return;
  }

  Routine EndSelf() {
    co_await NextFrame();
    DestroyNode();
    (*Outside)++;
    // The node is gone before this wait could end, so the line after it must not run.
    co_await NextFrame();
    (*Outside)++;
  }

  /// Counts itself out on its owner when the routine's frame goes.
  struct Tally {
    Actor* Owner;
    ~Tally() {
      // Reads the owner, which must still exist at this point, and writes through Outside, which a
      // test has to set before the routine ends.
      ++Owner->Counted;
      ++*Owner->Outside;
    }
  };

  Routine Hold() {
    const Tally tally{this};
    // Longer than the tests play, so the tally goes only when the routine is ended from outside.
    co_await Seconds(100);
  }

  Routine Stumble() {
    // Waiting first makes the failure happen in a later frame and not inside Start.
    co_await NextFrame();
    Handle<Node>()->SetActive(false);
  }

  void Ring() { Heard.emplace_back("ring"); }
  std::string Doing() const override { return Errand; }

  const NameTable& Names() const override {
    // Call lists what Invoke may run, Step what Start may run.
    static const NameTable Table = NameTable().Call("Ring", &Actor::Ring).Step("Count", &Actor::Count);
    return Table;
  }

  std::vector<std::string> Heard;
  int Counted = 0;
  int* Outside = nullptr;
  std::string Errand;
};

struct RoutineTest : WorldTest {
  // Made after the base fixture, whose world it needs. As a handle it turns null once a test
  // destroys the actor.
  Handle<Actor> Subject = Scenes::Root().AddChild("Actor").Add<Actor>();
};

TEST_F(RoutineTest, OnlyFrameAndRealTimeWaitsEndWhileTheGameIsPaused) {
  Time::SetScale(0);
  Subject->Start(Subject->FourWaits());
  Play(1);
  EXPECT_THAT(Subject->Heard, ElementsAre("begun"));

  Time::SetScale(1);
  Frames(1);
  Time::SetScale(0);
  Play(5);
  EXPECT_THAT(Subject->Heard, ElementsAre("begun", "step", "frame", "real"));

  Time::SetScale(1);
  // A frame lasts 0.02 s: 49 of them make 0.98 s, and the 50th completes the second. The pause
  // before has counted nothing towards it.
  Frames(49);
  EXPECT_EQ(Subject->Heard.back(), "real");
  Frames(1);
  EXPECT_EQ(Subject->Heard.back(), "scaled");
}

TEST_F(RoutineTest, ARoutineAwaitsTasksAndTakesTheirResults) {
  Subject->Start(Subject->Sum());
  // One frame for each task: the second begins in the same frame in which the first returns.
  Frames(2);
  EXPECT_EQ(Subject->Counted, 5);
}

TEST_F(RoutineTest, DeactivatingEndsRoutinesForGoodButDisablingDoesNot) {
  Subject->Start("Count");
  Subject->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(Subject->Counted, 3);

  Subject->SetActive(false);
  // Refused, since the node is inactive; activating it later neither makes up for this start nor
  // revives the earlier routine.
  Subject->Start("Count");
  Subject->SetActive(true);
  Frames(2);
  EXPECT_EQ(Subject->Counted, 3);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsNodeRunsOnToItsNextWait) {
  int stretches = 0;
  Subject->Outside = &stretches;
  Subject->Start(Subject->EndSelf());
  Frames(3);
  EXPECT_EQ(stretches, 1);
}

// A routine's locals may touch their owner as they go, so its frame must go before the owner's memory does.
TEST_F(RoutineTest, ARoutineEndsWithinTheFrameItsNodeIsDestroyedIn) {
  const std::vector<std::pair<std::string, std::function<void(Node&)>>> ends{
      {"by a tween's completion",
       [](Node& node) { Tweens::Run(node, 0, [](float) {}).OnComplete([&node] { node.Destroy(); }); }},
      {"by a posted completion", [](Node& node) { World::MainThread()->Post([&node] { node.Destroy(); }); }},
  };
  for (const auto& [how, end] : ends) {
    SCOPED_TRACE(how);
    int gone = 0;
    Actor& actor = Scenes::Root().AddChild("Holder").Add<Actor>();
    actor.Outside = &gone;
    actor.Start(actor.Hold());
    end(actor.GetNode());
    Frames(1);
    EXPECT_EQ(gone, 1);
    Frames(1);
    // A second frame must not end the routine again.
    EXPECT_EQ(gone, 1);
  }
}

// Each owner's routines are found by their owner, and one owner's may finish between others of its own.
TEST_F(RoutineTest, DestroyingChildrenEndsAtOnceTheRoutinesTheyOwnAndNoOthers) {
  int gone = 0;
  Node& parent = Scenes::Root().AddChild("Parent");
  for (int child = 0; child < 3; ++child) {
    Actor& actor = parent.AddChild("Child").Add<Actor>();
    actor.Outside = &gone;
    actor.Start(actor.Hold());
    // Finishes at once, between two routines of the same owner that are still waiting.
    actor.Start(actor.Chain(1));
    actor.Start(actor.Hold());
  }
  Subject->Outside = &gone;
  Subject->Start(Subject->Hold());
  Subject->Start("Count");
  Frames(1);

  parent.DestroyChildren();
  // Three children with two holding routines each, all ended without a frame in between. The
  // subject's own Hold would make it 7.
  EXPECT_EQ(gone, 6);
  const int counted = Subject->Counted;
  Frames(2);
  EXPECT_EQ(gone, 6);
  EXPECT_EQ(Subject->Counted, counted + 2);

  Subject->DestroyNode();
  EXPECT_EQ(gone, 7);
}

TEST(RoutineEndTest, ARoutineEndsBeforeTheNodesWhenTheWorldEnds) {
  // Declared outside the world's scope, because the tally writes to it while the world ends.
  int gone = 0;
  {
    const World world;
    Actor& actor = Scenes::Root().AddChild("Holder").Add<Actor>();
    actor.Outside = &gone;
    actor.Start(actor.Hold());
  }
  EXPECT_EQ(gone, 1);
}

TEST_F(RoutineTest, StepsThatStartEachOtherNeitherFillTheStackNorHangTheFrame) {
  Subject->Start(Subject->Chain(5000));
  EXPECT_EQ(Subject->Counted, 5000);

  Subject->Start(Subject->Chain(-1));
  // That Start came back at all shows that the endless chain is cut off; the next frame takes it
  // further.
  const int beforeFrame = Subject->Counted;
  Frames(1);
  EXPECT_GT(Subject->Counted, beforeFrame);
}

TEST_F(RoutineTest, AFailureEndsOneRoutineAndIsLogged) {
  LogCapture log;
  log.ExpectFaults();
  Subject->Start(Subject->Stumble());
  Subject->Start("Count");
  Frames(3);
  EXPECT_EQ(log.Count("null handle"), 1);
  // One at the start and one in each of three frames: the failure beside it cost this routine
  // nothing.
  EXPECT_EQ(Subject->Counted, 4);
}

TEST_F(RoutineTest, AFaultLineNamesTheClassItsPlaceWhatItIsDoingAndTheNullHandle) {
  LogCapture log;
  log.ExpectFaults();
  Subject->Errand = "counting sheep";
  Actor& hand = Subject->GetNode().AddChild("Hand").Add<Actor>();
  hand.Start(hand.Stumble());
  Frames(2);
  // The errand was set on the parent and the hand's own is empty, so the text in brackets comes
  // from further up the tree.
  EXPECT_THAT(log.Lines(), ElementsAre("Actor on Scene/Actor/Hand (counting sheep): a null handle to Node was used"));
}

TEST_F(RoutineTest, ANameRunsOnlyAsWhatItIsListedAs) {
  const LogCapture log;
  EXPECT_FALSE(Subject->Start("Ring"));
  EXPECT_FALSE(Subject->Invoke("Count", 0));
  // Each refusal logs one line.
  EXPECT_EQ(log.Lines().size(), 2U);

  EXPECT_TRUE(Subject->Invoke("Ring", 0.5f));
  Play(0.48f);
  EXPECT_TRUE(Subject->Heard.empty());
  Play(1);
  EXPECT_THAT(Subject->Heard, ElementsAre("ring"));

  Subject->Invoke("Ring", 0.1f);
  Subject->DestroyNode();
  // The call is still pending when its node goes, and its time comes here with no actor left to
  // ring.
  Play(1);
}

}  // namespace
}  // namespace kelvaro
