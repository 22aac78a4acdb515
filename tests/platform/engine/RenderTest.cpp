/*
 * Draws small scenes and reads pixels back to check what the renderer shows, and reads its counts
 * of quads and draw calls to check what it leaves out. Most tests place coloured boxes and
 * generated pictures at known points, draw a frame and compare single pixels, in design
 * coordinates that start at the bottom left. Others cover the caches that share textures, frames,
 * animations and programs, the background decoding of pictures, the reuse of texture storage and
 * capturing into a texture. What is known of a texture's opaque or clear pixels takes effect only
 * after its upload, so tests that count quads for pictures draw once beforehand.
 */
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "base/Files.h"
#include "base/MissingResources.h"
#include "base/WorkerPool.h"
#include "engine/Window.h"
#include "engine/files/FileUtils.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/PreparedPicture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/widgets/Panel.h"
#include "support/platform/DecimalComma.h"
#include "support/platform/EngineTest.h"

namespace engine {
namespace {

using support::isNear;
using testing::ElementsAre;

constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// 20 x 20: red and green above, blue and white below.
Image quarters() {
    Image image(20, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            image.at(x, y) = y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite);
        }
    }
    return image;
}

class RenderTest : public support::EngineTest {
protected:
    // The position is the box's lower left corner.
    Node* box(Color color, Vec2 position, Size size = {100, 100}) {
        return add(ColorLayer::create(color, size), position);
    }

    // The anchor is set to zero so that "corner" is the picture's lower left corner. The sprite is
    // built as T so that subclasses can be tested the same way.
    template <class T = Sprite>
    T* picture(Image image, Vec2 corner) {
        T* sprite = add(makeRef<T>(), corner);
        sprite->setTexture(Texture::create(std::move(image)));
        sprite->setAnchorPoint({});
        return sprite;
    }

    // Frame rectangles count from the picture's top left, so "green" is the upper right quarter
    // and "blue" the lower left. The picture's name is given relative to the atlas's own folder.
    void writeAtlas() {
        ASSERT_TRUE(quarters().savePng(resources.write("art/sheet.png", "")));
        resources.write("art/sheet.plist", R"(<plist><dict><key>frames</key><dict>
            <key>green</key><dict><key>frame</key><string>{{10,0},{10,10}}</string></dict>
            <key>blue</key><dict><key>frame</key><string>{{0,10},{10,10}}</string></dict></dict>
            <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)");
    }

    // Counts belong to the last frame drawn, so read them before drawing again.
    static int drawCalls() { return director().getRenderer().getStatistics().drawCalls; }
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
};

TEST_F(RenderTest, LocalAndGlobalOrderDecideWhatIsOnTop) {
    Node* red = box(kRed, {});
    // An order of -1 puts the child behind its own parent; it shows only from x = 100 to 150,
    // where the red box ends.
    red->addChild(ColorLayer::create(kBlue, {150, 50}), -1);
    Node* green = box(kGreen, {50, 0});
    draw();
    EXPECT_EQ(pixel(25, 25), kRed);
    EXPECT_EQ(pixel(75, 25), kGreen);

    // Moves green below the whole red subtree, so the blue child covers it too, although that
    // child is itself behind its parent.
    green->setLocalZOrder(-1);
    draw();
    EXPECT_EQ(pixel(75, 25), kRed);
    EXPECT_EQ(pixel(125, 25), kBlue);

    // Global order outranks the tree: green stays on top of the white box, which is added later
    // and covers the full screen.
    green->setGlobalZOrder(1);
    box(kWhite, {}, kDefaultDesignSize);
    draw();
    EXPECT_EQ(pixel(75, 25), kGreen);
    EXPECT_EQ(pixel(25, 25), kWhite);
}

TEST_F(RenderTest, BlendFunctionsMixAsNamedAndTheWindowStaysOpaque) {
    // At an alpha of 128 the red adds 200 * 128 / 255 = 100. Normal blending also halves the
    // background to (0, 50, 100), while additive blending keeps it whole. Tinting a white picture
    // must give the same as a picture of that colour.
    box({0, 100, 200}, {}, {300, 20});
    picture(Image(20, 20, {200, 0, 0, 128}), {0, 0});
    picture(Image(20, 20, {200, 0, 0, 128}), {100, 0})->setBlendFunc(kAdditiveBlend);
    picture(Image(20, 20, kWhite), {200, 0})->setColorAndOpacity({200, 0, 0, 128});
    draw();
    EXPECT_THAT(pixel(10, 10), isNear(Color(100, 50, 100)));
    EXPECT_THAT(pixel(110, 10), isNear(Color(100, 100, 200)));
    EXPECT_THAT(pixel(210, 10), isNear(Color(100, 50, 100)));
}

TEST_F(RenderTest, APanelsGradientRunsThroughItsStopsAcrossItsWidth) {
    box(kWhite, {}, kDefaultDesignSize);
    auto* panel = add(Panel::create(), {100, 100});
    panel->setContentSize({400, 100});
    panel->setBackgroundGradient({{kRed, 0}, {kBlue.withAlpha(128), 0.5F}, {kBlue, 1}});
    draw();
    // Halfway to the middle stop, over white: the colours mix in proportion to how much each covers.
    EXPECT_THAT((std::vector{pixel(50, 150), pixel(100, 150), pixel(300, 199), pixel(499, 100), pixel(550, 150)}),
                ElementsAre(kWhite, isNear(kRed), isNear(Color(127, 127, 255)), isNear(kBlue), kWhite));
    // Here, a quarter along, half of full red and half of half-covering blue give (127, 0, 64)
    // with a cover of three quarters. White fills the last quarter and adds 64 to each channel.
    // Mixing the colours without weighting them by alpha would give another result.
    EXPECT_THAT(pixel(200, 150), isNear(Color(191, 64, 128)));

    panel->setOpacity(0);
    draw();
    EXPECT_EQ(pixel(300, 150), kWhite);
}

