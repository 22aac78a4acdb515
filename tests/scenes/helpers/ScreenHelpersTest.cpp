/*
 * Tries the helpers that screens share for scaling, actions, taps, panels, carousels, animations
 * and award or song panels. Each test starts the game, builds a small tree of named widgets by
 * hand, lets a helper fill or change it and reads the result back by name or path. The names are
 * therefore part of the contract: they are what the helpers search for. Tests that need props,
 * head images or songs put them into the game's stores before calling the helper.
 */
#include "base/Files.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "net/json/RecordUtil.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/PropCache.h"
#include "scenes/helpers/Carousel.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/LayoutPanel.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/helpers/WidgetActions.h"
#include "support/GameTest.h"

namespace {

using namespace support;
using engine::ImageView;
using engine::Text;
using engine::Widget;
using testing::EndsWith;

class ScreenHelpers : public GameTest {
protected:
    // Hangs a new widget under the parent, or under the scene if none is given. The returned raw
    // pointer is valid for as long as the tree holds the widget, because the local reference ends
    // here.
    template <class T = Widget>
    T* add(const std::string& name, engine::Node* parent = nullptr) {
        const auto widget = engine::makeRef<T>();
        widget->setName(name);
        (parent ? parent : scene())->addChild(widget);
        return widget;
    }

    GameCache& stores() const { return *game().getGameCache(); }
    static std::string pictureOf(std::string_view path) { return find<ImageView>(path)->getPictureName(); }

