// The base of the stations, each of which holds one hired staff member.
#pragma once

#include <vector>

#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"
#include "game/catalogue/Character/StockClerk_CharacterItem.h"

namespace kelvaro {

class StockClerkClass : public SaveObjectClass {
 public:
  LocalizedText Name;
  /// The catalogue title of who is hired; empty for nobody.
  std::string StockClerkName;
  /// Who can be hired here.
  std::vector<const StockClerk_CharacterItem*> StockClerkClasseList;
  /// Where the worker appears and waits, and what it faces there.
  Handle<Node> SpawnPoint;
  Handle<Node> facingPoint;

  /// Hires the staff member titled `name`, in place of whoever works here. It charges nothing.
  void Spawn(const std::string& name);
  /// Pays a day's wage, or dismisses the worker when the gold is short.
  bool Settlement(int Gold);
  void Dismissal();
  /// Opens the tablet on its candidates.
  void Signed();

  bool IsFixed() const override { return true; }
  Tolvo::SaveObject GetSaveData() override { return RecordWith(StockClerkName); }
  void LoadSaveData(const std::string& uiid, const std::string& info) override;

 private:
  /// Sets a new worker to work. False when it is not of the kind that this station takes.
  virtual bool Employ(Node& worker) = 0;

  Handle<Node> _worker;
};

}  // namespace kelvaro
