/*
 * Registers a template for each staff job at each grade, and builds the courier. A job's entry in
 * the content becomes a `Training`, a function that adds behaviour and props to a body. Each
 * template makes the body with `AddStaff` and then trains it with the numbers of its grade. Both
 * entry points draw on `StaffContent`, a world system that holds the values of staff.json.
 */
#include "scenes/characters/Staff.h"

#include <fmt/format.h>

#include <functional>

#include "engine/data/ContentFiles.h"
#include "game/Scripts/NPC/Purifier.h"
#include "game/Scripts/NPC/ShelfClerk.h"
#include "game/Scripts/NPC/StockClerk_Fastfood.h"
#include "game/Scripts/Shop/PassageWay.h"
#include "scenes/characters/Characters.h"
#include "scenes/hands/LooseObjects.h"

namespace kelvaro {
namespace {

float ReadSpeed(const Json& field) {
  return field.Between(0.5f, 6.0f);
}

// One rank, shared by all jobs: each training receives the whole grade and takes the numbers it
// needs.
struct Grade {
  float Speed;
  int ReplenishIndex;
  float ReplenishTime;
  /// The cleaner's own pace: it has the whole mall to cover.
  float CleaningSpeed;
  int CleaningIndex;
  int CleaningTime;

  static Grade Read(const Json& json) {
    // Values are matched to fields by position, so swapping the two whole numbers for cleaning
    // would still compile.
    return {ReadSpeed(json["Speed"]),
            json["ReplenishIndex"].Between(1, 20),
            json["ReplenishTime"].Between(0.0f, 20.0f),
            ReadSpeed(json["CleaningSpeed"]),
            json["CleaningIndex"].Between(1, 20),
            json["CleaningTime"].Between(0, 20)};
  }
};

// Members are initialised in the order of their declaration, so `File` must stay first: the others
// read from it.
struct StaffContent : System {
  const Json File = ContentFiles::Read("staff.json");
  const std::vector<Grade> Grades = File["Grades"].As<std::vector<Grade>>();
  const float CourierSpeed = ReadSpeed(File["Courier"]["Speed"]);
  const Sprite NoticeIcon = File["Courier"]["MessageIcon"].As<Sprite>();
  const LocalizedText Notice = File["Courier"]["ExpressageMessageLocalized"].As<LocalizedText>();
};

/// Gives a body its behaviour.
using Training = std::function<void(AnimalAnimator&, const Grade&)>;

// Holds the setup common to all clerks, and returns the new clerk so that a caller can add what is
// particular to its class.
template <class Clerk>
Clerk& TrainClerk(AnimalAnimator& body, const Grade& grade) {
  auto& clerk = body.GetNode().Add<Clerk>();
  clerk._AnimalAnimator = body;
  clerk.ReplenishIndex = grade.ReplenishIndex;
  clerk.ReplenishTime = grade.ReplenishTime;
  clerk.Box = AddCarriedBox(body);
  return clerk;
}

void TrainFastfoodClerk(AnimalAnimator& body, const Grade& grade) {
  auto& clerk = TrainClerk<StockClerk_Fastfood>(body, grade);
  const CarriedTray tray = AddCarriedTray(body);
  clerk._FoodPlate = tray.Tray;
  clerk._FoodPlate_Food1 = tray.Drink;
  clerk._FoodPlate_Food2 = tray.Chips;
  clerk._FoodPlate_Food3 = tray.Burger;
}

void TrainCleaner(AnimalAnimator& body, const Grade& grade) {
  auto& cleaner = body.GetNode().Add<Purifier>();
  cleaner._AnimalAnimator = body;
  // Replaces the walking speed that `AddStaff` set from `grade.Speed`, so it has to run after the
  // body is made.
  body.Agent->MaxSpeed = grade.CleaningSpeed;
  cleaner.CleaningIndex = grade.CleaningIndex;
  cleaner.CleaningTime = grade.CleaningTime;
  cleaner.Tool = AddBroom(body);
}

Training ReadTraining(const Json& job, int shopCount) {
  const auto kind = job["Class"].As<std::string>();
  if (kind == "Purifier") return TrainCleaner;
  // `TrainClerk` returns a reference, but a `std::function` with a void result simply drops it.
  if (kind == "StockClerk_Dessert") return TrainClerk<StockClerk_Dessert>;
  if (kind == "StockClerk_ClothingShop") return TrainClerk<StockClerk_ClothingShop>;
  if (kind == "StockClerk_Fastfood") return TrainFastfoodClerk;
  if (kind != "StockClerk_Supermarket") job["Class"].Fail("there is no kind of staff \"{}\"", kind);

  // The index is read while the templates are registered, so a bad one fails then and not when a
  // clerk is first built. Other jobs return earlier and never read this field.
  return [shop = job["ShopIndex"].Between(0, shopCount - 1)](AnimalAnimator& body, const Grade& grade) {
    TrainClerk<StockClerk_Supermarket>(body, grade).ShopIndex = shop;
  };
}

}  // namespace

void RegisterStaffTemplates(int shopCount) {
  const auto& content = World::Use<StaffContent>();
  for (const auto& [name, job] : content.File["Jobs"].Members()) {
    const Training train = ReadTraining(job, shopCount);
    for (std::size_t rank = 0; rank < content.Grades.size(); ++rank) {
      // Ranks count from 0 but titles from 1: a job named "Cleaner" with three grades gives
      // "Cleaner_1" to "Cleaner_3", and each needs a model of exactly that name.
      const std::string title = fmt::format("{}_{}", name, rank + 1);
      if (!Models::Find(title)) job.Fail("there is no model \"{}\"", title);
      // Captures copies, because the template is built after these locals are gone.
      Templates::Register("Prefabs/Staff/" + title, [title, train, grade = content.Grades[rank]](Node& node) {
        train(AddStaff(node, title, grade.Speed), grade);
      });
    }
  }
}

Courier& BuildCourier(Node& scene) {
  const auto& content = World::Use<StaffContent>();
  // The scene must already hold a `PassageWay` with its courier point set, since both are
  // dereferenced at once.
  const Node& waitingPoint = *scene.Find<PassageWay>()->CourierPoint_Root;
  Node& node = scene.AddChild("Courier", waitingPoint.Position(), waitingPoint.Rotation());
  auto& courier = node.Add<Courier>();
  courier._AnimalAnimator = AddStaff(node, "Courier", content.CourierSpeed);
  // Follows `AddStaff`, as the trailer and parcels are hung on the node of the body made there.
  courier.Boxs = AddParcels(*courier._AnimalAnimator);
  courier.BoxSize = PackageBoxSize;
  courier.MessageIcon = content.NoticeIcon;
  courier.ExpressageMessageLocalized = content.Notice;
  return courier;
}

}  // namespace kelvaro
