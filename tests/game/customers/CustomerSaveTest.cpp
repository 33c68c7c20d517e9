/*
 * Checks how customers and the store's traffic are saved and restored, including from damaged
 * records. Customers are sent or restored one at a time after the store has been emptied, or a
 * whole save is written as JSON and opened. A bad record may cost its own customer but must not
 * stop the store: the customer walks out or is left out, and traffic fills up again. The last test
 * saves a busy store and compares it after reopening.
 */
#include <fmt/format.h>

#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "tests/support/LogCapture.h"
#include "tests/support/store/CustomerFixture.h"

namespace kelvaro {
namespace {

class SavedCustomers : public CustomerFixture {
 protected:
  void SetUp() override {
    OpenStore();
    // Empties the store, so that a test deals just with the customers it brings in.
    SendEverybodyHome();
  }

  // Wraps `info` as a saved object with a fresh id. The info stays a string inside the JSON, so it
  // can be damaged while the record around it is still readable.
  static std::string Record(const std::string& resource, const std::string& info) {
    return ToJson(Tolvo::SaveObject{Random::NewUlid(), resource, {-5, 0, -6}, NoRotation, info});
  }
};

TEST_F(SavedCustomers, TheRecordNamesItsTargetsOnlyDuringAVisit) {
  const Handle<ClientCharacter> customer = Send("Supermarket", 2, "Duck");
  EXPECT_EQ(
      customer->GetSaveData().ResourceInfo,
      R"({"Title":"Duck","SCQ":2,"EscalatorIndex":0,"TargetShopName":"Supermarket","TargetUIID":"",)"
      R"("TargetIndex":0,"LastShopsName":["Supermarket"],"BuyUIIDName":[],"BuyItem":"","CoroutineName":"GoShop"})");

  const Handle<ClientCharacter> kindless =
      Instantiate<ClientCharacter>(Traffic().ClientPrefab, *Traffic().SaveObjectRoot);
  // This customer was made straight from the prefab and never sent on a visit. The index 3 must
  // therefore be saved as 0, and names that were never set as null rather than as empty strings.
  kindless->TargetIndex = 3;
  EXPECT_EQ(kindless->GetSaveData().ResourceInfo,
            R"({"Title":null,"SCQ":0,"EscalatorIndex":0,"TargetShopName":null,"TargetUIID":null,"TargetIndex":0,)"
            R"("LastShopsName":[],"BuyUIIDName":[],"BuyItem":null,"CoroutineName":""})");
}

TEST_F(SavedCustomers, AFaultOnACustomerIsToldWithTheStepItWouldBeSavedAt) {
  const Handle<ClientCharacter> customer = Send("Supermarket", 2);
  // The step is the same name that the record above holds as CoroutineName.
  EXPECT_EQ(customer->_AnimalAnimator->Describe(), "AnimalAnimator on Store/Customers/Client (at the step GoShop)");
}

TEST_F(SavedCustomers, ADamagedOneWalksOutOrIsLeftOut) {
  // A sound beginning that points at a real shelf, so that the records built on it are wrong just
  // in their step or index.
  const std::string inShop = fmt::format(R"("Title":"Duck","SCQ":2,"TargetShopName":"Supermarket","TargetUIID":"{}")",
                                         Shop(1).SaveObjectRoot->Find<Shelf>()->UIID);
  // These name a known kind, so a customer can be made, but give no step it could carry on with.
  // Each must end up on the way out ("ComeBack"), with even the smallest int as escalator index
  // turned into 0.
  const std::vector<std::string> leaving{
      R"("Title":"Duck")",
      R"("Title":"Duck","EscalatorIndex":-2147483648)",
      R"("Title":"Duck","SCQ":2,"TargetShopName":"Bakery","CoroutineName":"GoSupermarket_Shelf")",
      R"("Title":"Duck","SCQ":2,"CoroutineName":"GoShop")",
      R"("Title":"Duck","SCQ":2,"TargetShopName":"Service","CoroutineName":"GoShop")",
      inShop + R"(,"CoroutineName":"Supermarket")",
      inShop + R"(,"CoroutineName":"GoSupermarket_Shelf","TargetIndex":99)",
      inShop + R"(,"CoroutineName":"ConsumedDollShop_Shelf","TargetIndex":-1)",
      inShop + R"(,"CoroutineName":"WaitDessert_DiningTable")",
  };
  for (const std::string& members : leaving) {
    const Handle<ClientCharacter> customer = Restore("{" + members + "}", {-5, 0, -6});
    ASSERT_TRUE(customer) << members;
    EXPECT_EQ(customer->LastCoroutine, "ComeBack") << members;
    EXPECT_EQ(customer->TargetEscalatorIndex, 0);
  }
  // From these no customer can be made: no text, no object, a cut-off string, an unknown kind and
  // a number given as text. The log is captured anew for each, so each must give exactly one
  // warning.
  for (const char* info : {"", "[]", R"({"Title":"Du)", R"({"Title":"Dragon"})", R"({"Title":"Duck","SCQ":"two"})"}) {
    const LogCapture log(Log::Level::Warning);
    EXPECT_FALSE(Restore(info, Vec3(0))) << info;
    EXPECT_EQ(log.Lines().size(), 1U);
  }
}

TEST_F(SavedCustomers, ARecordInTheWrongListIsLeftOutAndTheTickReplacesTheMissing) {
  const std::string duck = Record("Client", R"({"Title":"Duck"})");
  // Doubled braces come out as single ones. The same duck stands in both lists but counts in the
  // client list alone; the bench and the unreadable record there are dropped. One customer is
  // left, and the traffic then tops it up to the 3 of PeopleQuantity.
  OpenStore(fmt::format(R"({{"PeopleQuantity":3,"MainSaveObject":[{0}],"ClientSaveObject":[{0},{1},{2}]}})", duck,
                        Record("Facility/长椅", ""), Record("Client", "?")));
  EXPECT_EQ(Traffic().SaveObjectRoot->Children().size(), 1U);
  EXPECT_EQ(Scenes::Root().FindAll<ClientCharacter>().size(), 1U);
  Play(3);
  EXPECT_EQ(Traffic().ClientCharacters.size(), 3U);
}

TEST_F(SavedCustomers, ExtremeFiguresLeaveTheTrafficWorkingAndEveryCampaignEnds) {
  // std::size of the literal counts its closing null, giving 8, so the cut removes "Prefabs" and
  // the separator after it.
  const std::string litter = Record(Traffic().RubbishsPrefab[0].Path.substr(std::size("Prefabs")), "2147483647");
  for (const std::string& keys : std::vector<std::string>{
           R"("PeopleQuantity":2147483647,"Positive":1e30,"Advertising":1e30,"AdvertisingTime":1e30)",
           R"("PeopleQuantity":-5,"Positive":-1e30,"Advertising":8,"AdvertisingTime":-3)",
           R"("Advertising":5,"AdvertisingTime":2.5,"UnlockNames":[],"EscalatorInfo":[true,false,false,true,true])",
           R"("UnlockNames":["Dragon"],"EscalatorInfo":"all")",
           fmt::format(R"("MainSaveObject":[{0},{0},{0}])", litter)}) {
    SCOPED_TRACE(keys);
    OpenStore("{" + keys + "}");
    Play(4);
    // Whether the saved quantity is huge, negative or absent, 3 customers are about after 4
    // seconds. That is also long enough for the campaign of 2.5 seconds to run out, and the
    // impossible times must not keep one going.
    EXPECT_EQ(Traffic().ActiveCustomers(), 3);
    EXPECT_EQ(Traffic().AdvertisingTime, 0);
    EXPECT_EQ(Traffic().Advertising, 0);
    EXPECT_GE(Traffic().Negative, 0);
    EXPECT_THAT(Traffic().Positive, testing::AllOf(testing::Ge(0), testing::Le(100)));
  }
}

TEST_F(SavedCustomers, TheTrafficComesBackAsItWas) {
  // "Dragon" is not a kind that a customer can be restored as, yet the name has to survive saving
  // along with the others.
  Traffic().UnlockNames = {"Fox", "Dragon", "Duck"};
  Traffic().Escalators[2]->SetSigned(true);
  FullStore::Admit(7);
  Traffic().Positive = 41.5f;
  Traffic().Advertising = 5;
  Traffic().AdvertisingTime = 77;
  SaveAndReopen();
  EXPECT_THAT(Traffic().UnlockNames, testing::ElementsAre("Fox", "Dragon", "Duck"));
  EXPECT_EQ(SavedGame()["EscalatorInfo"].Dump(), "[true,false,true]");
  EXPECT_TRUE(Traffic().Escalators[2]->IsSigned);
  EXPECT_EQ(Traffic().PeopleQuantity, 7);
  EXPECT_EQ(Traffic().ClientCharacters.size(), 7U);
  // A Vec3 compares three figures at once. They must match exactly, so no campaign time may pass
  // between saving and this check.
  EXPECT_EQ(Vec3(Traffic().Positive, Traffic().Advertising, Traffic().AdvertisingTime), Vec3(41.5f, 5, 77));
}

}  // namespace
}  // namespace kelvaro
