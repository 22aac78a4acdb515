/*
 * Writes small layout files into the test's resources, loads them, and checks the resulting
 * widgets, the drawn pixels or the reports of what was missing. Most layouts go through load,
 * which puts the given nodes under a root of fixed size, so that percentages have known results.
 * The timeline tests build on the same fixture: they play key frames from such a file on a cloned
 * node and compare its state after a given time.
 */
#include <chrono>
#include <thread>

#include "base/MissingResources.h"
#include "engine/layout/HeldPictures.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/TextField.h"
#include "support/platform/EngineTest.h"

namespace engine {
namespace {

using support::isNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class LayoutTest : public support::EngineTest {
protected:
    // Each call overwrites the same file. The members go in front of the root, so they must end
    // with a comma. Percentages of the direct children are taken from 1000 by 600.
    Ref<Widget> load(const std::string& children, const std::string& members = "") {
        resources.write(
            "UI/box/box.csb",
            "{" + members + R"("root": {"name": "Scene", "size": [1000, 600], "children": [)" + children + "]}}");
        return loadLayout("box/box.csb");
    }
};

TEST_F(LayoutTest, BuildsEachKindWithItsMembersAndDefaults) {
    const auto root = load(R"(
        {"type": "panel", "name": "panel", "size": ["50%", "100% - 200"], "children": [
            {"type": "text", "name": "text", "text": "Hi", "color": "#32465080", "align": "left", "tag": 7},
            {"type": "button", "name": "ok", "pos": ["100%-20", "25%+5"], "title": "OK", "enabled": false}]},
        {"type": "textField", "name": "field", "maxLength": 2, "password": true, "text": "abc", "visible": false},
        {"type": "scrollView", "name": "scroll", "size": [100, 100], "innerSize": ["100%", 400], "children": [
            {"name": "content", "pos": [0, "100%"]}]},
        {"type": "listView", "name": "list", "size": [100, 100], "gap": 10, "padding": 5, "children": [
            {"size": [80, 60]}, {"size": [80, 60]}]},
        {"type": "pageView", "name": "pages", "size": [100, 100], "sideScale": 0.5, "children": [
            {"children": [{}]}, {"name": "second", "children": [{}]}]})",
                           R"("font": "commom/FNT/ARIALN.TTF",)");