TEST_F(RenderTest, WhatTwoDeepShadesHideIsNotDrawn) {
    constexpr Color kNight{0, 0, 100};
    // Short of the top, so that it hides nothing by itself.
    box(kWhite, {}, {1136, 600});
    // An alpha of 184 lets 28 percent through, so two such shades let through less than 8 percent,
    // and what lies under both may be dropped.
    box(kNight.withAlpha(184), {}, kDefaultDesignSize);
    Node* window = box(kRed, {100, 100});
    Node* shade = box(kNight.withAlpha(184), {}, kDefaultDesignSize);
    draw();
    // Of the four boxes only the white one is left out. The red window has a single shade over it
    // and must remain.
    EXPECT_EQ(drawCalls(), 3);
    // Were the white still drawn, about 20 of its 255 would show in red and green.
    EXPECT_THAT(pixel(10, 10), isNear(Color(0, 0, 100)));
    EXPECT_THAT(pixel(150, 150), isNear(Color(71, 0, 72)));

    // A lighter shade over a window lets enough of the scene through to be seen.
    shade->setOpacity(128);
    draw();
    EXPECT_EQ(drawCalls(), 4);
    // White under the first shade is (71, 71, 143); the half-opaque second one halves that and
    // adds half of its own blue.
    EXPECT_THAT(pixel(10, 10), isNear(Color(36, 36, 122)));

    // Only a shade over the whole target hides anything.
    shade->setOpacity(kOpaque);
    // The shade is fully opaque now but 500 wide, so at x = 600 the white still shows through the
    // first shade. The window is raised above both shades and shows pure red.
    shade->setContentSize({500, 640});
    window->setGlobalZOrder(1);
    draw();
    EXPECT_EQ(drawCalls(), 4);
    EXPECT_THAT(pixel(150, 150), isNear(kRed));
    EXPECT_THAT(pixel(600, 10), isNear(Color(71, 71, 143)));
}

TEST_F(RenderTest, WhatAnOpaquePanelCoversIsNotDrawnAndWhatShowsBesideItIsCutToFit) {
    picture(Image(1136, 640, kBlue), {});
    // Lies wholly inside the panel's opaque part, which spans roughly 204 to 896 by 154 to 546.
    Node* covered = box(kRed, {400, 300}, {50, 50});
    box(kGreen, {100, 100}, {200, 200});
    // Opaque but for a frame four pixels wide, which its corners and edges show.
    Image framed(80, 80, kWhite);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            framed.at(x, y).a = std::min({x, y, 79 - x, 79 - y}) < 4 ? 0 : kOpaque;
        }
    }
    auto* panel = picture<NineSliceSprite>(std::move(framed), {200, 150});
    // The borders of 16 pixels are not stretched, so the clear frame stays four pixels wide at the
    // new size. That is why (202, 152) shows green and (250, 158) white.
    panel->setCapInsets({16, 16, 48, 48});
    panel->setContentSize({700, 400});
    // From the frame after its upload on, the panel is known to be opaque.
    draw();
    draw();
    const int quads = director().getRenderer().getStatistics().quads;
    EXPECT_THAT((std::vector{pixel(410, 310), pixel(250, 200), pixel(250, 158), pixel(150, 150), pixel(202, 152),
                             pixel(250, 120), pixel(1000, 600), pixel(100, 560)}),
                ElementsAre(kWhite, kWhite, kWhite, kGreen, kGreen, kGreen, kBlue, kBlue));

    covered->removeFromParent();
    draw();
    // An unchanged count proves that the covered box had cost nothing while it was there.
    EXPECT_EQ(director().getRenderer().getStatistics().quads, quads);
}

TEST_F(RenderTest, TwoPanelsSideBySideHideWhatNeitherCoversAlone) {
    // The two panels overlap from x = 540 to 560 and together span 380 to 720. The blue picture
    // spans 400 to 700, too wide for either one alone.
    box(kWhite, {380, 130}, {180, 340});
    box(kGreen, {540, 130}, {180, 340});
    draw();
    const int panelQuads = director().getRenderer().getStatistics().quads;
    // The order of -1 puts the picture under both panels although it is added last.
    picture(Image(300, 300, kBlue), {400, 150})->setLocalZOrder(-1);
    draw();
    EXPECT_EQ(director().getRenderer().getStatistics().quads, panelQuads);
    EXPECT_THAT((std::vector{pixel(450, 300), pixel(650, 300)}), ElementsAre(kWhite, kGreen));
}

