// The base of everything that the save file keeps in the store.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/Scripts/TolvoCore.h"

namespace kelvaro {

class SaveObjectClass : public Component {
 public:
  /// Where each entry of a list that an earlier version saved shorter has its place now.
  using Layout = std::vector<std::size_t>;

  bool AutoInitialize = false;
  /// A ULID, given when the object starts without one.
  std::string UIID;
  /// The template's path under "Prefabs/". Its last part is the catalogue title. Empty means never saved.
  std::string ResourceName;
  /// The footprint over which the path graph is refreshed; zero for none.
  Vec2 _UpdateGraphSize{0};

  virtual Tolvo::SaveObject GetSaveData();
  /// Called on a new copy of the template, in its saved place, before it starts.
  virtual void LoadSaveData(const std::string& uiid, const std::string& info);
  virtual void Initialize() {}
  virtual void NewDay() {}
  /// Turns the object back into a box.
  virtual void Dismantle();

  /// It belongs to the floor plan, and can be neither bought nor dismantled.
  virtual bool IsFixed() const { return false; }
  std::string Title() const { return ResourceName.substr(ResourceName.rfind('/') + 1); }

  /// A point within `radius` of the object, at its height.
  Vec3 PickRandomPoint(float radius) const;

 protected:
  void OnStart() override;

  /// The base record with the object's own state.
  Tolvo::SaveObject RecordWith(std::string info);
  /// Logs the one line for a saved state that could be read only in part, or not at all.
  void ReportDamagedInfo() const;

  /// Hands each entry of the JSON list `info` that has a place among `count` to `take`, which throws `DataError`
  /// to refuse one. The rest are still read. A list as long as one of the `earlier` layouts is read through it.
  void ReadInfoList(const std::string& info, std::size_t count,
                    const std::function<void(std::size_t index, const Json& entry)>& take,
                    std::span<const Layout> earlier = {}) const;

 private:
  void RefreshGraph() const;
};

}  // namespace kelvaro
