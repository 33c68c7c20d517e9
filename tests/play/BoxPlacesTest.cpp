/*
 * Puts a box into an awkward spot of the full store and reports where it ends up. A case makes a
 * box, lets it settle, may shove or displace it, and returns a sentence on what went wrong or an
 * empty string, which the test's loop expects. OffTheTradingFloor judges most results; AtMouth and
 * InMouth convert between the store's space and an escalator's. The cases share one store, so the
 * loop clears the boxes and sends the player home before the next case.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/physics/BoxGeometry.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/NPC/Client/CharacterSaveInfo.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "game/Scripts/SaveObjectClass/RestChair.h"
#include "scenes/hands/LooseObjects.h"
#include "tests/support/store/CustomerFixture.h"
#include "tests/support/store/PlayerBot.h"

namespace kelvaro {
namespace {

/// Where boxes go in the full store when they are put down, shoved, put back or made where no box may lie.
class BoxPlaces : public CustomerFixture {
 protected:
  static constexpr std::size_t West = 0;
  static constexpr std::size_t Garden = 1;
  // Metres per shove: 20 shoves ask for 1 m, 10 for half a metre.
  static constexpr float Shove = 0.05f;
  /// The height of a storey.
  static constexpr float Rise = 4.8f;

  /// A point in the space of an escalator's mouth on the trading floor, whose forward points out onto the concourse.
  static Vec3 AtMouth(std::size_t escalator, Vec3 offset) {
    const Node& mouth = Mouth(escalator);
    return mouth.Position() + mouth.Rotation() * offset;
  }

  // The mouth is the parent of the end point on the trading floor, and its position and rotation
  // set the local axes: positive z leads out, negative z onto the steps.
  static const Node& Mouth(std::size_t escalator) {
    return *Traffic().Escalators.at(escalator)->EnterPoint_2->Parent();
  }

  static Handle<PackageBox> Make(Vec3 at, Quat turn = NoRotation) { return PackageBox::Create("食用油", 1, at, turn); }

  static TurnedBox BodyOf(const PackageBox& box) {
    TurnedBox body = box.GetNode().Get<BoxCollider>()->WorldBox();
    // Taking 2 cm off each side keeps mere contact with a floor or wall from counting as overlap.
    body.HalfExtents -= Vec3(0.02f);
    return body;
  }

  static std::string At(const PackageBox& box) {
    const Vec3 at = box.Position();
    return fmt::format("it lies at {:.2f}, {:.2f}, {:.2f}", at.x, at.y, at.z);
  }

  static Vec3 InMouth(std::size_t escalator, Vec3 point) {
    return glm::inverse(Mouth(escalator).Rotation()) * (point - Mouth(escalator).Position());
  }

  /// In the mouth or on the steps, which have a plate at each end and climb or fall between.
  static bool IsOnTheSteps(std::size_t escalator, Vec3 point) {
    // Positive for an escalator that climbs from this mouth, negative for one that falls.
    const float farHeight = InMouth(escalator, Traffic().Escalators[escalator]->EnterPoint_1->Position()).y;
    const Vec3 local = InMouth(escalator, point);
    // The height of the steps at the point: z = -4.5 is halfway along the run, (4.5 - 1) / 7 =
    // 0.5, so 2.4 m when the far end is at 4.8.
    const float steps = farHeight * std::clamp((-local.z - Plate) / Run, 0.0f, 1.0f);
    // The height must match too, or a box on the storey below would count as in the escalator.
    return std::abs(local.x) < HalfWidth && local.z < 0 && local.z > -(2 * Plate + Run) &&
           std::abs(local.y - steps) < 1;
  }

  /// Why the box does not lie as one may on the trading floor: "" when it does.
  static std::string OffTheTradingFloor(const PackageBox& box) {
    if (std::abs(box.Position().y) > 0.05f) return At(box) + ", not on the trading floor";
    for (std::size_t escalator = 0; escalator < Traffic().Escalators.size(); ++escalator) {
      if (IsOnTheSteps(escalator, box.Position())) return At(box) + ", in an escalator";
    }
    if (!Physics::OverlapBox(BodyOf(box), MaskOf(Layers::KeepClear)).empty()) return At(box) + ", on floor kept clear";
    if (!Physics::OverlapBox(BodyOf(box), MaskOf(Layers::Facility, Layers::Wall)).empty()) {
      return At(box) + ", inside something";
    }
    return "";
  }

  /// The first place out from `from` along `way` where a box turned so is clear of all but the floor.
  static Vec3 FirstFit(Vec3 from, Vec3 way, Quat turn) {
    for (float out = 0; out < 6; out += 0.05f) {
      const Vec3 foot = from + way * out;
      // The centre sits half a box above the foot plus 1 cm, which lifts the body off the floor it
      // stands on.
      const TurnedBox body{foot + WorldUp * (PackageBoxSize.y / 2 + 0.01f), PackageBoxSize / 2.0f, turn};
      if (Physics::OverlapBox(body, Layers::Ground | MaskOf(Layers::Box, Layers::KeepClear)).empty()) return foot;
    }
    ADD_FAILURE() << "no room for a box out from " << from.x << ", " << from.z;
    return from;
  }

  /// A point of the concourse with nothing round it for a metre and a half.
  static Vec3 OpenFloor() {
    for (float x = -6; x <= 6; x += 1) {
      for (float z = -10; z <= 10; z += 1) {
        const Vec3 spot{x, 0, z};
        // Spans heights from 0.05 to 1.95 m, so the floor itself does not count as an obstacle.
        const TurnedBox room{spot + WorldUp, {1.5f, 0.95f, 1.5f}};
        // The short ray down rules out an opening, where the room would be empty for want of a
        // floor.
        if (Physics::OverlapBox(room, Layers::StopsBoxes | MaskOf(Layers::KeepClear)).empty() &&
            Physics::Raycast(spot + WorldUp * 0.01f, -WorldUp, 0.1f, MaskOf(Layers::Floor))) {
          return spot;
        }
      }
    }
    ADD_FAILURE() << "no open floor on the concourse";
    return Vec3(0);
  }

  /// Shoves it as a crowd does, a little in each step.
  static void ShoveOften(PackageBox& box, Vec3 way, int times) {
    for (int i = 0; i < times; ++i) {
      box._PathObstacle->OnShoved(way * Shove);
      Frames(1);
    }
  }

  /// Shoves a box from the first place out from `from` where it lies clear back towards `from`.
  static std::string ShovedTowards(Vec3 from, Vec3 out, Quat turn) {
    // The 20 shoves ask for 1 m towards `from`, so a box that starts near it would end up there
    // unless something holds it back.
    const Handle<PackageBox> box = Make(FirstFit(from, out, turn), turn);
    Play(2);
    ShoveOften(*box, -out, 20);
    Play(2);
    return OffTheTradingFloor(*box);
  }

  static std::string Moved(const PackageBox& box, Vec3 from, Vec3 way, float least) {
    // Projected on `way`, so sliding off sideways does not pass for progress.
    const float along = glm::dot(box.Position() - from, way);
    return along < least ? fmt::format("it was shoved {:.2f} m of {:.2f}", along, least) : "";
  }

  // An escalator's measures.
  static constexpr float HalfWidth = 1.45f;
  static constexpr float Plate = 1;
  static constexpr float Run = 7;
  static constexpr float CustomerRadius = 0.25f;

  /// Seats a customer on a bench, and gives where it will stand up and which way is out from the bench.
  static std::pair<Vec3, Vec3> SeatOnABench() {
    const Handle<RestChair> bench = Shop(0).SaveObjectRoot->Find<RestChair>();
    const Vec3 stand = bench->EnterPoints.at(0)->Position();
    // Restoring a customer saved in the waiting step seats it straight away, without a walk to the
    // bench.
    const Tolvo::CharacterSaveInfo info{.Title = "Lion",
                                        .SCQ = 1,
                                        .TargetShopName = Shop(0).FileName,
                                        .TargetUIID = bench->UIID,
                                        .LastShopsName = {Shop(0).FileName},
                                        .CoroutineName = "WaitService_RestChair"};
    Restore(ToJson(info), stand);
    Play(0.5f);
    return {stand, glm::normalize(Flat(stand - bench->SitPoints.at(0)->Position()))};
  }

  static void StandAt(Vec3 position) {
    Player::Instance->SetPosition(position.x, position.y, position.z);
    Frames(3);
  }

  PlayerBot Bot;
};

TEST_F(BoxPlaces, ABoxLiesOnlyWhereABoxMay) {
  const Vec3 home = PlayerBot::Feet();
  const Node& west = Mouth(West);
  const Vec3 out = Flat(west.Forward());
  struct Case {
    const char* Name;
    /// What goes wrong, or "".
    std::function<std::string()> Run;
  };
  const std::vector<Case> cases{
      {"put down by touch on the concourse over the far end of the garden escalator",
       [&] {
         const Handle<PackageBox> box = Make({-9, 0, -6});
         Frames(1);
         box->Open();
         if (!Bot.WalkTo({0, 0, 7.9f}, 0.2f) || !Bot.LookAt({0, PlayerBot::Hands().Position().y - 0.3f, 0}) ||
             !Bot.PutDown()) {
           return std::string("the bot could not put it down there");
         }
         const Vec3 putDown = box->Position();
         Play(4);
         if (glm::length(Flat(box->Position() - putDown)) > 0.5f) return At(*box) + ", carried off";
         return OffTheTradingFloor(*box);
       }},
      {"on the storey below, under the first metre of the west escalator",
       [&] {
         // One storey down and 2 cm above that floor, directly under the steps, where a box may
         // stay: this case compares with the start rather than with the trading floor.
         const Vec3 below = AtMouth(West, {0, -Rise + 0.02f, -1});
         if (!Physics::Raycast(below, -WorldUp, 0.1f, MaskOf(Layers::Floor))) return std::string("no floor there");
         const Handle<PackageBox> box = Make(below, west.Rotation());
         Play(3);
         return glm::distance(box->Position(), below) > 0.1f ? At(*box) + ", moved from the storey below" : "";
       }},
      {"shoved towards a shop's doorway",
       [&] {
         const Node& door = *Shop(3).DoorRoot;
         return ShovedTowards(door.Position(), glm::normalize(Flat(door.Forward())), door.Rotation());
       }},
      {"shoved towards the west escalator's mouth",
       [&] { return ShovedTowards(west.Position(), out, west.Rotation()); }},
      {"put back from the mouth beside it, where the player stands",
       [&] {
         // With a half width of 1.45 m, 2.03 m to the side is just outside the mouth, on floor the
         // box could be put back to.
         StandAt(AtMouth(West, {2.03f, 0, 0.5f}));
         const Handle<PackageBox> box = Make(AtMouth(West, {0.66f, 0.6f, -0.8f}));
         Play(3);
         const auto& walker = *Player::Instance->_AdvancedWalkerController;
         const Vec3 feet = walker.Position();
         // The player is taken as a capsule: the box is inside when it comes nearer to the upright
         // line through the feet than the walker's radius.
         if (glm::length(GapToSegment(BodyOf(*box), feet, feet + WorldUp * walker.Height)) < walker.Radius) {
           return At(*box) + ", inside the player";
         }
         return OffTheTradingFloor(*box);
       }},
      {"in the mouth while there is no room beside it, and after the floor is cleared",
       [&] {
         Node& taken = Scenes::Root().AddChild("Taken", west.Position());
         taken.Layer = Layers::KeepClear;
         // Fills the floor round the mouth so that the box finds no place; once this is gone, 8
         // seconds are left for it to be moved out.
         taken.Add<BoxCollider>(Vec3(14, 3, 14));
         const Handle<PackageBox> box = Make(AtMouth(West, {0.66f, 0.6f, -0.8f}));
         Play(3);
         taken.Destroy();
         Play(8);
         return OffTheTradingFloor(*box);
       }},
      {"made inside a seat of the dessert shop's round table",
       [&] {
         const Vec3 seat{-7.95f, 0.02f, 12.25f};
         const Handle<PackageBox> box = Make(seat);
         Play(3);
         if (glm::length(Flat(box->Position() - seat)) > 2) return At(*box) + ", far from where it was made";
         return OffTheTradingFloor(*box);
       }},
      {"shoved towards where a customer who sits on a bench will stand up",
       [&] {
         const auto [stand, out] = SeatOnABench();
         // Starts at least 0.6 m out, and the 30 shoves ask for 1.5 m, enough to reach the
         // standing point when the box begins close by.
         const Handle<PackageBox> box = Make(FirstFit(stand + out * 0.6f, out, NoRotation));
         Play(1);
         ShoveOften(*box, -out, 30);
         const float gap = glm::length(GapToSegment(BodyOf(*box), stand, stand + WorldUp));
         // After the measurement and before the return, so that the customer does not stay for
         // later cases.
         SendEverybodyHome();
         return gap < CustomerRadius ? At(*box) + ", where the customer will stand up" : "";
       }},
      {"pressed into a wall, shoved along it",
       [&] {
         const Vec3 open = OpenFloor();
         Node& wall = Scenes::Root().AddChild("Wall", open + Vec3(0.5f, 0, 0));
         wall.Layer = Layers::Wall;
         wall.Add<BoxCollider>(Vec3(0.2f, 2, 3), Vec3(0, 1, 0));
         const Handle<PackageBox> box = Make(open - Vec3(1, 0, 0));
         Play(2);
         // The wall's near face is at 0.4 m. A box 0.5 m wide would go to 0.4 - 0.25 + 0.02 =
         // 0.17, which sinks it 2 cm into the wall.
         const Vec3 into = open + Vec3(0.4f - PackageBoxSize.x / 2 + 0.02f, 0, 0);
         box->GetNode().SetPosition(into);
         ShoveOften(*box, WorldForward, 10);
         wall.Destroy();
         return Moved(*box, into, WorldForward, 0.4f);
       }},
      {"pressed into another box, shoved along it",
       [&] {
         const Vec3 open = OpenFloor();
         Make(open);
         const Handle<PackageBox> box = Make(open - Vec3(1, 0, 0));
         Play(2);
         // One box width less 2 cm between the centres makes the two overlap by 2 cm.
         const Vec3 into = open - Vec3(PackageBoxSize.x - 0.02f, 0, 0);
         box->GetNode().SetPosition(into);
         ShoveOften(*box, WorldForward, 10);
         return Moved(*box, into, WorldForward, 0.4f);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    EXPECT_EQ(test.Run(), "");
    // A box left behind could fill the spot that the next case needs.
    for (const auto& box : PlacedUnder<PackageBox>(*Game().SaveObjectRoot)) box->DestroyNode();
    StandAt(home);
    Play(1);
  }
}

}  // namespace
}  // namespace kelvaro