TEST_F(RenderTest, HowAQuadIsDrawnDecidesWhetherItHidesWhatLiesUnderItOrIsHiddenOrCut) {
    support::openOffscreenWindow();
    // The top left quarter, 32 pixels square, is opaque and the rest translucent.
    Image quarter(64, 64, {255, 255, 255, 128});
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            quarter.at(x, y) = kWhite;
        }
    }
    const auto quarterTexture = Texture::create(std::move(quarter));
    // Opaque within a clear rim two pixels wide, as a picture in an atlas.
    Image rimmed(64, 64, kTransparent);
    for (int y = 2; y < 62; ++y) {
        for (int x = 2; x < 62; ++x) {
            rimmed.at(x, y) = kWhite;
        }
    }
    const auto rimmedTexture = Texture::create(std::move(rimmed));
    const auto opaqueTexture = Texture::create(Image(30, 30, kWhite));
    // Opaque but for its six rightmost columns, as a curtain with a ragged edge.
    Image ragged(64, 64, kWhite);
    for (int y = 0; y < 64; ++y) {
        for (int x = 58; x < 64; ++x) {
            ragged.at(x, y) = kTransparent;
        }
    }
    const auto raggedTexture = Texture::create(std::move(ragged));
    const Vec2 middle{250, 250};
    // A quad 300 points square around the middle, of an opaque picture unless the row says otherwise.
    const auto square = [&](Node* parent, const Ref<Texture>& texture, Rect pixels = {0, 0, 30, 30}) {
        auto sprite = Sprite::create();
        sprite->setTexture(texture, pixels);
        sprite->setAnchorPoint({0.5F, 0.5F});
        // Scales each cut-out to 300 points, so that every row's quad spans 100 to 400 both ways
        // and the same boxes can test them all.
        sprite->setScale(300 / pixels.size.width);
        // Positions are relative to the parent, so the parent's own is subtracted to keep the quad
        // around the same middle.
        sprite->setPosition(parent == scene.get() ? middle : middle - parent->getPosition());
        parent->addChild(sprite);
        return sprite.get();
    };
    const auto opaque = [&] { return square(scene.get(), opaqueTexture); };
    // One way of drawing a quad, with what it should do in each of the three roles tested below.
    struct Row {
        const char* quad;
        std::function<void()> add;
        /// Leaves out a small quad wholly under it.
        bool hides;
        /// Is left out under an opaque panel that holds it.
        bool isHidden;
        /// Is cut into pieces around a smaller opaque panel over its middle.
        bool isCut;
    };
    const std::vector<Row> rows{
        {"of one colour",
         [&] {
             box(kWhite, middle - Vec2(150, 150), {300, 300});
         },
         true, true, true},
        {"opaque", [&] { opaque(); }, true, true, true},
        {"added", [&] { opaque()->setBlendFunc(kAdditiveBlend); }, false, true, true},
        {"translucent, unblended",
         [&] {
             // Without blending the translucent pixels replace what is below them, so nothing
             // under the quad can show.
             Sprite* sprite = square(scene.get(), quarterTexture, {0, 0, 64, 64});
             sprite->setBlendFunc(kNoBlend);
         },
         true, true, true},
        {"of vertices less than opaque", [&] { opaque()->setOpacity(200); }, false, true, true},
        {"of a picture translucent in places",
         [&] {
             // The small box lies across the middle, where three of the four quarters are
             // translucent.
             square(scene.get(), quarterTexture, {0, 0, 64, 64});
         },
         false, true, true},
        {"of the opaque part of such a picture",
         [&] {
             // The cut-out of 30 pixels stays inside the opaque 32, so only the pixels actually
             // shown may count, not those of the whole texture.
             square(scene.get(), quarterTexture, {0, 0, 30, 30});
         },
         true, true, true},
        {"of a picture clear only along one edge",
         [&] {
             // The clear columns from 58 on land at x = 372 to 400, well away from the small box
             // around 250.
             square(scene.get(), raggedTexture, {0, 0, 64, 64});
         },
         true, true, true},
        {"of such a picture, flipped",
         [&] {
             // Flipping moves the clear strip to the left edge, so the known opaque area has to be
             // mirrored with the picture.
             square(scene.get(), raggedTexture, {0, 0, 64, 64})->setFlippedX(true);
         },
         true, true, true},
        {"of the opaque part of a picture in an atlas",
         [&] {
             square(scene.get(), rimmedTexture, {2, 2, 60, 60});
         },
         true, true, true},
        {"tinted",
         [&] {
             opaque()->setColor({200, 100, 50});
         },
         true, true, true},
        // Its program may move the corners anywhere.
        {"of a program of its own", [&] { opaque()->setProgram(ProgramCache::getInstance().find(kSpriteProgram)); },
         false, false, false},
        {"turned", [&] { opaque()->setRotation(20); }, false, true, false},
        {"clipped short of what lies under its middle",
         [&] {
             // The clip ends at y = 220 and the small box begins at 230, so the quad no longer
             // covers it, though its unclipped outline does.
             Node* clip = box(kTransparent, {100, 100}, {300, 120});
             clip->setClippingEnabled(true);
             square(clip, opaqueTexture);
         },
         false, true, true},
        {"of a render texture, whose pixels are not known here",
         [&] {
             Node* content = box(kRed, {}, kDefaultDesignSize);
             // The content is hidden so that only the render texture adds a quad; capturing draws
             // it all the same.
             content->setVisible(false);
             RenderTexture* target = add(RenderTexture::create(300, 300), middle);
             target->setAnchorPoint({0.5F, 0.5F});
             target->capture(*content, kRed);
         },
         false, true, true},
    };

    // Starts from an empty scene each time, so a count holds only what the given function adds.
    const auto quadsOf = [&](const std::function<void()>& build) {
        scene->removeAllChildren();
        build();
        draw();
        return director().getRenderer().getStatistics().quads;
    };
    for (const Row& row : rows) {
        // This must run first: it uploads the row's texture, so that its opaque pixels are known
        // in the three comparisons after it. The result is a baseline and need not be 1.
        const int alone = quadsOf(row.add);
        // The small box goes in first and so lies below. If it is hidden, the count equals that of
        // the quad alone.
        const bool hides = quadsOf([&] {
                               box(kRed, middle - Vec2(20, 20), {40, 40});
                               row.add();
                           }) == alone;
        // The box spans 20 to 480 and holds the whole quad, so only the box's own quad should be
        // left.
        const bool isHidden = quadsOf([&] {
                                  row.add();
                                  box(kGreen, {20, 20}, {460, 460});
                              }) == 1;
        // An uncut quad and the box make alone + 1. Any more means that the quad was split around
        // the box.
        const bool isCut = quadsOf([&] {
                               row.add();
                               box(kGreen, middle - Vec2(75, 75), {150, 150});
                           }) > alone + 1;
        EXPECT_EQ((std::tuple{hides, isHidden, isCut}), (std::tuple{row.hides, row.isHidden, row.isCut}))
            << "a quad " << row.quad << ": hides, is hidden, is cut";
    }

    // The clear edge runs from x = 372 to 400. So 360 is on the opaque part, 390 shows red through
    // the edge, and 420 is beyond the picture.
    quadsOf([&] {
        box(kRed, {350, 200}, {100, 100});
        square(scene.get(), raggedTexture, {0, 0, 64, 64});
    });
    EXPECT_THAT((std::vector{pixel(360, 250), pixel(390, 250), pixel(420, 250)}), ElementsAre(kWhite, kRed, kRed))
        << "what lies under the clear edge still shows";

    // Two identical quads lie far outside the view and differ only in their program.
    const int offScreen = quadsOf([&] {
        opaque()->setPosition({-1000, -1000});
        Sprite* moved = opaque();
        moved->setPosition({-1000, -1000});
        moved->setProgram(ProgramCache::getInstance().find(kSpriteProgram));
    });
    EXPECT_EQ(offScreen, 1)
        << "only the quad of a program of its own, which may move it into sight, is kept off screen";
}

