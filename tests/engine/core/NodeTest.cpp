/*
 * Checks the life of nodes and components: the order of their callbacks, when handles turn null,
 * how searches walk the tree, how places follow a parent, and what a scene load removes. Several
 * tests look once right after a call and again after a frame, because destroying and loading do
 * part of their work only as the frame ends.
 */
#include "tests/support/WorldTest.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using NodeTest = WorldTest;
using Calls = std::vector<std::string>;

struct Probe : Component {
  Probe(Calls& calls, std::string name) : Heard(calls), Name(std::move(name)) {}

  void OnCreate() override { Heard.push_back(Name + " create"); }
  void OnEnable() override { Heard.push_back(Name + " enable"); }
  void OnStart() override { Heard.push_back(Name + " start"); }
  void FixedUpdate() override { Heard.push_back(Name + " step"); }
  void Update() override { Heard.push_back(Name + " frame"); }
  void OnDisable() override { Heard.push_back(Name + " disable"); }
  void OnDestroy() override { Heard.push_back(Name + " destroy"); }

  // A reference, so the list must outlive the probe, whose last entry comes as it is destroyed.
  Calls& Heard;
  std::string Name;
};

struct Fruit : Component {};
struct Apple : Fruit {};

TEST_F(NodeTest, ATemplateIsWiredThenCreatedThenEnabledAndAHiddenNodeHearsNothing) {
  Calls calls;
  Templates::Register("Prefabs/Pair", [&](Node& node) {
    node.Add<Probe>(calls, "a");
    node.AddChild("B").Add<Probe>(calls, "b");
    node.AddChild("Hidden").Add<Probe>(calls, "hidden").SetActive(false);
    // Adding components inside a template calls nothing yet: creation waits until the whole tree
    // is wired.
    EXPECT_THAT(calls, IsEmpty());
  });
  EXPECT_EQ(Instantiate({"Prefabs/Unknown"}, Scenes::Root()), nullptr);

  Node* pair = Instantiate({"Prefabs/Pair"}, Scenes::Root());
  Frames(1);
  pair->Destroy();
  Frames(1);
  // Each phase passes through the whole tree, parent first, before the next begins. The hidden
  // probe is missing even from create and destroy.
  EXPECT_THAT(calls, ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start", "a step",
                                 "b step", "a frame", "b frame", "a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(NodeTest, DestroyingNullsHandlesAtOnceAndASlotReusedStaysNull) {
  Node& node = Scenes::Root().AddChild("Tool");
  const Handle<Fruit> fruit = node.AddChild("Child").Add<Apple>();
  node.Destroy();

  EXPECT_FALSE(fruit);
  EXPECT_FALSE(Handle<Node>(node));
  EXPECT_EQ(Scenes::Root().Find<Fruit>(Search::IncludeInactive), nullptr);
  // The node's memory stays until the frame ends, so the reference can still be read here, but not
  // after the next Frames(1).
  EXPECT_EQ(node.Name, "Tool");
  EXPECT_THROW(fruit->SetActive(false), std::logic_error);

  Frames(1);
  // The new nodes and components can take the freed slots, and the old handle must not mistake an
  // apple there for its own.
  for (int i = 0; i < 4; ++i) Scenes::Root().AddChild("Other").Add<Apple>();
  EXPECT_FALSE(fruit);
}

TEST_F(NodeTest, SearchesGoDepthFirstAndPassOverInactiveNodesUnlessAsked) {
  Node& root = Scenes::Root();
  Node& first = root.AddChild("First");
  Fruit* last = &root.AddChild("Last").Add<Fruit>();
  Fruit* deep = &first.AddChild("Deep").Add<Apple>();
  EXPECT_THAT(root.FindAll<Fruit>(), ElementsAre(deep, last));
  EXPECT_THAT(root.FindAll<Apple>(), ElementsAre(deep));

  first.SetActive(false);
  // Puts First behind Last, so the deep fruit comes second once inactive nodes are searched too.
  first.MoveToLast();
  EXPECT_THAT(root.FindAll<Fruit>(), ElementsAre(last));
  EXPECT_THAT(root.FindAll<Fruit>(Search::IncludeInactive), ElementsAre(last, deep));
}

TEST_F(NodeTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenTheyLeaveIt) {
  Node& parent = Scenes::Root().AddChild("Parent", {1, 0, 0});
  Node& child = parent.AddChild("Child", {0, 0, 2});
  EXPECT_LT(glm::distance(child.Position(), {1, 0, 2}), 1e-5f);

  parent.SetRotation(Yaw(90));
  child.SetParent(Scenes::Root());
  parent.SetPosition({9, 9, 9});
  // The turn carries the offset (0, 0, 2) to (2, 0, 0), which puts the child at (1, 0, 0) + (2, 0,
  // 0). It keeps that place under its new parent, and the old parent's later move no longer
  // reaches it.
  EXPECT_LT(glm::distance(child.Position(), {3, 0, 0}), 1e-5f);
  EXPECT_LT(glm::distance(child.Forward(), WorldRight), 1e-5f);
}

TEST_F(NodeTest, ASceneLoadsAtTheEndOfTheFrameAndSparesKeptNodes) {
  Scenes::Register(1, "Store", [](Node& root) { root.Add<Apple>(); });
  const Handle<Node> lost = Scenes::Root().AddChild("Lost");
  const Handle<Node> kept = Scenes::Root().AddChild("Kept");
  Scenes::KeepAcrossLoads(*kept);

  Scenes::Load("Store");
  // Load only asks for the change; the old scene stands until the frame ends.
  EXPECT_TRUE(lost);
  Frames(1);
  EXPECT_FALSE(lost);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scenes::ActiveIndex(), 1);
  EXPECT_NE(Scenes::Root().Get<Apple>(), nullptr);
}

}  // namespace
}  // namespace kelvaro
