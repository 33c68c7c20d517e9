/*
 * Sets the mall up as the scene behind the main menu, with posed figures and a drifting camera.
 * Load reads menu.json into a MenuBackdrop, and Build adapts a copy of the mall's plan, builds it,
 * then adds the cast and the camera. Each figure gets a Performer, which poses it when it starts.
 */
#include "scenes/menu/MenuBackdrop.h"

#include "engine/core/Tween.h"
#include "engine/data/ContentFiles.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "game/Scripts/NPC/CharacterInfo.h"
#include "scenes/mall/Mall.h"

namespace kelvaro {
namespace {

Template ReadTemplate(const Json& json, const std::string& folder) {
  Template found{folder + json.As<std::string>()};
  if (!found) json.Fail("there is no template {}", found.Path);
  return found;
}

/// Takes up its pose once the model's hands are ready.
class Performer : public Component {
 public:
  explicit Performer(MenuBackdrop::Actor part) : _part(std::move(part)) {}

 private:
  void OnStart() override {
    GetNode().Get<Animator>()->SetInteger("Animation_int", _part.Pose);
    CharacterInfo& figure = *GetNode().Get<CharacterInfo>();
    // Held is an empty Template when menu.json gives the actor no "holds".
    figure.AddHandItem(_part.Held, 0);
    figure.ShowHand(0);
  }

  MenuBackdrop::Actor _part;
};

void AddCamera(Node& scene, const MenuBackdrop& backdrop) {
  Node& eye = scene.AddChild("Camera");
  eye.Add<Camera>().FieldOfView = backdrop.FieldOfView;
  // The tween goes on using this after AddCamera has returned, so the target is copied, while
  // `eye` refers to the node itself.
  const auto stand = [&eye, target = backdrop.Target](Vec3 position) {
    eye.SetLocalPosition(position);
    eye.SetLocalRotation(LookRotation(target - position));
  };
  // Places the camera at once, so that its view is right even before the tween first runs.
  stand(backdrop.EyeFrom);
  Tweens::Value(eye, backdrop.EyeFrom, backdrop.EyeTo, backdrop.DriftSeconds, stand).SetEase(Ease::InOutSine).Loop();
}

}  // namespace

MenuBackdrop::Actor MenuBackdrop::Actor::Read(const Json& json) {
  json.AllowOnly({"animal", "at", "yaw", "pose", "holds"});
  // Spot::Read takes "at" and "yaw" from this same object, which is why both are among the allowed
  // keys.
  return {ReadTemplate(json["animal"], "Prefabs/Customer/"), Spot::Read(json), json["pose"].As<int>(),
          json["holds"] ? ReadTemplate(json["holds"], "Goods/Hand/") : Template()};
}

MenuBackdrop MenuBackdrop::Load() {
  const Json menu = ContentFiles::Read("menu.json");
  const Json camera = menu["camera"];
  return {camera["from"].As<Vec3>(),
          camera["to"].As<Vec3>(),
          camera["target"].As<Vec3>(),
          camera["fieldOfView"].Between(10.0f, 120.0f),
          camera["seconds"].Between(1.0f, 600.0f),
          menu["cast"].As<std::vector<Actor>>(),
          menu["props"].As<std::vector<PropPlan>>()};
}

// The plan is taken by value, so the changes below never reach the caller's own.
void MenuBackdrop::Build(Node& scene, MallPlan mall) const {
  // AddDoor hides the door of a signed shop, and MovingSteps runs only a signed escalator, so the
  // menu shows a mall that is open.
  for (ShopTerms& shop : mall.Shops) shop.IsSigned = true;
  for (EscalatorPlan& escalator : mall.Escalators) escalator.IsSigned = true;
  // The menu has a title of its own, so the mall's lettering turns its back.
  mall.Title.Heading += 180;
  // Must come before BuildMall, which works from the plan as it stands then.
  mall.Props.insert(mall.Props.end(), Props.begin(), Props.end());
  BuildMall(scene, mall);
  for (const Actor& actor : Cast) Instantiate(actor.Figure, actor.Place.AddTo(scene, "Actor"))->Add<Performer>(actor);
  AddCamera(scene, *this);
}

}  // namespace kelvaro