// A yes must be exact to the pixel, because an area wrongly called covered would make the renderer
// drop something visible. Areas are given in the picture's pixels from its top left.
TEST(PixelCells, KnowEachPixelSoThatAnAtlasPictureBesideAClearRimCounts) {
    // 20 x 12: clear in its first column and in one pixel inside, opaque elsewhere.
    Image image(20, 12, kWhite);
    for (int y = 0; y < 12; ++y) {
        image.at(0, y) = kTransparent;
    }
    // An alpha of 254 is one short of opaque and must already count against the pixel.
    image.at(13, 5) = {255, 255, 255, 254};
    const PixelCells cells = PixelCells::opaqueOf(image);
    const PixelCells clear = PixelCells::clearOf(image);
    // Any touched pixel counts in full: the area from 12.9 to 13.1 and 5.9 to 6.1 just reaches the
    // pixel at (13, 5). Areas beyond the picture or without any size are not covered.
    const std::vector<std::pair<Rect, bool>> areas{
        {{1, 0, 12, 12}, true},    // beside the clear column, within the cells that hold it
        {{0, 0, 4, 4}, false},     // over it
        {{0.5F, 3, 2, 2}, false},  // over part of one of its pixels
        {{14, 0, 6, 12}, true},    // beside the clear pixel, in its cell
        {{12.9F, 5.9F, 0.2F, 0.2F}, false},
        {{1, 0, 19, 5}, true},   // above it, to the picture's right edge
        {{1, 0, 20, 5}, false},  // one pixel beyond that edge
        {{1, 1, 0, 5}, false},   // of no area
    };
    // The same rule holds for clear pixels: column 0 is clear all the way down, but half a pixel
    // more reaches the opaque column 1.
    EXPECT_TRUE(clear.cover({0, 2, 1, 8})) << "the clear column";
    EXPECT_FALSE(clear.cover({0, 2, 1.5F, 8})) << "the clear column and part of the next";
    for (const auto& [area, covered] : areas) {
        EXPECT_EQ(cells.cover(area), covered)
            << area.minX() << ", " << area.minY() << " by " << area.size.width << " x " << area.size.height;
    }
}

TEST_F(RenderTest, PicturesAreUprightAndCanBeFlippedTurnedAndCropped) {
    picture(quarters(), {0, 0});
    picture(quarters(), {100, 0})->setFlippedX(true);
    picture(quarters(), {200, 0})->setFlippedY(true);
    // Turned clockwise about its lower left corner, the picture hangs below y = 20, which is why
    // it is placed there. Its red upper left quarter ends up at the upper right.
    picture(quarters(), {300, 20})->setRotation(90);
    // Only the right half is shown, and it keeps its place: the left ten points stay empty and
    // green begins at x = 410.
    picture(quarters(), {400, 0})->setVisibleShare({0.5f, 0, 0.5f, 1});
    draw();
    EXPECT_THAT(
        (std::vector{pixel(5, 15), pixel(105, 15), pixel(205, 15), pixel(315, 15), pixel(405, 15), pixel(412, 15)}),
        ElementsAre(kRed, kGreen, kBlue, kRed, kBlack, kGreen));
}

TEST_F(RenderTest, OnlyAPictureThatFallsPixelForPixelOnTheScreenIsSampledUnfiltered) {
    // Red above green, both four pixels wide.
    Image stripes(4, 2, kRed);
    for (int x = 0; x < 4; ++x) {
        stripes.at(x, 1) = kGreen;
    }
    // Placed on whole pixels at its own size, so each row of the picture fills exactly one row of
    // the screen.
    picture(stripes, {10, 10});
    picture(stripes, {20, 10})->setFlippedY(true);
    picture(stripes, {30, 10.5F});
    picture(stripes, {40, 10})->setScale(1, 2);
    draw();
    EXPECT_THAT((std::vector{pixel(11, 11), pixel(11, 10), pixel(21, 11), pixel(21, 10)}),
                ElementsAre(kRed, kGreen, kGreen, kRed))
        << "pixel for pixel, also flipped";
    // The picture has only pure red and pure green, so a pixel with both can come only from
    // filtering. In the stretched case a quarter of one colour, about 64, is mixed in, which is
    // above the limit of 40.
    const auto isMixed = [](Color color) { return color.r > 40 && color.g > 40; };
    EXPECT_TRUE(isMixed(pixel(31, 11))) << "half a pixel off, the rows are filtered together";
    EXPECT_TRUE(isMixed(pixel(41, 11))) << "stretched, the rows are filtered together";
}