    // 50% of 1000 is 500, and 100% - 200 of 600 is 400. The text inside gives no position and
    // lands in the middle of this panel.
    EXPECT_EQ(child<Panel>(root, "panel")->getBoundingBox(), Rect(0, 0, 500, 400));
    const Text* text = child<Text>(root, "panel/text");
    EXPECT_EQ(text->getPosition(), Vec2(250, 200));
    EXPECT_EQ(text->getTextColor(), Color(0x32, 0x46, 0x50, 0x80));
    // The text names no font, so it takes the one given for the whole file.
    EXPECT_EQ(text->getFontPath(), "commom/FNT/ARIALN.TTF");
    EXPECT_EQ(text->getTag(), 7);
    // Measured in the panel, not the root: 500 - 20 and 400 / 4 + 5.
    EXPECT_EQ(child<Button>(root, "ok")->getPosition(), Vec2(480, 105));
    EXPECT_FALSE(child(root, "ok")->isEnabled());
    // The text is cut to two characters, and the password setting shows a dot for each.
    EXPECT_EQ(child<TextField>(root, "field")->getShownString(), "••");
    // Children of a scroll view go into its inner container, hence the two steps up. Their
    // percentages count from the inner height of 400, not the visible 100.
    EXPECT_EQ(child(root, "content")->getParent()->getParent(), child<ScrollView>(root, "scroll"));
    EXPECT_EQ(child(root, "content")->getPositionY(), 400);
    // The content is 5 + 60 + 10 + 60 + 5 = 140 high, which is 40 more than the view.
    EXPECT_EQ(child<ListView>(root, "list")->getMaxScrollOffset(), 40);
    // The second page, a neighbour of the current one, spans 100 to 200. At half scale about its
    // centre it covers 125 to 175 across and 25 to 75 upwards.
    EXPECT_EQ(child<PageView>(root, "pages")->getPage(1)->getBoundingBox(), Rect(125, 25, 50, 50));
}

TEST_F(LayoutTest, LoadsItsAtlasAndFindsPicturesBesideItself) {
    resources.write("UI/box/art.plist", R"(<plist><dict><key>frames</key><dict><key>box/red.png</key><dict>
        <key>frame</key><string>{{0,0},{8,8}}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>art.png</string></dict></dict></plist>)");
    ASSERT_TRUE(Image(8, 8, kRed).savePng(resources.path() + "UI/box/art.png"));
    add(load(
        R"({"image": "box/red.png", "pos": [100, 100], "size": [40, 40]}, {"image": "art.png", "pos": [200, 100]})",
        R"("atlases": ["art.plist"],)"));
    draw();

    // The atlas frame is stretched to the node's size, while the picture file without a size keeps
    // its own 8 by 8.
    EXPECT_EQ(countPixels({0, 0, 300, 200}, kRed), 40 * 40 + 8 * 8);
}

TEST_F(LayoutTest, APanelFillsItselfWithAColourOrAGradientAcross) {
    add(load(R"({"type": "panel", "pos": [100, 100], "size": [40, 40], "fill": "#FF0000"},
                {"type": "panel", "pos": [200, 100], "size": [100, 40],
                 "fill": {"across": [["#0000FF", 0], ["#0000FF", 0.5], ["#00FF0000", 1]]}})"));
    draw();

    EXPECT_EQ(countPixels({0, 0, 200, 200}, kRed), 40 * 40);
    // Over black: solid blue, then fading out, for clear green has no colour to show.
    EXPECT_THAT((std::vector{pixel(201, 101), pixel(249, 139), pixel(275, 120), pixel(299, 120), pixel(301, 120)}),
                ElementsAre(Color(0, 0, 255), Color(0, 0, 255), isNear(Color(0, 0, 125)), isNear(kBlack, 6), kBlack));
}

TEST_F(LayoutTest, HeldPicturesAreEveryPictureThatItCanShowAndAreReadyForItsFirstFrame) {
    support::openOffscreenWindow();
    resources.write("UI/box/art.plist", R"(<plist><dict><key>frames</key><dict><key>box/red.png</key><dict>
        <key>frame</key><string>{{0,0},{8,8}}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>art.png</string></dict></dict></plist>)");
    for (const char* name : {"art.png", "lone.png", "pressed.png", "later.png", "page.png", "spin.png"}) {
        ASSERT_TRUE(Image(8, 8, kRed).savePng(resources.path() + "UI/box/" + name));
    }
    resources.write("UI/box/digits.fnt",
                    "common lineHeight=8 base=8\npage id=0 file=\"page.png\"\n"
                    "char id=49 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8\n");
    resources.write("UI/box/box.csb", R"({"atlases": ["art.plist"], "root": {"name": "Scene", "size": [1000, 600],
        "children": [
            {"image": "box/red.png", "pos": [100, 100], "size": [40, 40]},
            {"image": "lone.png", "pos": [200, 100]},
            {"type": "button", "image": "lone.png", "pressed": "pressed.png", "pos": [300, 100]},
            {"image": "lone.png", "pos": [400, 100], "keys": {"image": [[0, "lone.png"], [5, "later.png"]]}},
            {"type": "bitmapText", "text": "1", "font": "digits.fnt", "pos": [500, 100]},
            {"image": "gone.png", "pos": [600, 100]}]}})");
    HeldPictures held;
    held.addLayout("box/box.csb");
    // The atlas's texture, the three picture files and the font's page, which the font cache holds.
    EXPECT_EQ(held.size(), 4U);
    EXPECT_EQ(TextureCache::getInstance().size(), 5U);
    EXPECT_THAT(base::takeMissingResources(), ElementsAre()) << "a name that is no file is left to the building";
    // Loading goes on in the background, so this polls, giving up after 1000 tries.
    for (int tries = 0; tries < 1000 && !held.isReady(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(held.isReady());
    director().draw();
    // No widget has been built from the layout yet, so nothing on screen keeps these textures in
    // the cache.
    TextureCache::getInstance().removeUnused();
    EXPECT_EQ(TextureCache::getInstance().size(), 5U) << "the cache dropped a held picture";

    // A skeleton's atlas is a property list under another name.
    resources.write("UI/box/spin.atlas", R"(<plist><dict><key>frames</key><dict/>
        <key>metadata</key><dict><key>textureFileName</key><string>spin.png</string></dict></dict></plist>)");
    held.add("box/spin.atlas");
    EXPECT_EQ(held.size(), 5U);
    EXPECT_THAT(base::takeMissingResources(), ElementsAre());

    // A frame that the player sees draws them all at once.
    add(loadLayout("box/box.csb"));
    draw();
    EXPECT_EQ(director().getRenderer().getStatistics().leftOut, 0);
    // Building the layout reports gone.png. Taking the reports empties the list.
    base::takeMissingResources();
}

TEST_F(LayoutTest, ANodeMarkedForTouchesBlocksWhatLiesBehindIt) {
    int clicks = 0;
    // The button covers 300 to 700 across and the panel, later in the list and so in front, 0 to
    // 500. Both taps hit the button, but the first hits the panel before it.
    Widget* root = add(load(R"({"type": "button", "name": "ok", "size": [400, 400]},
                               {"type": "panel", "size": ["50%", "100%"], "touch": true})"));
    child(root, "ok")->setClickCallback([&clicks] { ++clicks; });
    tap({450, 300});
    EXPECT_EQ(clicks, 0);
    tap({550, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutTest, ABrokenNodeIsReportedWithItsFileAndPathAndLeftOut) {
    // In turn: an unknown type, a position with one part, a size that is no number, a string
    // without a percentage, a colour of five digits, a gradient with one stop, stops that go
    // backwards, key frames that go backwards, and an unknown easing.
    for (const std::string broken :
         {R"("type": "dial")", R"("pos": [1])", R"("size": ["wide", 1])", R"("pos": ["5", 1])",
          R"("type": "panel", "fill": "#12345")", R"("type": "panel", "fill": {"across": [["#123456", 0]]})",
          R"("type": "panel", "fill": {"across": [["#123456", 0.5], ["#123456", 0.2]]})",
          R"("keys": {"opacity": [[5, 0], [2, 9]]})", R"("keys": {"opacity": [[0, 0, "wobbly"]]})"}) {
        const auto root = load(R"({"name": "bad", )" + broken + R"(}, {"name": "good"})");
        // Only the good sibling remains, so one faulty node does not cost the rest of the layout.
        EXPECT_EQ(root->getChildren().size(), 1u) << broken;
        EXPECT_THAT(base::takeMissingResources(), ElementsAre(HasSubstr("box/box.csb: node /Scene/bad: "))) << broken;
    }
}

TEST_F(LayoutTest, AnUnreadableFileGivesABlankWidgetAndATimelineThatStillEnds) {
    resources.write("cut.csb", R"({"root": {"na)");
    EXPECT_TRUE(loadLayout("cut.csb")->getChildren().empty());
    const auto timeline = loadTimeline("absent.csb");
    int ends = 0;
    timeline->setLastFrameCallback([&ends] { ++ends; });
    scene->run(timeline);
    // With no file there is nothing to move, but the range still runs its time, so code that waits
    // for the last frame goes on.
    timeline->gotoFrameAndPlay(0, 30, false);
    advance(1);

    EXPECT_EQ(ends, 1);
    EXPECT_THAT(base::takeMissingResources(), UnorderedElementsAre("layout absent.csb", HasSubstr("cut.csb: ")));
}

class TimelineTest : public LayoutTest {
protected:
    // The node is a clone placed in the scene and the timeline is a clone as well, so neither
    // belongs to the tree that was loaded, which goes away with the constructor.
    TimelineTest() {
        const auto root = load(R"({"name": "cover", "pos": [7, 7], "keys": {
            "pos": [[0, [0, 0]], [60, [600, 0]], [120, [0, 0], "quadIn"]],
            "opacity": [[0, 255], [60, 0, "step"]], "visible": [[0, true], [90, false]]}})");
        cover = add(takeChild(root, "cover")->clone(), {7, 7});
        timeline = loadTimeline("box/box.csb")->clone();
        timeline->setLastFrameCallback([this] { ++ends; });
        scene->run(timeline);
    }

    Node* cover;
    Ref<Timeline> timeline;
    int ends = 0;
};

TEST_F(TimelineTest, MovesAClonedNodeOutsideItsLayoutAtItsSpeedAndWaitsWhilePaused) {
    advance(0.5f);
    // A running timeline leaves the node alone until it is told to play.
    EXPECT_EQ(cover->getPosition(), Vec2(7, 7));

    timeline->gotoFrameAndPlay(0, 120, false);
    timeline->setTimeSpeed(2);
    timeline->pause();
    advance(0.5f);
    // The start frame is applied although the timeline is paused, but no time passes.
    EXPECT_EQ(cover->getPosition(), Vec2(0, 0));

    timeline->resume();
    // At 60 frames a second and double speed, 0.25 seconds make 30 frames, so x is 300.
    advance(0.25f);
    EXPECT_THAT(cover->getPosition(), isNear(Vec2(300, 0)));
    EXPECT_EQ(cover->getOpacity(), 255);

    timeline->gotoFrameAndPause(90);
    EXPECT_THAT(cover->getPosition(), isNear(Vec2(450, 0)));
    EXPECT_EQ(cover->getOpacity(), 0);
    EXPECT_FALSE(cover->isVisible());
}

TEST_F(TimelineTest, ReportsItsLastFrameOncePerPlayOrRoundAlsoAcrossALongFrame) {
    timeline->gotoFrameAndPlay(0, 30, false);
    // One step of ten seconds goes far beyond the half second that the range takes. It must still
    // report a single end and stop on frame 30.
    director().step(10);
    advance(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);

    timeline->gotoFrameAndPlay(30, 60, true);
    // A round takes 0.5 seconds, so 1.25 seconds make two and a half rounds. That adds two ends to
    // the earlier one and leaves the timeline on frame 45, where x is 450.
    advance(1.25f);
    EXPECT_EQ(ends, 3);
    EXPECT_NEAR(cover->getPositionX(), 450, 0.1);
}

TEST_F(TimelineTest, ItsCallbackMayHandOverToAnotherTimelineAndDropIt) {
    timeline->setLastFrameCallback([this] {
        timeline->stop();
        // This lets go of the fixture's reference to the timeline whose callback is still running,
        // so that timeline has to stay alive until the callback returns.
        timeline = timeline->clone();
        scene->run(timeline);
        timeline->gotoFrameAndPlay(30, 45, false);
    });
    timeline->gotoFrameAndPlay(0, 30, false);
    advance(2);

    EXPECT_THAT(cover->getPosition(), isNear(Vec2(450, 0)));
    // The stopped timeline has left the scene, and only its successor still runs.
    EXPECT_EQ(scene->getRunningActionCount(), 1);
}

}  // namespace
}  // namespace engine
