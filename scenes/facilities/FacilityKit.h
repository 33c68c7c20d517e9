// Wires one facility from its record: the parts that every family has, and the pieces that they add their own from.
#pragma once

#include <string>

#include "engine/data/CatalogueLibrary.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/Outline.h"
#include "game/Layers.h"
#include "game/Scripts/Interact/InteractItem.h"
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"
#include "scenes/catalogue/RecordFields.h"
#include "scenes/facilities/FacilityTemplates.h"

namespace kelvaro {

/// Adds a box that stands on the floor at `at`, on a child of its own.
Node& AddBlock(Node& parent, std::string name, int layer, Vec3 size, Vec3 at = Vec3(0));

class FacilityKit {
 public:
  FacilityKit(const Json& record, const CatalogueLibrary& catalogue, Node& root);

  RecordFields Fields;
  const CatalogueLibrary& Catalogue;
  Node& Root;
  ModelRenderer& Body;
  Outline& Highlight;
  /// The size of the solid part, which stands on the origin.
  const Vec3 Solid;
  /// It may stand on the floor of any leased shop, not only on that of the shop that sells it.
  bool OnAnyLeasedFloor = false;

  /// The facility's class and nothing more.
  template <class T>
  T& AddClass() {
    T& facility = Root.Add<T>();
    facility.ResourceName = "Facility/" + Fields.Title();
    facility.AutoInitialize = true;
    return facility;
  }

  /// The class of a facility that the player buys: solid, and dismantled by the third button.
  template <class T>
  T& AddBought() {
    T& facility = AddClass<T>();
    MakeSolid(Layers::Facility);
    OfferDismantling(facility);
    return facility;
  }

  /// Puts the collider on the root and lets the player look at it.
  InteractItem& MakeSolid(int layer);
  /// The buttons for a collider on `node`; the facility is outlined while they show.
  InteractItem& MakeInteractive(Node& node);
  InteractItem& Buttons() const { return *Root.Get<InteractItem>(); }

  /// A child at `[x, y, z]` or `[x, y, z, yaw]`.
  Node& AddPoint(std::string name, const Json& pose);
  /// A point where somebody stands. The footprint grows to leave room for them.
  Node& AddStand(const Json& pose);
  /// A point straight ahead of another, for a character there to look at.
  static Node& AddFacing(Node& point);
  /// A child that shows the model that `field` names, at the origin or at `pose`.
  Node& AddModel(const std::string& field);
  Node& AddModel(const std::string& field, const Json& pose);

  /// Sizes the path-graph patch and refuses fields that nobody has read.
  FacilityShape Finish();

 private:
  void OfferDismantling(SaveObjectClass& facility);

  Bounds _footprint;
};

}  // namespace kelvaro
