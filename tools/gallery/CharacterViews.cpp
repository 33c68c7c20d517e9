/*
 * Shoots two sheets of posed figures: one of the customer kinds, and one of the poses that
 * customers and staff take. Each view group builds its own Lineup, which empties the scene, takes
 * one place from it per figure and fills that place. Shoot comes last, because it frames the
 * picture by the number of places handed out so far.
 */
#include "engine/core/Scenes.h"
#include "game/Scripts/NPC/CharacterInfo.h"
#include "scenes/characters/CharacterLooks.h"
#include "scenes/characters/Characters.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

struct PoseExhibit {
  int Pose;
  /// The title of the goods in hand.
  std::string Held;
  // A model under Models/; left empty for a pose that needs no seat.
  std::string Seat;
};

const PoseExhibit Poses[] = {
    {.Pose = 1},
    {.Pose = 2},
    {.Pose = 3},
    {.Pose = 4, .Seat = "Bench"},
    {.Pose = 5, .Held = "小鼓"},
    {.Pose = 6},
    {.Pose = 7, .Seat = "Bench"},
    {.Pose = 30},
    {.Pose = 31},
    {.Pose = 32, .Seat = "Bench"},
    {.Pose = 33},
    {.Pose = 20, .Held = "吉他"},
    {.Pose = 21, .Held = "小提琴"},
    {.Pose = 22, .Held = "小号"},
    {.Pose = 23, .Held = "小鼓"},
    {.Pose = 24, .Held = "电子琴"},
    {.Pose = 25, .Held = "萨克斯"},
};

/// Sets figures out in rows on an empty stage, facing the camera, the first at the back on the left.
class Lineup {
 public:
  // The stage is a member and so is set up before the body runs, which then clears what the scene
  // holds.
  Lineup(const Album& album, int columns) : _stage(album), _columns(columns) { Scenes::Root().DestroyChildren(); }

  // Fills a row before starting the next. With 7 columns the ninth call has index 8, so cell (1,
  // 1), and the figure stands at x -1.2, z 3.9.
  Node& Next() {
    const int index = _count++;
    const Vec2 cell(index % _columns, index / _columns);
    return Scenes::Root().AddChild("Figure", {-cell.x * Spacing.x, 0, cell.y * Spacing.y}, Yaw(TurnedAside));
  }

  // The camera aims at the middle of the block and backs off in step with the columns. For 21
  // figures in 7 columns, last is (6, 2), the middle is x -3.6, z 3.9, and the eye is 14.7 above
  // it and 35 in front.
  void Shoot(const std::string& name) {
    const Vec2 last(_columns - 1, (_count - 1) / _columns);
    const Vec3 middle{-last.x * Spacing.x / 2, 0.5f, last.y * Spacing.y / 2};
    _stage.Play(0.5f);
    _stage.Aim(middle + Vec3(0, 2.1f, 5) * static_cast<float>(_columns), middle, 8);
    _stage.Shoot(name);
  }

 private:
  static constexpr Vec2 Spacing{1.2f, 3.9f};
  static constexpr float TurnedAside = -18;

  Stage _stage;
  int _columns;
  int _count = 0;
};

// The index wraps round, so a caller may count past the number of kinds.
CharacterInfo& AddCustomer(Node& place, std::size_t index) {
  const auto& kinds = CharacterLooks::Get().Customers;
  return *Instantiate<CharacterInfo>({"Prefabs/Customer/" + kinds[index % kinds.size()].Figure->Name}, place);
}

void ShowPose(Node& place, CharacterInfo& customer, const PoseExhibit& exhibit) {
  customer.GetNode().Get<Animator>()->SetInteger("Animation_int", exhibit.Pose);
  customer.AddHandItem({"Goods/Hand/" + exhibit.Held}, 0);
  customer.ShowHand(0);
  // The pointer is tested because exhibits without a seat ask for the bare folder path. The bench
  // is narrowed, as neighbours stand only 1.2 apart.
  if (Node* seat = Instantiate({"Models/" + exhibit.Seat}, place)) seat->SetLocalScale({0.45f, 1, 1});
}

void ShowStaffPoses(Lineup& lineup) {
  const auto add = [&](std::string_view model, UpperBody arms) -> AnimalAnimator& {
    AnimalAnimator& staff = AddStaff(lineup.Next(), model, 0);
    staff.SetUpperBody(arms);
    return staff;
  };
  AnimalAnimator& sweeper = add("Cleaner_1", UpperBody::Free);
  sweeper.SetAnimation(Animation::Sweep);
  AddBroom(sweeper).SetActive(true);
  AddBroom(add("Cleaner_3", UpperBody::HoldingTool)).SetActive(true);
  AddCarriedBox(add("SupermarketClerk_2", UpperBody::Carrying)).SetActive(true);
  const CarriedTray meal = AddCarriedTray(add("FastfoodClerk_3", UpperBody::Carrying));
  for (Node* prop : {meal.Tray, meal.Drink, meal.Chips, meal.Burger}) prop->SetActive(true);
}

const ViewGroup CustomerViews("customers", [](const Album& album) {
  Lineup lineup(album, 6);
  for (std::size_t kind = 0; kind < CharacterLooks::Get().Customers.size(); ++kind) AddCustomer(lineup.Next(), kind);
  lineup.Shoot("customers");
});

const ViewGroup PoseViews("poses", [](const Album& album) {
  Lineup lineup(album, 7);
  for (std::size_t index = 0; const PoseExhibit& exhibit : Poses) {
    Node& place = lineup.Next();
    ShowPose(place, AddCustomer(place, index++), exhibit);
  }
  ShowStaffPoses(lineup);
  lineup.Shoot("poses");
});

}  // namespace
}  // namespace kelvaro