TEST_F(RenderTest, ALargePictureClearInPlacesIsDrawnWithoutItsClearPiecesAndLooksTheSame) {
    // A square ring: a border four pixels wide, clear within, as the ring around a flower.
    Image ring(64, 64, kTransparent);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (std::min({x, y, 63 - x, 63 - y}) < 4) {
                ring.at(x, y) = {255, 200, 40, 180};
            }
        }
    }
    box(kBlue, {}, kDefaultDesignSize);
    Sprite* drawn = picture(ring, {100, 20});
    // 64 pixels become 576 points, so the clear middle is large and the ring still fits the height
    // of 640.
    drawn->setScale(9);
    drawn->setBlendFunc(kAdditiveBlend);
    // Which pixels are clear is known once the picture is uploaded.
    draw();
    // This second frame is the one cut into pieces; the first only uploads the picture.
    const Image pieces = draw();
    const int piecesQuads = director().getRenderer().getStatistics().quads;
    // A program of its own keeps the quad whole.
    drawn->setProgram(ProgramCache::getInstance().find(kSpriteProgram));
    const Image whole = draw();
    EXPECT_GT(piecesQuads, director().getRenderer().getStatistics().quads + 1) << "its clear middle is left out";
    int mostDifference = 0;
    for (int y = 0; y < whole.getHeight(); ++y) {
        for (int x = 0; x < whole.getWidth(); ++x) {
            const Color one = pieces.at(x, y);
            const Color other = whole.at(x, y);
            mostDifference = std::max(
                {mostDifference, std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
        }
    }
    // A difference of 1 is allowed for rounding. A seam or an overlap between pieces would show
    // far more, as the ring is added to what lies below.
    EXPECT_LE(mostDifference, 1) << "the pieces show what the whole quad showed";
}

TEST_F(RenderTest, ScaledEdgesHaveNoDarkFringe) {
    box(kWhite, {});
    // One white pixel with clear ones around it, drawn over white. At x = 30 filtering mixes the
    // two kinds, and the colour of the clear pixels must not darken the result.
    Image dot(3, 3);
    dot.at(1, 1) = kWhite;
    picture(dot, {})->setScale(30);
    draw();
    EXPECT_THAT(pixel(30, 45), isNear(kWhite));
}

TEST_F(RenderTest, NestedClipsCutDrawingAndTouchesOnAStretchedFrame) {
    // The design area of 1136 x 640 is squeezed to half its width and stretched to one and a half
    // times its height, so clip rectangles need separate factors for each direction.
    support::openOffscreenWindow({568, 960});
    Node* outer = box(kBlue, {100, 100}, {200, 200});
    Node* inner = box(kGreen, {100, 100}, {200, 200});
    // The content is far larger than both clips. The inner node spans 200 to 400, but the outer
    // one ends at 300, so only 200 to 300 may show, and content starts at x = 250.
    Node* content = box(kRed, {50, -500}, {1000, 1000});
    outer->addChild(inner);
    inner->addChild(content);
    outer->setClippingEnabled(true);
    inner->setClippingEnabled(true);
    // Drawn after the clipped nodes and outside them, so a clip left switched on would cut it
    // away.
    box(kWhite, {1000, 500});
    EXPECT_EQ(draw().getHeight(), 960);
    EXPECT_THAT((std::vector{pixel(275, 150), pixel(225, 250), pixel(275, 250), pixel(305, 250), pixel(275, 305),
                             pixel(1050, 550)}),
                ElementsAre(kBlue, kGreen, kRed, kBlack, kBlack, kWhite));
    // Touches must follow the same clips as drawing: the second point is inside the content but
    // outside the outer node.
    EXPECT_TRUE(content->containsWorldPoint({275, 250}));
    EXPECT_FALSE(content->containsWorldPoint({305, 250}));
}

TEST_F(RenderTest, AResizedWindowKeepsThePictureShapeBetweenBlackBars) {
    support::openOffscreenWindow({568, 320});
    box(kWhite, {}, kDefaultDesignSize);
    box(kRed, {}, {100, 100});
    Node* clipped = box(kBlue, {568, 320}, {200, 200});
    clipped->addChild(ColorLayer::create(kGreen, {400, 400}));
    clipped->setClippingEnabled(true);
    // Read from the top left of the window; a design point is half a pixel.
    const auto at = [&](int x, int y) { return draw().at(x, y); };

    // The picture keeps 568 x 320 and sits in the middle, so bars of (1136 - 568) / 2 = 284 appear
    // at the left and right. The red box thus begins at x = 284.
    director().getWindow()->setFrameSize({1136, 320});
    EXPECT_EQ(director().getFrameSize(), Size(568, 320));
    EXPECT_THAT((std::vector{at(100, 160), at(1100, 160), at(290, 315), at(340, 315), at(600, 140), at(740, 140)}),
                ElementsAre(kBlack, kBlack, kRed, kWhite, kGreen, kWhite));

    // Now the bars lie above and below, 160 high each. The clipped box moves down with the
    // picture, so its clip rectangle has to take the bar into account.
    director().getWindow()->setFrameSize({568, 640});
    EXPECT_THAT((std::vector{at(284, 100), at(284, 600), at(10, 475), at(300, 300), at(400, 300)}),
                ElementsAre(kBlack, kBlack, kRed, kGreen, kWhite));
}

TEST_F(RenderTest, ANineSliceKeepsItsBorders) {
    auto* panel = picture<NineSliceSprite>(quarters(), {});
    // The middle is 4 x 4 and starts at 12, which leaves borders of 12 at the left and top and 4
    // at the right and bottom. The border thus holds the change from red to green at 10, and it
    // must stay at 10 when the panel grows.
    panel->setCapInsets({12, 12, 4, 4});
    panel->setContentSize({200, 100});
    draw();
    EXPECT_THAT((std::vector{pixel(8, 92), pixel(11, 92), pixel(8, 88), pixel(100, 50), pixel(199, 0), pixel(201, 0)}),
                ElementsAre(kRed, kGreen, kBlue, kWhite, kWhite, kBlack));
}

TEST_F(RenderTest, SpritesOfOneAtlasShareACallAndUnseenOnesCostNone) {
    writeAtlas();
    ASSERT_TRUE(frames.addAtlas("art/sheet.plist"));
    constexpr int kBeyondOneCall = 17000;
    // Green and blue alternate but come from one texture, so the change of frame must not split a
    // call. The number of sprites alone makes a second call necessary.
    for (int index = 0; index < kBeyondOneCall; ++index) {
        add(Sprite::createWithFrame(index % 2 ? "green" : "blue"), {index % 1000, 50})->setScale(0.2f);
    }
    add(Sprite::createWithFrame("blue"), {500, 300});
    // One box is left of the screen and the next is fully transparent; neither may add a call to
    // the two.
    box(kRed, {-200, 0});
    box(kRed.withAlpha(0), {});
    draw();
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_EQ(pixel(500, 300), kBlue);
}

TEST_F(RenderTest, AlternatingPicturesShareCallsOnlyWhereThatChangesNothing) {
    writeAtlas();
    ASSERT_TRUE(frames.addAtlas("art/sheet.plist"));
    // Boxes and sprites are added in turn, but the cells are 200 apart and do not touch. All boxes
    // may therefore be drawn first and all sprites after them, in two calls.
    for (int cell = 0; cell < 4; ++cell) {
        box(kRed, {cell * 200, 0});
        add(Sprite::createWithFrame("blue"), {cell * 200 + 50, 50});
    }
    draw();
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_EQ(pixel(650, 50), kBlue);

    // This box must cover the first cell's sprite, so it cannot join the earlier boxes and needs a
    // third call.
    box(kGreen, {0, 0});
    draw();
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_EQ(pixel(50, 50), kGreen);
    EXPECT_EQ(pixel(250, 50), kBlue);
}

TEST_F(RenderTest, CachesDropWhatIsUnusedAndAnAtlasRestoresIt) {
    writeAtlas();
    resources.write("animations.plist", R"(<plist><dict><key>animations</key><dict><key>blink</key><dict>
        <key>delay</key><real>0.25</real><key>frames</key><array><string>green</string></array></dict></dict></dict></plist>)");
    frames.addAtlas("art/sheet.plist");
    AnimationCache::getInstance().addAnimations("animations.plist");
    EXPECT_EQ(AnimationCache::getInstance().get("blink")->secondsPerFrame, 0.25f);
    // The animation still holds "green", and that frame holds the texture. Only "blue" is unused
    // and dropped.
    frames.removeUnused();
    TextureCache::getInstance().removeUnused();
    EXPECT_EQ(frames.find("blue"), nullptr);

    // Loading the atlas again brings "blue" back, and it must share the texture that "green" kept
    // alive.
    frames.addAtlas("art/sheet.plist");
    EXPECT_EQ(frames.get("blue")->getTexture(), frames.get("green")->getTexture());
    // The order matters: the animation lets go of its frame, then the frame of its texture, and
    // only then can the texture go. In reverse order the texture would still be in use when its
    // cache is asked.
    AnimationCache::getInstance().removeUnused();
    frames.removeUnused();
    TextureCache::getInstance().removeUnused();
    EXPECT_EQ(TextureCache::getInstance().size(), 0U);
}

TEST_F(RenderTest, EveryNameOfAPictureFileGivesItsOneTexture) {
    // A second texture of one file would be decoded again, and drawn before its picture is ready.
    ASSERT_TRUE(quarters().savePng(resources.write("UI/art/sheet.png", "")));
    resources.write("UI/art/sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>blue</key><dict><key>frame</key><string>{{0,10},{10,10}}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)");
    const std::string linked = resources.path() + "linked.png";
    ASSERT_EQ(symlink((resources.path() + "UI/art/sheet.png").c_str(), linked.c_str()), 0);
    TextureCache& textures = TextureCache::getInstance();
    // The short name finds the file below "UI/", so it and the full path mean one file.
    const Ref<Texture> texture = textures.load("art/sheet.png");
    ASSERT_NE(texture, nullptr);
    // Covers a search path, doubled slashes, "." and ".." steps, an absolute path and a symbolic
    // link.
    const std::vector<std::string> names = {"art/sheet.png",
                                            "UI/art/sheet.png",
                                            "./UI/art/sheet.png",
                                            "UI//art/./sheet.png",
                                            resources.path() + "UI/art/sheet.png",
                                            resources.path() + "UI/art/../art//sheet.png",
                                            linked};
    for (const std::string& name : names) {
        EXPECT_EQ(textures.load(name), texture) << name;
    }
    ASSERT_TRUE(frames.addAtlas("UI/art/sheet.plist"));
    EXPECT_EQ(frames.get("blue")->getTexture(), texture.get());
    EXPECT_EQ(textures.size(), 1U);

    // A name asked for before is not looked up again: with the file gone, each still gives its texture.
    ASSERT_TRUE(FileUtils::removeFile(resources.path() + "UI/art/sheet.png"));
    for (const std::string& name : names) {
        EXPECT_EQ(textures.load(name), texture) << name;
    }
}

TEST_F(RenderTest, WhatAChildDrawnAloneHidesIsNotCaptured) {
    // Counts the calls made before drawing, the point at which a scene would refresh its captures.
    struct CapturingScene : Scene {
        void beforeDraw() override { ++captures; }
        int captures = 0;
    };
    const auto capturing = makeRef<CapturingScene>();
    const Ref<Node> cover = ColorLayer::create(kBlue, {100, 100});
    capturing->addChild(cover);
    // The red layer lies behind the cover and is wider, so the pixel at x = 150 tells whether it
    // was drawn.
    capturing->addChild(ColorLayer::create(kRed, {200, 100}), -1);
    director().replaceScene(capturing);
    // The new scene takes over only at the end of a step.
    advance(support::kFrameSeconds);
    capturing->drawAlone(cover);
    draw();
    EXPECT_EQ(capturing->captures, 0);
    EXPECT_EQ(pixel(150, 50), kBlack);

    // Null ends the drawing of one child alone and brings the whole scene back, its call before
    // drawing included.
    capturing->drawAlone(nullptr);
    draw();
    EXPECT_EQ(capturing->captures, 1);
    EXPECT_EQ(pixel(150, 50), kRed);
}

TEST_F(RenderTest, ADroppedPictureLetsGoOfItsFileAtOnce) {
    // The size of a large picture file, which the heap always maps apart.
    constexpr std::size_t kFileBytes = 64 << 20;
    // Bytes in blocks that the heap has mapped separately, as glibc counts them. Such a block goes
    // back to the system when freed, so the number falls at once.
    const auto mappedBytes = [] { return mallinfo2().hblkhd; };
    const std::size_t before = mappedBytes();
    std::optional<std::string> probe(std::in_place, kFileBytes, 'x');
    // Tries the measurement with a plain string first, because another allocator may not report
    // mapped blocks. The test is then skipped, not failed.
    if (mappedBytes() < before + kFileBytes) {
        GTEST_SKIP() << "this heap does not tell what it maps";
    }
    probe.reset();

    std::promise<void> letGo;
    base::WorkerPool pool(1);
    // Keeps the only worker busy, so the decoding job stays in the queue for as long as the test
    // measures. The wait has a limit, so a failed assertion cannot block the pool for good.
    pool.post([held = letGo.get_future().share()] { held.wait_for(std::chrono::seconds(10)); });
    auto picture = std::make_unique<PendingPicture>(pool, std::string(kFileBytes, 'x'), Size(8, 8));
    ASSERT_GE(mappedBytes(), before + kFileBytes);
    picture = nullptr;
    // Freed at once, whatever waits in the queue.
    for (int tries = 0; tries < 1000 && mappedBytes() >= before + kFileBytes; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_LT(mappedBytes(), before + kFileBytes) << "the queued job still holds the file";
    letGo.set_value();
}

TEST_F(RenderTest, AFrameLeavesOutAPictureThatIsNotReadyAndDrawsItOnceWhole) {
    support::openOffscreenWindow();
    ASSERT_TRUE(Image(2048, 2048, kGreen).savePng(resources.write("big.png", "")));
    // With the shared workers busy elsewhere, the picture is not decoded before the frames that show it.
    std::promise<void> letGo;
    const std::shared_future<void> held = letGo.get_future().share();
    // Every shared worker must be busy, or the picture could be decoded early. Two jobs do this
    // only while the shared pool has no more than two workers.
    for (int worker = 0; worker < 2; ++worker) {
        base::WorkerPool::shared().post([held] { held.wait_for(std::chrono::seconds(10)); });
    }
    Sprite* sprite = add(Sprite::create("big.png"), {568, 320});
    // Laid out at once, from the file's header.
    EXPECT_EQ(sprite->getContentSize(), Size(2048, 2048));
    // 2048 * 0.3 is about 614 points, so the picture spans y 13 to 627 and both rows read below
    // lie just inside it.
    sprite->setScale(0.3F);
    const Ref<Texture> texture = TextureCache::getInstance().load("big.png");
    const Size frame = director().getWindow()->getFrameSize();
    // The top and the bottom rows of the picture, which a frame shows both or neither of.
    const auto drawnRows = [&] {
        director().draw();
        const Image shown = Image::readFrameBuffer(static_cast<int>(frame.width), static_cast<int>(frame.height));
        const auto at = [&](float y) {
            return shown.at(static_cast<int>(568 * frame.width / 1136),
                            shown.getHeight() - 1 - static_cast<int>(y * frame.height / 640));
        };
        return std::pair(at(20), at(620));
    };
    EXPECT_EQ(drawnRows(), std::pair(kBlack, kBlack));
    EXPECT_TRUE(texture->isDecoding()) << "the frame decoded the picture itself";

    letGo.set_value();
    std::pair rows(kBlack, kBlack);
    // Checks every frame on the way, because a picture shown half finished might be visible in
    // just one of them. The loop ends at the first frame with the picture or after 1000 tries.
    for (int tries = 0; tries < 1000 && rows.first == kBlack; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        rows = drawnRows();
        EXPECT_EQ(rows.first, rows.second) << "a picture drawn before it was whole";
    }
    EXPECT_EQ(rows, std::pair(kGreen, kGreen));
    EXPECT_FALSE(texture->isDecoding());
}

TEST_F(RenderTest, StorageThatATextureLetsGoOfServesTheNextOfItsSize) {
    support::openOffscreenWindow();
    // Empties the store of spare textures first, so that the byte counts below start from zero.
    Texture::deleteSpareStorage(0);
    // Removed nodes live until the frame's end.
    const auto removeAll = [&] {
        scene->removeAllChildren();
        // Without this the removed sprites would hold their textures until the end of the frame,
        // and no storage would be spare yet.
        releaseKeptObjects();
    };
    // Clears the scene first, so the storage of the previous picture is already spare when the new
    // one is uploaded. Returns the texture's GL name, which shows whether storage was reused, and
    // the colour in the middle of the screen.
    const auto shows = [&](Image image) {
        removeAll();
        Ref<Texture> texture = Texture::create(std::move(image));
        add(makeRef<Sprite>(), {568, 320})->setTexture(texture);
        director().draw();
        const Size frame = director().getWindow()->getFrameSize();
        const Image shown = Image::readFrameBuffer(static_cast<int>(frame.width), static_cast<int>(frame.height));
        return std::pair(texture->getGLName(), shown.at(shown.getWidth() / 2, shown.getHeight() / 2));
    };
    const auto [redName, red] = shows(Image(64, 32, kRed));
    EXPECT_EQ(red, kRed);
    removeAll();
    // 64 x 32 pixels of four bytes each are 8192 bytes.
    EXPECT_EQ(Texture::spareStorageBytes(), 64U * 32 * 4);

    // A frame that the player sees deletes nothing; the next picture of that size is written into the same storage.
    director().draw();
    const auto [greenName, green] = shows(Image(64, 32, kGreen));
    // The same GL name means the same storage. The colour must be checked too, since reused
    // storage still holds the old red until it is written.
    EXPECT_EQ(greenName, redName);
    EXPECT_EQ(green, kGreen) << "the storage kept the picture before";
    EXPECT_EQ(Texture::spareStorageBytes(), 0U);
    // The byte count is the same but the shape is not, so the spare storage does not fit.
    const auto [otherName, blue] = shows(Image(32, 64, kBlue));
    EXPECT_NE(otherName, greenName) << "a picture of another size took the storage";
    EXPECT_EQ(blue, kBlue);

    // What a frame of the shut cover alone keeps is the newest, up to its bytes.
    removeAll();
    EXPECT_EQ(Texture::spareStorageBytes(), 2U * 64 * 32 * 4);
    // There is room for just one of the two spare textures. The 32 x 64 one was released last and
    // stays, as its name shows in the last check.
    Texture::deleteSpareStorage(64 * 32 * 4);
    EXPECT_EQ(Texture::spareStorageBytes(), 64U * 32 * 4);
    EXPECT_EQ(shows(Image(32, 64, kRed)).first, otherName);
}

TEST_F(RenderTest, AtlasesAndAnimationsReadFractionsWhateverTheHostsLocale) {
    // Switches to a locale with a decimal comma for the length of the test. There the C functions
    // that follow the locale would stop reading "0.5" at the point.
    const support::DecimalComma comma;
    ASSERT_TRUE(comma.isActive());
    ASSERT_TRUE(quarters().savePng(resources.write("art/half.png", "")));
    resources.write("art/half.plist", R"(<plist><dict><key>frames</key><dict>
        <key>half</key><dict><key>frame</key><string>{{0.5,2},{9.5,10.25}}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>half.png</string></dict></dict></plist>)");
    resources.write("steps.plist", R"(<plist><dict><key>animations</key><dict><key>step</key><dict>
        <key>delay</key><real>0.125</real><key>frames</key><array><string>half</string></array></dict></dict></dict></plist>)");
    ASSERT_TRUE(frames.addAtlas("art/half.plist"));
    AnimationCache::getInstance().addAnimations("steps.plist");
    ASSERT_NE(frames.find("half"), nullptr);
    // All the fractions used here are exact in binary, so they can be compared without a
    // tolerance.
    EXPECT_EQ(frames.find("half")->getRect(), Rect(0.5f, 2, 9.5f, 10.25f));
    EXPECT_EQ(AnimationCache::getInstance().get("step")->secondsPerFrame, 0.125f);
}

TEST_F(RenderTest, MissingAndDamagedResourcesAreReportedAndDrawnAsNothing) {
    writeAtlas();
    // The signature and header chunk of a PNG take 33 bytes, so the first 60 still give a valid
    // size while the pixel data breaks off.
    resources.write("cut.png", base::readFile(resources.path() + "art/sheet.png")->substr(0, 60));
    resources.write("text.png", "no picture");
    resources.write("art/escape.plist",
                    "<plist><dict><key>frames</key><dict/><key>metadata</key><dict>"
                    "<key>textureFileName</key><string>../cut.png</string></dict></dict></plist>");
    for (const auto& sprite :
         {Sprite::create("cut.png"), Sprite::create("text.png"), Sprite::createWithFrame("gone")}) {
        add(sprite, {10, 10});
    }
    EXPECT_FALSE(frames.addAtlas("text.png"));
    EXPECT_FALSE(frames.addAtlas("art/escape.plist"));
    draw();
    EXPECT_EQ(pixel(10, 10), kBlack);
    // The report comes in alphabetical order, not in the order of the calls above.
    EXPECT_THAT(base::takeMissingResources(),
                ElementsAre("atlas text.png", "frame gone", "picture ../cut.png", "picture text.png"));
}

TEST_F(RenderTest, AProgramFromFilesIsSharedAndABrokenOneDrawsNothing) {
    resources.write("flat.vsh",
                    "attribute vec4 a_position; uniform mat4 u_mvp; void main() { gl_Position = u_mvp * a_position; }");
    resources.write("flat.fsh", "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }");
    ProgramCache& programs = ProgramCache::getInstance();
    // This program ignores the picture and paints plain green, so green at a red quarter proves
    // that it was used.
    picture(quarters(), {0, 0})->setProgram(programs.load("flat.vsh", "flat.fsh"));
    // A program that does not compile must leave its sprite out without disturbing the sprites on
    // either side.
    picture(quarters(), {100, 0})->setProgram(makeRef<Program>("nonsense", ""));
    picture(quarters(), {200, 0})->setProgram(programs.find(kSpriteProgram));
    draw();
    EXPECT_THAT((std::vector{pixel(5, 15), pixel(105, 15), pixel(205, 15)}), ElementsAre(kGreen, kBlack, kRed));
    // Asking again for the same pair of files must return the same program, not compile another.
    EXPECT_EQ(programs.load("flat.vsh", "flat.fsh"), programs.load("flat.vsh", "flat.fsh"));
}

TEST_F(RenderTest, ARenderTextureCapturesAHiddenLayerAtItsOwnResolution) {
    support::openOffscreenWindow();
    // Fills the upper left quarter of the screen. Being hidden, it shows later only through the
    // capture.
    Node* layer = box(kRed, {0, 320}, {568, 320});
    layer->setVisible(false);
    // The texture is a quarter of the design size in each direction; the scale of 4 brings it back
    // to the full screen.
    RenderTexture* capture = add(RenderTexture::create(284, 160), {568, 320});
    capture->setScale(4);
    // The returned area is in design points, not in the texture's pixels. The layer must be drawn
    // although it is hidden, and stay hidden afterwards.
    EXPECT_EQ(capture->capture(*layer, kTransparent), Rect(0, 320, 568, 320)) << "what it drew on";
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(capture->readPixels().at(10, 10), kRed);
    EXPECT_EQ(capture->readPixels().at(10, 150), kTransparent);

    box(kBlue, {}, kDefaultDesignSize)->setLocalZOrder(-1);
    draw();
    EXPECT_THAT((std::vector{pixel(100, 500), pixel(100, 100), pixel(700, 500)}), ElementsAre(kRed, kBlue, kBlue));

    // A layer of no opacity draws nothing, so the area must come back empty, not as the layer's
    // outline.
    layer->setOpacity(0);
    EXPECT_TRUE(capture->capture(*layer, kTransparent).size.isEmpty()) << "nothing drawn";
}

TEST_F(RenderTest, ARenderTextureShownOnlyWhereItDrewKeepsItsPictureAndDrawsNothingElse) {
    support::openOffscreenWindow();
    box(kBlue, {}, kDefaultDesignSize)->setLocalZOrder(-1);
    // Two soft lights in opposite corners, drawn at half the screen's resolution and added to what lies below.
    Node* lights = add(Node::create());
    lights->setVisible(false);
    Image glow(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Fades in a diamond from the middle: 255 - 12 = 243 at the four centre pixels and
            // zero well before the corners, so no light has a hard edge.
            const int fade = std::max(0, 255 - 12 * (std::abs(2 * x - 39) + std::abs(2 * y - 39)) / 2);
            glow.at(x, y) = {255, 200, 0, static_cast<std::uint8_t>(fade)};
        }
    }
    // The second light is half a point off the grid, so the area kept for it must also hold the
    // filtered pixels at its rim.
    for (const Vec2 corner : {Vec2(10, 20), Vec2(1070.5F, 570)}) {
        auto sprite = makeRef<Sprite>();
        sprite->setTexture(Texture::create(Image(glow)));
        sprite->setAnchorPoint({});
        sprite->setPosition(corner);
        lights->addChild(sprite);
    }
    RenderTexture* layer = add(RenderTexture::create(568, 320));
    layer->setAnchorPoint({});
    layer->setScale(2);
    layer->setBlendFunc(kAdditiveBlend);
    std::vector<Rect> parts;
    // Fills the list with the separate areas drawn on; the two distant lights must not be joined
    // into one.
    layer->capture(*lights, kBlack, {}, &parts);
    ASSERT_EQ(parts.size(), 2U);
    const Image whole = draw();

    layer->showOnly(parts);
    const Image& shown = draw();
    int differing = 0;
    for (int y = 0; y < whole.getHeight(); ++y) {
        // Compares each pixel exactly, as cutting the layer to its parts must not move or resample
        // anything.
        for (int x = 0; x < whole.getWidth(); ++x) {
            differing += shown.at(x, y) == whole.at(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0) << "the same picture";

    // Filled whole, the texture still shows only through the blocks around the two lights.
    Node* fill = box(kRed, {}, kDefaultDesignSize);
    fill->setVisible(false);
    // This capture passes no list, and the parts set earlier stay in force. The texture is now red
    // all over and shows exactly where those parts lie.
    layer->capture(*fill, kBlack);
    draw();
    // Red added to the blue below.
    const Color added{255, 0, 255};
    EXPECT_THAT((std::vector{pixel(30, 40), pixel(1090, 590), pixel(568, 320), pixel(200, 40), pixel(1090, 300)}),
                ElementsAre(added, added, kBlue, kBlue, kBlue));
    // Blocks are 16 pixels of the texture, which is shown at twice its size.
    const int blockSide = 2 * 16;
    // Each light is 40 points wide and may gain at most one block on each side, so 104 x 104
    // points for each of the two.
    EXPECT_LE(countPixels({{}, kDefaultDesignSize}, added), 2 * (40 + 2 * blockSide) * (40 + 2 * blockSide));

    // An empty list hides the node; it does not mean that the whole texture is shown.
    layer->showOnly({});
    EXPECT_FALSE(layer->isVisible()) << "nothing drawn";
}

}  // namespace
}  // namespace engine
