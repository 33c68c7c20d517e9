/*
 * Builds the planned mall without the plan's objects and tries it out with agents, rays and
 * running players: escalators, doors, floors and the edges of the trading floor. The walking tests
 * set an agent down at a point of the built mall, send it on with `Walks` and look at where it
 * went. The others cast rays from where somebody would stand, or let a crowd of runners loose.
 */
#include "scenes/mall/Mall.h"

#include <algorithm>

#include "engine/navigation/PathAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Walker.h"
#include "game/Layers.h"
#include "game/Scripts/Interact/InteractItem.h"
#include "game/Scripts/Shop/PassageWay.h"
#include "tests/support/WorldTest.h"

namespace kelvaro {
namespace {

class RunAndJump : public CharacterInput {
 public:
  float GetHorizontalMovementInput() override { return 0; }
  float GetVerticalMovementInput() override { return 1; }
  // Pressed at one query and released at the next, so new presses keep coming instead of one long
  // hold.
  bool IsJumpKeyPressed() override { return _held = !_held; }

 private:
  bool _held = false;
};

class MallTest : public WorldTest {
 protected:
  MallTest() {
    Localization::Load("zh-Hans");
    Models::Load();
    Plan = MallPlan::Load();
    Plan.Objects.clear();
    Spawn([&](Node& scene) { Built = BuildMall(scene, Plan); });
    Frames(2);
  }

  static PathAgent& AgentAt(Vec3 position) {
    Node& node = Spawn([&](Node& walker) {
      walker.SetPosition(position);
      walker.Add<PathAgent>().MaxSpeed = 4;
    });
    return *node.Get<PathAgent>();
  }

  /// Whether it really gets there. `watch` sees every position on the way.
  bool Walks(PathAgent& agent, Vec3 goal, const Callback<Vec3>& watch = {}) {
    agent.SetDestination(goal);
    const auto arrived = [&] {
      watch(agent.Position());
      return agent.ReachedEndOfPath();
    };
    // The end of the path is not enough, as a path may stop short of its goal; the agent has to be
    // within 0.4 of it too. False therefore means either late or short.
    return PlayUntil(arrived, 30) && glm::distance(agent.Position(), goal) < 0.4f;
  }

  std::vector<std::pair<ShopManager*, RoomPlan>> Units() const {
    std::vector<std::pair<ShopManager*, RoomPlan>> units;
    for (const UnitPlan& unit : Plan.Units) {
      units.emplace_back(Scenes::Root().FindNamed(unit.Shop)->Get<ShopManager>(), unit.Room);
    }
    return units;
  }

  static const InteractItem* LookedAt(Vec3 standing, Vec3 direction) {
    const auto hit = Physics::Raycast(standing + WorldUp * 1.55f, direction, 3, Layers::Lookable);
    return hit ? hit->Get<InteractItem>() : nullptr;
  }

