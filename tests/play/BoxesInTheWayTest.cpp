#include <fmt/format.h>

#include <functional>
#include <map>

#include "engine/navigation/PathAgent.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "tests/support/store/BoxesAtTheGardenMouth.h"
#include "tests/support/store/CustomerFixture.h"

namespace kelvaro {
namespace {

struct Drop {
  Vec3 At{0};
  Quat Turn = NoRotation;
};

struct Walk {
  Vec3 From{0};
  Vec3 To{0};
};

class BoxesInTheWay : public CustomerFixture {
 protected:
  static constexpr std::size_t West = 0;
  static constexpr std::size_t Garden = 1;

  /// A point in the space of an escalator's mouth, whose forward points out onto the concourse and whose right is
  /// the lane that customers come in by.
  static Vec3 AtMouth(std::size_t escalator, Vec3 offset) {
    const Node& mouth = Mouth(escalator);
    return mouth.Position() + mouth.Rotation() * offset;
  }

  static const Node& Mouth(std::size_t escalator) {
    return *Traffic().Escalators.at(escalator)->EnterPoint_2->Parent();
  }

  static Vec3 StandingPoint() {
    return Shop(1).SaveObjectRoot->Find<Shelf>()->ShelfInteractivePoints.at(0).Point->Position();
  }

  static bool IsInside(Vec3 point, const PackageBox& box) {
    const TurnedBox body = box.GetNode().Get<BoxCollider>()->WorldBox();
    const Vec3 local = glm::inverse(body.Rotation) * (point - body.Center);
    return std::abs(local.x) < body.HalfExtents.x && std::abs(local.z) < body.HalfExtents.z && std::abs(local.y) < 1;
  }

  /// Why a player could not fetch it from where it rests: the trading floor, clear of every escalator.
  static std::string Misplacement(const PackageBox& box) {
    const Vec3 at = box.Position();
    if (std::abs(at.y) > 0.05f) return fmt::format("it rests at a height of {:.2f}", at.y);
    for (std::size_t escalator = 0; escalator < Traffic().Escalators.size(); ++escalator) {
      const Node& mouth = Mouth(escalator);
      const Vec3 local = glm::inverse(mouth.Rotation()) * (at - mouth.Position());
      if (std::abs(local.x) < EscalatorHalfWidth && local.z < 0 && local.z > -EscalatorLength) {
        return "it rests in an escalator";
      }
    }
    return "";
  }

  static constexpr float EscalatorHalfWidth = 1.45f;
  static constexpr float EscalatorLength = 9.5f;
};

/// How long any customer on its way has stood near the boxes without getting anywhere: the longest, and who.
class Stands {
 public:
  explicit Stands(std::vector<Handle<PackageBox>> boxes) : _boxes(std::move(boxes)) {}

  void Look() {
    for (const auto& customer : ClientManager::Instance->ClientCharacters) {
      const PathAgent& agent = *customer->_AnimalAnimator->Agent;
      const Vec3 at = agent.Position();
      if (!agent.IsRunning() || agent.ReachedCrowdedEndOfPath() || !NearABox(at)) {
        _since.erase(customer.Get());
        continue;
      }
      auto [stand, first] = _since.try_emplace(customer.Get(), Stand{at, Time::Now()});
      if (glm::length(Flat(at - stand->second.At)) > Headway) stand->second = {at, Time::Now()};
      if (Time::Now() - stand->second.Since > Longest) {
        Longest = Time::Now() - stand->second.Since;
        Who = fmt::format("{} in {} at {:.2f}, {:.2f}, {:.2f}", customer->GetNode().Name, customer->LastCoroutine, at.x,
                          at.y, at.z);
      }
    }
  }

  double Longest = 0;
  std::string Who;

 private:
  struct Stand {
    Vec3 At;
    double Since;
  };

  /// Less than this from where it began to stand is getting nowhere.
  static constexpr float Headway = 0.5f;
  static constexpr float Near = 2;

  bool NearABox(Vec3 point) const {
    return std::ranges::any_of(_boxes, [&](const Handle<PackageBox>& box) {
      const Vec3 apart = box->Position() - point;
      return glm::length(Flat(apart)) < Near && std::abs(apart.y) < 1;
    });
  }