    // Fills the music store from the catalogue that is served to the tests; value() throws if the
    // file cannot be read.
    void loadSongs() const {
        const std::string catalogue = base::readFile(servedContentFolder() + "catalogues/MUSIC.json").value();
        stores().getMusicCache()->setMusics(RecordUtil::fromJSON<std::vector<model::Music>>(catalogue));
    }
};

TEST_F(ScreenHelpers, AdaptingUndoesTheStretchOfTheScreen) {
    // The layout is 1136 by 640. At 800 by 600 it is stretched by 0.704 across and 0.9375 upwards,
    // so the height is scaled by 0.704 / 0.9375 = 0.7512. At 1000 by 500 the width is the one to
    // shrink.
    for (const auto& [frame, scale] : {std::pair(engine::Size(800, 600), engine::Vec2(1, 0.7512)),
                                       std::pair(engine::Size(1000, 500), engine::Vec2(0.8875, 1)),
                                       std::pair(engine::Size(568, 320), engine::Vec2(1, 1))}) {
        start({.downloaded = false, .framePixels = frame});
        Widget* panel = add("panel");
        panel->setContentSize({200, 100});
        // No child has this name, and the call must leave the panel as it is.
        UIUtils::adaptNode(panel, "absent");
        UIUtils::adaptNodeToLeft(panel);
        EXPECT_THAT(engine::Vec2(panel->getScaleX(), panel->getScaleY()), isNear(scale, 0.001F));
        // The position is half the scaled width of 200, for example 88.75 at a scale of 0.8875.
        EXPECT_NEAR(panel->getPositionX(), 100 * scale.x, 0.1);
        // Ends this game so that the next round can start one with another window size.
        stop();
    }
}

TEST_F(ScreenHelpers, ActionsMoveABarAndChangeAPictureHalfWay) {
    startOnStillScene();
    auto* bar = add<engine::LoadingBar>("bar");
    bar->setPercent(30);
    bar->run(LoadingBarTo::create(1, 100));
    addAwardAtlas();
    UIUtils::ImageViewLoadTextureFade(add<ImageView>("picture"), kGoldFrame, engine::PictureSource::Any, 1.2F);
    // Half of the way from 30 to 100 is 65. The fade lasts 1.2 s and changes the picture at 0.6 s,
    // so it is not there yet.
    step(0.5F);
    EXPECT_FLOAT_EQ(bar->getPercent(), 65);
    EXPECT_EQ(pictureOf("picture"), "");

    // Without this, the first action would go on moving the bar against the second.
    bar->stopAllActions();
    bar->run(LoadingBarFromTo::create(1, 0, 40));
    step(0.25F);
    // The second action starts from its own 0 and not from the 65 reached before: a quarter of 40
    // is 10. At 0.75 s the picture has changed too.
    EXPECT_FLOAT_EQ(bar->getPercent(), 10);
    EXPECT_EQ(pictureOf("picture"), kGoldFrame);
}

TEST_F(ScreenHelpers, APressIsATapOrALongPressAndNeverBoth) {
    startOnStillScene();
    std::string presses;
    Widget* item = add("item");
    item->setContentSize({100, 100});
    onTapOrLongPress(
        item, [&] { presses += "tap "; }, [&] { presses += "held "; });
    tap(item);
    longPress(item);
    // A press that slides off the item is no tap, and the second that follows shows that no long
    // press fires late.
    drag({50, 50}, {300, 50}, 0.1F);
    advance(1);
    tap(item);
    EXPECT_EQ(presses, "tap held tap ");
}

TEST_F(ScreenHelpers, APanelClosesOnceForADoubleTapAndCanBeReopened) {
    // A minimal panel whose title doubles as its close button. It is hidden on closing and not
    // removed, which is what allows it to be reopened.
    struct Panel : LayoutPanel {
        Panel() {
            initLayout("logo/logo.csb", "Title");
            bindCloseButton("Title", Closing::Hide);
        }
    };
    startOnStillScene();
    int closings = 0;
    const auto panel = engine::makeRef<Panel>();
    panel->setCloseCallback([&] { ++closings; });
    panel->openOver(scene());
    tap("Title");
    // Comes before the closing has settled and must not run the callback again.
    tap("Title");
    settle();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(panel->isVisible());
    // Reopening has to accept taps again, or the count would stay at 1.
    panel->reopen();
    tap("Title");
    EXPECT_EQ(closings, 2);
}

TEST_F(ScreenHelpers, ACarouselIsFilledWithWholeRoundsAndEndsWithItsMarker) {
    startOnStillScene();
    auto* view = add<engine::PageView>("view");
    for (const char* name : {"a", "b", "c"}) {
        // The inner call adds the page and the outer one puts a picture into it, so that the pages
        // have content to repeat.
        add("picture", add(name, view));
    }
    repeatPages(*view, 20);
    addEndMarker(*view)->setName("end");
    // At least 20 pages in whole rounds of three make 21, and the marker is the last one.
    EXPECT_EQ(view->getPageCount(), 22);
    EXPECT_TRUE(scrollToPageNamed(*view, "c"));
    // The marker cannot be scrolled to, and the refused call leaves the view at "c", the third
    // page.
    EXPECT_FALSE(scrollToPageNamed(*view, "end"));
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
}

TEST_F(ScreenHelpers, AGrayWidgetLosesItsColours) {
    startOnStillScene();
    auto* picture = add<ImageView>("picture");
    picture->loadTexture(songPicture("lantern_run"));
    picture->setPosition(568, 320);
    // Reads one pixel at the middle of the picture. Black has equal channels too, so the last
    // condition rules out a picture that was not drawn at all.
    const auto isGray = [] {
        const engine::Color color = engine::Director::getInstance().captureFrame().at(568, 320);
        return color.r == color.g && color.g == color.b && color.r > 0;
    };
    CommonUIHelper::graySprite(picture, true);
    EXPECT_TRUE(isGray());
    CommonUIHelper::graySprite(picture, false);
    EXPECT_FALSE(isGray());
}

TEST_F(ScreenHelpers, AnimationsTakeThePlaceOfTheirPlaceholders) {
    assets().write("beat.gaf", R"({"size": [101, 60], "fps": 60, "frames": 6, "parts": []})");
    assets().write("burst.json", R"({"fps": 60, "frames": 6, "parts": []})");
    const std::string atlas = "popup/popup_plist.plist";
    start({.framePixels = {800, 600}});
    add("place")->setPosition(300, 200);

    std::vector<int> frames;
    const auto noteFrame = [&frames](auto*, int frame) { frames.push_back(frame); };
    const auto* flash = CommonUIHelper::setFlashPlayOnce(scene(), "place", "beat.gaf", noteFrame);
    // This animation is made hidden and waits to be played. It shares the callback, so the frame
    // list below would hold extra entries if it ran.
    EXPECT_FALSE(CommonUIHelper::addOncePlayFlash(scene(), "place", "beat.gaf", noteFrame)->isVisible());
    // Half of the 101 by 60 animation is taken to the left and upwards from the placeholder at
    // (300, 200). The spine below sits on the placeholder itself.
    EXPECT_THAT(flash->getPosition(), isNear(engine::Vec2(250, 230)));
    EXPECT_THAT(CommonUIHelper::addSpine(scene(), "place", "burst.json", atlas)->getPosition(),
                isNear(engine::Vec2(300, 200)));
    EXPECT_FALSE(isShown("place"));

    int endings = 0;
    CommonUIHelper::addFullScreenSpine("burst.json", atlas, [&endings](int) { ++endings; });
    // Held by a reference because the node leaves the scene when it has finished, and it is still
    // asked afterwards whether it is running.
    const engine::Ref<engine::Node> fullScreen = scene()->getChildren().back();
    EXPECT_THAT(fullScreen->getPosition(), isNear(engine::Vec2(568, 320)));
    // Six frames at 60 a second last 0.1 s, so everything has ended well before this.
    advance(0.5F);
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(fullScreen->isRunning());
}

TEST_F(ScreenHelpers, HeadFramesGoByVipTierThenMonthCardThenQuality) {
    startOnStillScene();
    auto* frame = add<ImageView>("frame");
    auto* back = add<ImageView>("back");
    // The first matching rule wins: a VIP level of 3 beats the month card, the card beats quality
    // S, and an empty quality counts as D. The levels cover each tier at least once.
    for (const auto& [vip, monthCard, quality, name] :
         std::vector<std::tuple<int, bool, std::string, std::string>>{{0, false, "B", "comm_B"},
                                                                      {0, false, "", "comm_D"},
                                                                      {0, true, "S", "month_card"},
                                                                      {3, true, "S", "vip_1_3"},
                                                                      {4, false, "D", "vip_4_6"},
                                                                      {9, false, "D", "vip_7_9"},
                                                                      {12, false, "D", "vip_10"}}) {
        CommonUIHelper::setHeadFrameAndHeadFrameBack(&game(), vip, monthCard, quality, frame, back);
        EXPECT_EQ(frame->getPictureName(), "headframes/headframe_" + name + ".png");
    }
}

TEST_F(ScreenHelpers, ARefilledAwardPanelKeepsNothingOfTheAwardBefore) {
    startOnStillScene();
    // Prop 1 and head image 2 are the only entries known to the stores; the award below also names
    // a prop 9.
    stores().getPropCache()->setProps({model::Prop().setId(1).setTag("prop_1")});
    stores().getHeadImageCache()->setHeadImages({model::HeadImage().setId(2).setTag("headimage_dora")});
    Widget* panel = add("panel");
    for (int number = 1; number <= 4; ++number) {
        Widget* item = add("panel_award_item_" + std::to_string(number), panel);
        add<ImageView>("image_award_type", item);
        add<Text>("text_award_name", item);
        add<Text>("text_award_name_additional", item);
    }
    model::Award award;
    // Prop 9 is unknown and is skipped, so it takes up no slot.
    award.setProps({{1, 3}, {9, 9}}).setPieces({model::Piece().setPieceId(2).setPieceNumber(4)});
    CommonUIHelper::initAwardPanelWithAddition(&game(), panel, award, model::Award().setGold(15));
    // The award itself has no gold, but the addition of 15 is enough to give gold the first slot.
    // The prop and the piece follow, and the fourth slot is left over and hidden.
    EXPECT_EQ(textOf("panel_award_item_1/text_award_name_additional"), "+15");
    EXPECT_THAT(pictureOf("panel_award_item_2/image_award_type"), EndsWith("PropImages/prop_1.png"));
    EXPECT_EQ(textOf("panel_award_item_3/text_award_name"), "4");
    EXPECT_TRUE(isShown("panel_award_item_3/pieceCover"));
    EXPECT_FALSE(isShown("panel_award_item_4"));

    // The setters change the same award, which still has its prop and piece. The new amounts run
    // from the broken chart in the first slot to experience in the fourth and leave no room for
    // them.
    CommonUIHelper::initAwardPanel(&game(), panel, award.setGold(1).setBrokenChart(2).setMuscle(3).setExperience(4));
    EXPECT_EQ(pictureOf("panel_award_item_1/image_award_type"), kBrokenChartFrame);
    EXPECT_EQ(pictureOf("panel_award_item_4/image_award_type"), kExperienceFrame);
    // This slot showed the head image piece before, so its scale, cover and added text must all be
    // reset.
    EXPECT_EQ(find("panel_award_item_3/image_award_type")->getScale(), 1);
    EXPECT_FALSE(isShown("pieceCover") || isShown("text_award_name_additional"));
}

TEST_F(ScreenHelpers, TwoChartsTakeTheOuterSongPanels) {
    startOnStillScene();
    loadSongs();
    for (int number = 1; number <= 3; ++number) {
        Widget* panel = add("panel_music_" + std::to_string(number));
        add<ImageView>("image_music", panel)->setContentSize({150, 150});
        add<ImageView>("image_music_title", panel);
        add<Text>("bitmapFontLabel_music_hard", panel);
    }
    // An empty list of charts is answered with false.
    EXPECT_FALSE(CommonUIHelper::initMusicsPanel(&game(), scene(), {}));
    EXPECT_TRUE(CommonUIHelper::initMusicsPanel(&game(), scene(), {11, 42}));
    EXPECT_FALSE(isShown("panel_music_2"));
    // The second chart goes to the third panel, not to the second, and that panel is moved to 724.
    EXPECT_EQ(find("panel_music_3")->getPositionX(), 724);
    EXPECT_THAT(pictureOf("panel_music_3/image_music"), EndsWith("lantern_run.png"));
    // The loaded picture is scaled to the 150 the widget had before, whatever its own size.
    EXPECT_FLOAT_EQ(find("panel_music_3/image_music")->getBoundingBox().size.width, 150);
}

TEST_F(ScreenHelpers, ASongPanelCopesWithAnUnplayedChartAboveTheLastMark) {
    startOnStillScene();
    // The chart's level of 15 lies above the twelve marks made below, and no record of a play is
    // stored for it.
    stores().getMusicCache()->setMusics({model::Music()
                                             .setId(4)
                                             .setTag("lantern_run")
                                             .setBpm(140)
                                             .setSchemes({model::Scheme().setId(41).setHardLevel(15)})});
    Widget* panel = add("panel");
    for (const char* name : {"music_name", "music_singer", "music_pic", "fresh", "honour", "tiyan"}) {
        add<ImageView>(name, panel);
    }
    add<Text>("bpm_number", panel);
    for (int mark = 1; mark <= 12; ++mark) {
        add("f" + std::to_string(mark), panel);
    }
    CommonUIHelper::setCommMusicPanel(panel, 41, false);
    EXPECT_EQ(textOf("bpm_number"), "140");
    // The level is held to the last mark, so f12 lights up instead of a search for an f15 that
    // does not exist.
    EXPECT_TRUE(isShown("f12") && isShown("fresh"));
    EXPECT_FALSE(isShown("tiyan") || isShown("honour"));

    // The last argument keeps the song secret: tempo, picture and even the first mark give nothing
    // away, although the same panel showed them just before.
    CommonUIHelper::setCommMusicPanel(panel, 41, true);
    EXPECT_EQ(textOf("bpm_number"), "??");
    EXPECT_THAT(pictureOf("music_pic"), EndsWith("_wenhao.png"));
    EXPECT_FALSE(isShown("f1"));
}

}  // namespace
