/*
 * Reads game.json and the other content into one StoreContent, and checks ranges and names on the
 * way. Load goes in order of need: the mall's shop count feeds the catalogue, and the catalogue
 * then serves to check the order tabs and the kinds of customer.
 */
#include "scenes/store/StoreContent.h"

#include "engine/data/ContentFiles.h"
#include "game/catalogue/DataObject_Item.h"
#include "scenes/catalogue/CatalogueLoader.h"

namespace kelvaro {
namespace {

/// What the shops' terms and the catalogue cannot check while only one of them has been read.
void CheckOrderTabs(const CatalogueLibrary& catalogue) {
  for (const auto& [list, shops] : ContentFiles::Read("shops.json").Members()) {
    for (const Json& shop : shops.Items()) {
      for (const Json& tab : shop["ItemTypes"].Items()) {
        const Json kind = tab["ItemTypeScript"];
        // A tab whose kind has no item in the catalogue would have nothing to list.
        if (catalogue.OfKind<DataObject_Item>(kind.As<std::string>()).empty()) kind.Fail("names nothing to order");
      }
    }
  }
}

}  // namespace

// The values fill the struct by position, so they must keep the order of its fields; all of those
// are integers, and a swap would still compile. The day stops at 30 whatever the month, so 30
// passes in month 2.
NewGameState NewGameState::Read(const Json& json) {
  return {json["Gold"].As<int>(),     json["Year"].Between(0, 9999), json["Month"].Between(1, 12),
          json["Day"].Between(1, 30), json["Hour"].Between(0, 23),   json["Minute"].Between(0, 59)};
}

PlayerTuning PlayerTuning::Read(const Json& json) {
  return {json["EyeHeight"].Between(0.5f, 2.0f), json["WalkSpeed"].Between(0.5f, 20.0f),
          json["Reach"].Between(0.5f, 20.0f), json["MouseSensitivity"].Between(0.0f, 1.0f),
          json["PersonalSpace"].Between(0.0f, 1.0f)};
}

StoreContent StoreContent::Load() {
  const Json game = ContentFiles::Read("game.json");
  StoreContent content;
  content.Mall = MallPlan::Load();
  content.Catalogue = LoadCatalogue(static_cast<int>(content.Mall.Shops.size()));
  CheckOrderTabs(*content.Catalogue);
  content.Sounds = StoreSounds::Load();
  content.NewGame = game["NewGame"].As<NewGameState>();
  content.Versions = game["Versions"].As<float>();
  content.NewItem = game["NewItem"].As<std::vector<std::string>>();
  content.GridCell = game["GridCell"].Between(0.05f, 2.0f);
  content.Player = game["Player"].As<PlayerTuning>();
  content.Customers = CustomerTuning::Read(game["Customers"], *content.Catalogue);
  content.Settings = game["Settings"].As<SettingsContent>();
  content.Tutorial = TutorialPage::LoadAll();
  return content;
}

}  // namespace kelvaro