  MallPlan Plan;
  Mall Built;
};

TEST_F(MallTest, CustomersRideEachEscalatorInAndOutOnTheirRightHandLane) {
  for (const Handle<Escalator>& escalator : Built.Escalators) {
    SCOPED_TRACE(escalator->ShopNameLocalized.Key);
    const Vec3 middle = (escalator->EnterPoint_1->Position() + escalator->ExitPoint_1->Position()) / 2.0f;
    const auto ride = [&](PathAgent& agent, const Node& from, const Node& to) {
      // Turns round with the direction of travel, so one test serves both lanes: going towards +z
      // it points to +x. `leftmost` can only fall, and one step across the middle takes it below
      // zero for good.
      const Vec3 right = glm::normalize(glm::cross(WorldUp, to.Position() - from.Position()));
      float leftmost = 1;
      EXPECT_TRUE(Walks(agent, from.Position()));
      EXPECT_TRUE(
          Walks(agent, to.Position(), [&](Vec3 at) { leftmost = std::min(leftmost, dot(at - middle, right)); }));
      EXPECT_GT(leftmost, 0);
    };
    for (const Handle<Node>& spawn : escalator->Spawns) {
      PathAgent& agent = AgentAt(spawn->Position());
      ride(agent, *escalator->EnterPoint_1, *escalator->EnterPoint_2);
      EXPECT_TRUE(Walks(agent, Plan.Player.At));
      ride(agent, *escalator->ExitPoint_1, *escalator->ExitPoint_2);
      EXPECT_TRUE(Walks(agent, spawn->Position()));
      agent.DestroyNode();
    }
  }
}

TEST_F(MallTest, NoEscalatorIsAShortCut) {
  for (const Handle<Escalator>& from : Built.Escalators) {
    for (const Handle<Escalator>& to : Built.Escalators) {
      PathAgent& agent = AgentAt(from->EnterPoint_2->Position());
      // Riding an escalator would take the agent well away from height 0, so staying within 0.3
      // shows that it crossed the floor instead.
      float farthestOffFloor = 0;
      EXPECT_TRUE(Walks(agent, to->ExitPoint_1->Position(),
                        [&](Vec3 at) { farthestOffFloor = std::max(farthestOffFloor, std::abs(at.y)); }));
      EXPECT_LT(farthestOffFloor, 0.3f) << from->ShopNameLocalized.Key << " to " << to->ShopNameLocalized.Key;
      agent.DestroyNode();
    }
  }
}

TEST_F(MallTest, TheCourierReachesEveryDoorAndGetsHomeAgain) {
  const PassageWay& way = *PassageWay::Instance;
  // A round trip in walking order: one agent does it all, and a leg begins where the last one
  // ended.
  std::vector<Handle<Node>> route{way.EnterPoint_1, way.EnterPoint_2, way.CourierPoint_Shop};
  for (const Handle<ShopManager>& shop : Built.Shops) route.push_back(shop->DoorRoot);
  route.insert(route.end(), {way.ExitPoint_1, way.ExitPoint_2, way.CourierPoint_Root});

  PathAgent& courier = AgentAt(way.CourierPoint_Root->Position());
  for (const Handle<Node>& point : route) EXPECT_TRUE(Walks(courier, point->Position())) << point->Name;
}

TEST_F(MallTest, AClosedShopOffersItsLeaseAndLetsNobodyInUntilItsDoorOpens) {
  for (const auto& [shop, room] : Units()) {
    SCOPED_TRACE(shop->FileName);
    // Room space runs from 0 at the front to -Depth at the back. A room 6 wide and 8 deep gives
    // (2.3, 0, -7.3), which is 0.7 in from two walls.
    const Vec3 farCorner = room.Place.ToWorld({room.Width / 2 - 0.7f, 0, 0.7f - room.Depth});
    const auto trigger = [&] { return LookedAt(shop->DoorRoot->Position(), -shop->GetNode().Forward()); };
    PathAgent& agent = AgentAt(shop->DoorRoot->Position());
    if (!shop->IsSigned) {
      ASSERT_TRUE(trigger());
      EXPECT_TRUE(trigger()->InteractSprite_1);
      EXPECT_FALSE(Walks(agent, farCorner));
      shop->OpenDoor();
      // Gives the door time to open before the same walk is tried again.
      Play(1.2f);
    }
    EXPECT_FALSE(trigger());
    EXPECT_TRUE(Walks(agent, farCorner));
  }
}

TEST_F(MallTest, AClosedEscalatorOffersItsRepairUntilItIsSigned) {
  for (const Handle<Escalator>& escalator : Built.Escalators) {
    const Node& before = *escalator->EnterPoint_2;
    // The offer must be there exactly when the escalator is unsigned, and `SetSigned` has to
    // remove it at once, without a frame in between.
    EXPECT_EQ(LookedAt(before.Position(), -before.Forward()) != nullptr, !escalator->IsSigned);
    escalator->SetSigned(true);
    EXPECT_FALSE(LookedAt(before.Position(), -before.Forward()));
  }
}

TEST_F(MallTest, EveryFloorBelongsToTheShopThatKeepsWhatIsPlacedOnIt) {
  // Null for a miss, for a collider without the floor tag, and for a surface more than 0.001 off
  // height 0, so a raised or sunken surface does not pass for the floor.
  const auto ownerBelow = [](Vec3 above) -> ShopManager* {
    const auto hit = Physics::Raycast(above, -WorldUp, 7, Layers::StopsBoxes);
    if (!hit || hit->Collider->GetNode().Tag != Layers::FloorTag || std::abs(hit->Point.y) > 0.001f) return nullptr;
    return hit->Collider->GetNode().Parent()->Get<ShopManager>();
  };
  ShopManager* service = Built.Shops.front().Get();
  EXPECT_EQ(ownerBelow({0, 6, -6}), service) << "where lost boxes drop";
  for (const auto& [shop, room] : Units()) {
    // The floor of a shop without item types belongs to the first shop in the list.
    EXPECT_EQ(ownerBelow(room.Place.ToWorld({0, 2, -3})), shop->ItemTypes.empty() ? service : shop) << shop->FileName;
  }
}

TEST_F(MallTest, ThePlayerCannotRunOrJumpOffTheTradingFloor) {
  std::vector<Vec3> starts{Plan.Player.At, PassageWay::Instance->EnterPoint_2->Position()};
  for (const Handle<Escalator>& escalator : Built.Escalators) starts.push_back(escalator->EnterPoint_2->Position());
  std::vector<RoomPlan> rooms;
  for (const auto& [shop, room] : Units()) {
    // With the doors out of the way the runners can get into the rooms, which is why
    // `onTradingFloor` has to allow for them.
    shop->Door->SetActive(false);
    starts.push_back(shop->DoorRoot->Position());
    rooms.push_back(room);
  }
  const auto onTradingFloor = [&](Vec3 at) {
    const auto inRoom = [&](const RoomPlan& room) {
      // The room's position comes off first and the turn is undone after; the other way round
      // would go wrong for a turned room.
      const Vec3 local = Yaw(-room.Place.Heading) * (at - room.Place.At);
      return Bounds{{-room.Width / 2, -0.1f, -room.Depth}, {room.Width / 2, 3, 0}}.Contains(local);
    };
    // The atrium is cut out of the concourse, so a runner inside it has left the floor. Falling
    // shows too, since nothing below -0.1 counts.
    const bool inConcourse = Plan.Concourse.Between(-0.1f, 3).Contains(at) && !Plan.Atrium.Between(-1, 3).Contains(at);
    return inConcourse || std::ranges::any_of(rooms, inRoom);
  };

  std::vector<Handle<Node>> runners;
  for (const Vec3 start : starts) {
    // Twelve directions from each start, so the edges are met at many angles.
    for (int heading = 0; heading < 360; heading += 30) {
      runners.emplace_back(Spawn([&](Node& node) {
        node.SetPosition(start);
        node.SetRotation(Yaw(static_cast<float>(heading)));
        auto& walker = node.Add<AdvancedWalkerController>();
        walker.Input = node.Add<RunAndJump>();
        walker.View = node;
        walker.CollidesWith = Layers::StopsPlayer;
      }));
    }
  }
  for (int second = 0; second < 6; ++second) {
    Play(1);
    for (const Handle<Node>& runner : runners) {
      const Vec3 at = runner->Position();
      ASSERT_TRUE(onTradingFloor(at)) << at.x << ", " << at.y << ", " << at.z;
    }
  }
}

}  // namespace
}  // namespace kelvaro
