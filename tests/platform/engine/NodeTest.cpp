/*
 * Checks the scene tree and the clock that drives it: ownership, coordinate spaces, searches,
 * cascading colours, cloning, scene changes and timers. Most tests hang nodes under the fixture's
 * running scene, move time on by hand and compare what callbacks recorded. Order matters
 * throughout, since scene changes and the release of removed nodes wait for the end of a frame,
 * while a node added to a running parent is entered at once.
 */
#include "engine/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "support/platform/EngineTest.h"

namespace engine {
namespace {

using support::isNear;
using testing::ElementsAre;

class NodeTest : public support::EngineTest {
protected:
    // The returned pointer does not own the node. The local reference ends here, so only the
    // parent keeps the node alive, and the pointer must not be used after the node is released.
    static Node* addNamed(Node* parent, const std::string& name) {
        const auto node = Node::create();
        node->setName(name);
        parent->addChild(node);
        return node;
    }
};

/// Writes its notifications into a journal.
class Witness : public Scene {
public:
    // Only a reference to the journal is kept, so the vector must outlive the node.
    Witness(std::string name, std::vector<std::string>& journal) : _journal(journal) { setName(std::move(name)); }

    // Runs after the node has noted its own entry, so a test can change the tree in the middle of
    // the notifications.
    std::function<void()> whenEntered;

private:
    void onEnter() override {
        _journal.push_back("enter " + getName());
        if (whenEntered) {
            whenEntered();
        }
    }
    void onEnterFinished() override { _journal.push_back("finished " + getName()); }
    void onExit() override { _journal.push_back("exit " + getName()); }

    std::vector<std::string>& _journal;
};

TEST(Ownership, ACallbackIsDroppedOnceItsOwnerHasGoneAndHoldsItWhileRunning) {
    Ref<Node> node = Node::create();
    const WeakRef<Node> watched = node;
    int calls = 0;
    // The callback clears the last outside reference to its owner while running. The owner must
    // last until the call returns, and the second call must find it gone and do nothing, which
    // leaves the count at 1.
    const std::function<void(int)> callback = whileAlive(node, [&](int count) {
        node = nullptr;
        EXPECT_NE(watched.get(), nullptr);
        calls += count;
    });
    callback(1);
    callback(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(watched.get(), nullptr);

    auto shared = std::make_shared<int>();
    const std::function<void()> other = whileAlive(shared, [&] { ++calls; });
    other();
    shared.reset();
    other();
    EXPECT_EQ(calls, 2);
}

TEST_F(NodeTest, SpacesFollowAnchorScaleAndClockwiseRotation) {
    Node* parent = add(Node::create(), {100, 200});
    parent->setContentSize({40, 20});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = addNamed(parent, "child");
    child->setPosition(30, 10);

    // The child lies (10, 0) from the anchor at (20, 10). Doubled that is (20, 0), and a quarter
    // turn clockwise makes it (0, -20) from (100, 200).
    EXPECT_THAT(child->convertToWorldSpace({}), isNear(Vec2(100, 180)));
    EXPECT_THAT(child->convertToNodeSpace({110, 180}), isNear(Vec2(0, 5)));
    // The 40 x 20 node is 80 x 40 when doubled and 40 x 80 when turned, centred on (100, 200). It
    // therefore reaches x 120 and y 240, which the next two points test.
    EXPECT_THAT(parent->getBoundingBox().origin, isNear(Vec2(80, 160)));
    EXPECT_TRUE(parent->containsWorldPoint({100, 235}));
    EXPECT_FALSE(parent->containsWorldPoint({125, 200}));
    // A scale of zero cannot be inverted, so not even the node's own position may count as inside.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({100, 200}));
    EXPECT_EQ(Vec2().normalized(), Vec2());
}

TEST_F(NodeTest, SearchesPreferTheNearestAndBacktrack) {
    Node* deep = addNamed(addNamed(addNamed(scene, "panel"), "row"), "icon");
    Node* label = addNamed(addNamed(addNamed(scene, "list"), "row"), "label");
    EXPECT_EQ(scene->findDescendant("icon"), deep);
    Node* near = addNamed(scene, "icon");

    EXPECT_EQ(scene->find("//icon"), near);
    EXPECT_EQ(scene->find("panel//icon"), deep);
    // The first "row" found has no "label" below it, so the search must go back and try the one
    // under "list".
    EXPECT_EQ(scene->find("//row/label"), label);
    // A single slash reaches direct children only, and this icon is a grandchild.
    EXPECT_EQ(scene->find("panel/icon"), nullptr);
    EXPECT_EQ(scene->find<Sprite>("icon"), nullptr);
}

TEST_F(NodeTest, ColourAndOpacityCascadeUnlessSwitchedOff) {
    Node* parent = addNamed(scene, "parent");
    parent->setColorAndOpacity({255, 0, 255, 102});
    Node* leaf = addNamed(addNamed(parent, "child"), "leaf");
    leaf->setOpacity(200);
    // The opacities multiply: 200 * 102 / 255 = 80. Switching off the colour cascade below leaves
    // this product as it is.
    EXPECT_EQ(leaf->getDisplayedColor(), Color(255, 0, 255, 80));
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(leaf->getDisplayedColor(), Color(255, 255, 255, 80));
    // Adding a node that already has a parent moves it, so the old parent's opacity no longer
    // applies.
    scene->addChild(leaf);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200);
}

TEST_F(NodeTest, ACloneIsDeepKeepsTypesAndSharesNothing) {
    Node* original = addNamed(scene, "original");
    const auto sprite = Sprite::create();
    sprite->setTexture(Texture::create(Image(8, 4)));
    sprite->setTag(7);
    addNamed(original, "row")->addChild(sprite, -3);

    const Ref<Node> copy = original->clone();
    auto* copied = copy->find("row")->getChildByTag<Sprite>(7);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, sprite.get());
    EXPECT_EQ(copied->getContentSize(), Size(8, 4));
    EXPECT_EQ(copied->getLocalZOrder(), -3);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_FALSE(copy->isRunning());
}

TEST_F(NodeTest, ScenesChangeAtTheEndOfTheFrameAndEveryNodeIsNotifiedOnce) {
    std::vector<std::string> journal;
    const auto next = makeRef<Witness>("scene", journal);
    const auto doomed = makeRef<Witness>("doomed", journal);
    const auto child = makeRef<Witness>("child", journal);
    next->addChild(child);
    next->addChild(doomed);
    // Changes the child list while it is being notified. "doomed" leaves before its turn and must
    // never appear in the journal; "added" joins late and must appear exactly once.
    child->whenEntered = [&] {
        doomed->removeFromParent();
        next->addChild(makeRef<Witness>("added", journal));
    };

    director().replaceScene(next);
    EXPECT_EQ(director().getRunningScene(), scene.get());
    director().step(0);
    // Entering runs from parent to child, finishing from child to parent. Exchanging the journal
    // empties it for the next check.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("enter scene", "enter child", "enter added", "finished child",
                                                        "finished added", "finished scene"));
    child->addChild(makeRef<Witness>("late", journal));
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("enter late", "finished late"));
    director().replaceScene(Scene::create());
    director().step(0);
    EXPECT_THAT(journal, ElementsAre("exit late", "exit child", "exit added", "exit scene"));
}