  std::vector<Handle<PackageBox>> _boxes;
  std::map<const ClientCharacter*, Stand> _since;
};

TEST_F(BoxesInTheWay, NoBoxClosesAWayForGoodOrRestsWhereNobodyCanFetchIt) {
  struct Case {
    const char* Name;
    std::function<std::vector<Drop>()> Boxes;
    std::function<Walk()> Walker;
  };
  const Walk outOfTheWestMouth{AtMouth(West, {0.66f, 4.8f, -8.3f}), AtMouth(West, {0.66f, 0, 3})};
  const std::vector<Case> cases{
      // The courier's way in, the one opening in the store that is 2 m wide.
      {"two boxes side by side in an opening",
       [] {
         return std::vector<Drop>{{{-15, 0.01f, -9}, Yaw(90)}, {{-15, 0.01f, -8}, Yaw(90)}};
       },
       [] {
         return Walk{{-18, 0, -8.5f}, {-12, 0, -8.5f}};
       }},
      // Made inside the barrier that keeps the player out, a box sinks into the floor there.
      {"a box in an escalator's mouth",
       [] {
         return std::vector<Drop>{{AtMouth(West, {0.66f, 0.6f, -0.8f})}};
       },
       [&] { return outOfTheWestMouth; }},
      {"a box on the steps that go up",
       [] {
         return std::vector<Drop>{{AtMouth(West, {0.66f, 0.6f, -1.5f})}};
       },
       [&] { return outOfTheWestMouth; }},
      {"a box on the steps that go down",
       [] {
         return std::vector<Drop>{{AtMouth(Garden, {-0.66f, 0.6f, -3})}};
       },
       [] {
         return Walk{AtMouth(Garden, {0.66f, -4.8f, -8.3f}), AtMouth(Garden, {0.66f, 0, 3})};
       }},
      {"a box on a standing point at a shelf", [] { return std::vector<Drop>{{StandingPoint() + WorldUp * 0.02f}}; },
       [] {
         return Walk{Shop(1).DoorRoot->Position(), StandingPoint()};
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    std::vector<Handle<PackageBox>> boxes;
    for (const Drop& drop : test.Boxes()) boxes.emplace_back(PackageBox::Create("食用油", 1, drop.At, drop.Turn));
    Play(3);

    const Walk walk = test.Walker();
    PathAgent& walker = Scenes::Root().AddChild("Walker", walk.From).Add<PathAgent>();
    Frames(1);
    walker.SetDestination(walk.To);
    bool trespassed = false;
    const auto arrived = [&] {
      for (const Handle<PackageBox>& box : boxes) trespassed |= IsInside(walker.Position(), *box);
      return walker.ReachedCrowdedEndOfPath();
    };
    EXPECT_TRUE(PlayUntil(arrived, 30));
    // Beside a box that covers the goal counts as there.
    EXPECT_LT(glm::length(Flat(walker.Position() - walk.To)), 0.8f);
    EXPECT_FALSE(trespassed);
    for (const Handle<PackageBox>& box : boxes) EXPECT_EQ(Misplacement(*box), "");

    walker.DestroyNode();
    for (const Handle<PackageBox>& box : boxes) box->DestroyNode();
    Play(1);
  }
}

class BoxesInABusyStore : public StoreTest {};

TEST_F(BoxesInABusyStore, BoxesThatTheCrowdWedgesInAnEscalatorsMouthHoldNobodyThereForLong) {
  // Walking round them, or waiting a moment and passing, takes less. Held for good is the whole watch.
  constexpr double AFewSeconds = 7;
  OpenStore(Json::ReadFile(FullStore::SaveFile()).Dump());
  Stands stands(DropBoxesAtTheGardenMouth());
  for (int frame = 0; frame < 80 / FrameTime; ++frame) {
    Frames(1);
    stands.Look();
  }
  EXPECT_LT(stands.Longest, AFewSeconds) << stands.Who;
}

}  // namespace
}  // namespace kelvaro
