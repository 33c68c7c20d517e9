// A sensible player who watches no advertisement: it runs the mall by touch, day after day, and grows it by a plan.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "engine/data/Json.h"
#include "game/Scripts/Shop/ShopManager.h"
#include "tests/support/store/PlayerBot.h"
#include "tests/support/store/SalesWatch.h"

namespace kelvaro {

class Escalator;
class StockClerkClass;
struct DataObject_Item;
struct GoodsItem;

struct DayReport {
  /// What is left once wages and rent are paid.
  int Gold = 0;
  /// Wages and rent.
  int Overheads = 0;
  int Customers = 0;
  int Shops = 0;
  int Staff = 0;
  bool Bankrupt = false;
  ShopMargins Margins;
  /// The stages of the plan that were finished.
  std::vector<std::string> Achieved;
  /// What it set out to do and could not. A person would have been frustrated there too.
  std::vector<std::string> Mishaps;

  /// The margins less the overheads. What was spent on growing does not count against it.
  int Profit() const;
};

class Shopkeeper {
 public:
  /// An idle one only taps the settlements away.
  explicit Shopkeeper(bool idle = false);
  Shopkeeper(const Shopkeeper&) = delete;

  /// From the menu of a first start, through the login and the tutorial, into play.
  bool ComeIn();
  /// Up to and including the settlement.
  DayReport PlayDay();
  /// Seconds from the start of the program.
  std::optional<double> FirstSale() const { return _sales.FirstSale(); }

 private:
  using Items = std::vector<const DataObject_Item*>;

  /// One thing that gold buys. `Attempt` is repeated until it gives true.
  struct Goal {
    int Price = 0;
    std::function<bool()> Attempt;
  };
  /// Goals that are only of use together, and so are saved up for together.
  struct Stage {
    std::string Name;
    std::deque<Goal> Goals;
  };

  void Work();
  void Settle();
  /// Notes a failure, unless midnight was the cause.
  bool Did(bool done, std::string_view what);
  static bool IsMidnight();
  static int Overheads();
  static StockClerkClass* StationOf(const ShopManager& shop);
  static bool IsStaffed(const ShopManager& shop);
  /// The gold that the night's bills do not need.
  static int SpareGold();

  // Chores. Each gives false when there was nothing to do.
  bool UseHeldBox();
  bool FetchBox();
  bool PickUpLitter();
  bool ClearTable();
  bool OrderGoods();
  static std::vector<Handle<ShelfPoint>> SlotsToStock(const ShopManager& shop);
  static Handle<ShelfPoint> SlotFor(const GoodsItem& goods);
  Items ShoppingList(const ShopManager& shop);

  // The plan.
  void ReadPlan();
  Stage ReadStage(const Json& fields);
  bool Invest();

  // The tablet. Each leaves it closed.
  bool Order(const ShopManager& shop, const Items& items);
  bool Lease(ShopManager& shop);
  bool Repair(Escalator& escalator);
  bool Hire(StockClerkClass& station, std::size_t grade);
  bool Advertise(const std::string& campaign);
  bool OpenApp(const std::string& name);
  bool AddToCart(const ShopManager& shop, const DataObject_Item& item);
  bool TapOnTablet(Handle<Control> control);
  bool CloseTablet();

  bool _idle;
  PlayerBot _bot;
  SalesWatch _sales;
  DayReport _today;
  std::deque<Stage> _plan;
  /// How many goods have been chosen for each kind of slot, so that the shelves show the whole range.
  std::map<std::string, std::size_t> _dealt;
};

}  // namespace kelvaro