TEST_F(NodeTest, ARemovedNodeLivesToTheEndOfTheFrameAndItsTimersStop) {
    Node* first = addNamed(scene, "first");
    Node* second = addNamed(scene, "second");
    const WeakRef<Node> watched = first;
    // The timer removes its own node, which must stay readable until the callback ends. The second
    // node's timer was due in the same frame and must be dropped.
    first->schedule("tick", [&](float) {
        scene->removeAllChildren();
        EXPECT_EQ(first->getName(), "first");
    });
    second->schedule("tick", [](float) { ADD_FAILURE() << "a removed node was ticked"; });
    advance(support::kFrameSeconds);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(NodeTest, TimersKeepTheirRhythmAndWaitWhileTheirNodeDoes) {
    const auto node = Node::create();
    int ticks = 0;
    int once = 0;
    // A second timer under the same name replaces this one.
    node->schedule(
        "tick", [](float) { ADD_FAILURE() << "a replaced timer fired"; }, 0.1f);
    node->schedule(
        "tick", [&](float) { ++ticks; }, 0.025f);
    node->scheduleOnce(
        "once", [&](float) { ++once; }, 0.5f);
    // Time that passes while the node is outside the running scene is not made up later.
    advance(1);
    EXPECT_EQ(ticks, 0);

    scene->addChild(node);
    advance(1);
    EXPECT_EQ(ticks, 40);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(node->isScheduled("once"));

    // The paused second adds nothing, and moving the node to another parent keeps its timer: 0.1 /
    // 0.025 gives 4 more ticks on top of 40.
    node->pause();
    advance(1);
    node->resume();
    addNamed(scene, "new parent")->addChild(node);
    advance(0.1f);
    EXPECT_EQ(ticks, 44);
}

TEST_F(NodeTest, AStepPassesItsWholeTimeOnUnlessTheDirectorIsStopped) {
    std::vector<float> times;
    director().getScheduler().schedule(&times, "clock", [&](float seconds) { times.push_back(seconds); });
    // A long step is handed on uncut. The second lost while stopped is not added to the next step.
    director().step(3.5f);
    director().stopAnimation();
    director().step(1);
    director().startAnimation();
    director().step(0.25f);
    EXPECT_THAT(times, ElementsAre(3.5f, 0.25f));
}

TEST_F(NodeTest, TheFirstFrameAfterTheBackgroundLeavesTheGapOut) {
    std::vector<float> times;
    director().setFrameInterval(0.001);
    scene->schedule("clock", [&](float seconds) {
        times.push_back(seconds);
        // Stopping and starting during the second tick stands in for a spell in the background, so
        // the third tick must report exactly zero. Ending at the fourth is what lets run() return.
        if (times.size() == 2) {
            director().stopAnimation();
            director().startAnimation();
        } else if (times.size() == 4) {
            director().end();
        }
    });
    director().run();
    EXPECT_THAT(times, ElementsAre(testing::_, testing::Gt(0), 0, testing::Gt(0)));
}

}  // namespace
}  // namespace engine
