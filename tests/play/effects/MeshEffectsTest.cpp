/*
 * Checks the geometry and the pictures of effects drawn as meshes: a ribbon through footprints, a
 * tail that a finger follows, and a water grid that bends its picture. The first tests build
 * geometry from a few points and compare corners, texture coordinates and alphas with values
 * worked out by hand. The later ones put sprites into the engine fixture's scene, update and draw
 * them, and read pixels back. Steps within a test depend on their order, since meshers, cursors
 * and sprites keep their state between calls.
 */
#include <GLES2/gl2.h>

#include <functional>

#include "base/MissingResources.h"
#include "engine/render/Program.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "play/effects/ribbon/SlideTailSprite.h"
#include "play/effects/ripple/RippleSprite.h"
#include "play/effects/tail/TailSprite.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::Vec2;
using support::isNear;
using support::kFrameSeconds;

// Keeps the mesher beside the mesh because build() fills both: triangles go to the mesh, while the
// two strips stay readable in the mesher.
class Ribbon : public testing::Test {
protected:
    /// A path that runs 200 to the right, fading from 0.4 to 0.8, then turns left by that angle.
    void turn(float degrees, float secondLength = 200) {
        const Vec2 corner(200, 0);
        // The sine of 180 degrees is not quite 0 in floats, so the reversal is given exactly.
        const Vec2 onward = degrees == 180 ? Vec2(-1, 0) : Vec2::fromDegrees(degrees);
        mesher.build(std::vector<CfootPrint>{{{}, 0.4f}, {corner, 0.8f}, {corner + onward * secondLength, 1}},
                     engine::kWhite, mesh);
    }
    const std::vector<Cquad>& left() const { return mesher.getLeftStrip().getQuads(); }
    const std::vector<Cquad>& right() const { return mesher.getRightStrip().getQuads(); }

    RibbonMesher mesher;
    Cmesh mesh;
};

TEST(Lines, DistancesAreSignedAndParallelsNeverMeet) {
    // The sign tells the side: positive to the left of the line's direction, and negative once its
    // two points are swapped.
    EXPECT_FLOAT_EQ(PNDisPointToLine({3, 4}, {}, {10, 0}), 4);
    EXPECT_FLOAT_EQ(PNDisPointToLine({3, 4}, {10, 0}, {}), -4);
    // Each line is a point and a direction. The first is y = 2, which (1, 0) + 2 * (1, 1) reaches
    // at (3, 2).
    EXPECT_THAT(getIntersectPointOfTwoLine({0, 2}, {1, 0}, {1, 0}, {1, 1}), isNear(Vec2(3, 2)));
    EXPECT_EQ(getIntersectPointOfTwoLine({}, {1, 2}, {5, 0}, {2, 4}), Vec2(kUnsetValue, kUnsetValue));
}

TEST_F(Ribbon, EachKindOfTurnGetsItsFans) {
    // Degrees to the left, and the quads of each strip beside its two segments.
    const std::tuple<float, std::size_t, std::size_t> cases[] = {{0, 0, 0},   {20, 0, 1},   {-20, 1, 0},
                                                                 {75, 10, 3}, {-75, 3, 10}, {170, 7, 6}};
    for (const auto& [degrees, leftFan, rightFan] : cases) {
        turn(degrees);
        EXPECT_EQ(left().size(), 2 + leftFan) << degrees;
        EXPECT_EQ(right().size(), 2 + rightFan) << degrees;
    }
    turn(180);
    // In a full reversal both strips close round the corner and meet at its tip, half a width of
    // 20 beyond (200, 0).
    EXPECT_THAT(left()[3].corners[Cquad::EndLeft], isNear(Vec2(220, 0)));
    EXPECT_THAT(right()[3].corners[Cquad::EndRight], isNear(Vec2(220, 0)));
}

TEST_F(Ribbon, AGentleTurnMergesInsideAndFansOutside) {
    turn(20);
    // The merged corner is the midpoint between the ends of the two segments' left edges, (200,
    // 20) and (193.16, 18.79).
    EXPECT_THAT(left()[0].corners[Cquad::EndLeft], isNear(Vec2(196.58f, 19.40f)));
    EXPECT_EQ(left()[0].corners[Cquad::EndLeft], left()[1].corners[Cquad::StartLeft]);

    // The rim is 40 sin 10 = 6.946 long, between half segments of 100; u runs from 0.25 to 0.75 over the three.
    const Cquad& fan = right()[1];
    EXPECT_THAT(fan.corners[Cquad::StartRight], isNear(Vec2(200, -20)));
    // (200, -20) swung by 20 degrees about the corner: 200 + 20 sin 20 and -20 cos 20.
    EXPECT_THAT(fan.corners[Cquad::EndRight], isNear(Vec2(206.84f, -18.79f)));
    // 0.25 + 0.5 * 100 / 206.946 = 0.49161, and the fan's end lies as far beyond the middle.
    EXPECT_THAT(fan.texCoords[Cquad::StartRight], isNear(Vec2(0.49161f, 1), 1e-4f));
    EXPECT_THAT(fan.texCoords[Cquad::EndRight], isNear(Vec2(0.50839f, 1), 1e-4f));
    EXPECT_THAT(fan.cornerAlpha, testing::Pointwise(testing::FloatNear(1e-4f), {0.6f, 0.77402f, 0.6f, 0.8f}));
    EXPECT_EQ(mesh.triangles.size(), 10U);
}

TEST_F(Ribbon, AFoldedQuadKeepsOnlyItsTriangleOnThePath) {
    // The merged corner, 6.4 back along the path, lies behind the start of a segment of 3.
    mesher.build(std::vector<CfootPrint>{{{}, 1}, {{3, 0}, 1}, {Vec2(3, 0) + Vec2::fromDegrees(40) * 300, 1}},
                 engine::kWhite, mesh);
    // The quad's end edge runs from (-3.43, 17.66) to (3, 0) and crosses its start edge, x = 0, at
    // 17.66 * 3 / 6.43 = 8.242. That crossing becomes vertex 4, a corner of the triangle that is
    // kept.
    EXPECT_EQ(mesh.triangles.front(), (CIDTriangle{4, 2, 1}));
    EXPECT_THAT(mesh.positions[4], isNear(Vec2(0, 8.242f)));
}

TEST_F(Ribbon, AShortOneIsFaintAndRepeatedFootprintsAreSkipped) {
    mesher.build(std::vector<CfootPrint>{{{}, 1}, {{50, 0}, 1}, {{50, 0}, 1}, {{100, 0}, 1}}, engine::kRed, mesh);
    // Without the repeated footprint there are two segments, each a quad of four vertices in both
    // strips: 2 * 2 * 4 = 16.
    ASSERT_EQ(mesh.positions.size(), 16U);
    // The footprints have alpha 1, so the 0.4 comes from the path being just 100 long.
    EXPECT_FLOAT_EQ(mesh.colors.back().a, 0.4f);
    EXPECT_EQ(mesh.colors.back().g, 0);
    mesher.build(std::vector<CfootPrint>{{{}, 1}, {{}, 1}}, engine::kRed, mesh);
    // Equal footprints make no segment, and the reused mesh must not keep the triangles of the
    // build before.
    EXPECT_TRUE(mesh.triangles.empty());
}

TEST(TailCursor, MovesOnlyForwardWithinReachAndStride) {
    std::vector<Vec2> points;
    for (int index = 0; index < 200; ++index) {
        points.emplace_back(10 + 2 * index, 0);
    }
    TailPath path(points);
    // The path is 200 away, which is out of reach, and an empty Vec2 says so.
    EXPECT_EQ(path.follow({10, 200}, 1), Vec2());
    EXPECT_EQ(path.follow({15, 30}, 1), Vec2(16, 0));
    EXPECT_EQ(path.follow({0, 0}, 1), Vec2(16, 0));
    // At scale 1 a call advances by at most 49 points of 2 units, so the cursor gets from 16 to
    // 114 and not to the finger.
    EXPECT_EQ(path.follow({200, 0}, 1), Vec2(114, 0));
    EXPECT_EQ(path.follow({400, 0}, 1), Vec2());
    // Scale 1.5 lengthens the stride to 74 points, 114 + 148 = 262, from where the finger is 138
    // away. At scale 1 the furthest point was 212, still 188 short.
    EXPECT_EQ(path.follow({400, 0}, 1.5f), Vec2(262, 0));
    EXPECT_EQ(TailPath().follow({}, 1), Vec2());
}

using MeshEffects = support::EngineTest;

TEST_F(MeshEffects, FootprintsFadePerCallAndLeaveOneAtATime) {
    SlideTailSprite* ribbon = add(SlideTailSprite::create("MusicPlayer/particle/tail_2.png"));
    for (int call = 1; call <= 24; ++call) {
        EXPECT_EQ(ribbon->getFootprints().size(), static_cast<std::size_t>(call - 1));
        ribbon->setPosition(Vec2(15 * call, 300));
        // Nine seconds must count for no more than a frame, because footprints fade by the call.
        ribbon->update(9);
    }
    EXPECT_EQ(ribbon->getFootprints().size(), 23U);
    EXPECT_FLOAT_EQ(ribbon->getFootprints().back().alpha, 0.89f);
    draw();
    EXPECT_GT(pixel(330, 300).r, 128);
    EXPECT_EQ(pixel(330, 325), engine::kBlack);
    EXPECT_EQ(ribbon->getProgram(), SlideTailSprite::create("MusicPlayer/particle/tail_2.png")->getProgram());

    // A layer that the ribbon is drawn into learns where it drew, and shows only that.
    const auto layer = engine::RenderTexture::create(568, 320);
    const engine::Rect drawn = layer->capture(*ribbon, engine::kBlack);
    EXPECT_TRUE(drawn.contains({330, 300}) && drawn.contains({30, 300}));
    // center() is half the size, so adding it twice gives the far corner. With both corners
    // inside, the whole rectangle is.
    EXPECT_TRUE(engine::Rect(0, 250, 400, 100).contains(drawn.origin) &&
                engine::Rect(0, 250, 400, 100).contains(drawn.origin + drawn.size.center() * 2))
        << drawn.minX() << " " << drawn.minY() << " " << drawn.maxX() << " " << drawn.maxY();
}

TEST_F(MeshEffects, ATailStartsAtItsSecondPointAndIsEatenByTheFinger) {
    engine::SpriteFrameCache::getInstance().addFrame(
        "band", engine::makeRef<engine::SpriteFrame>(engine::Texture::create({32, 32, engine::kRed}),
                                                     engine::Rect(4, 8, 20, 16)));
    TailSprite* tail = add(engine::makeRef<TailSprite>());
    tail->generateFlowerCurve("band", {{100, 50}, {200, 50}, {300, 50}, {400, 50}, {400, 50}});
    // Each point has two vertices, so index 4 begins the third pair, half the frame's width of 20
    // above (300, 50).
    EXPECT_EQ(tail->getStrip()[4].position, Vec2(300, 60));
    // u is the frame's left edge, 4 / 32. v is halfway down the frame, (8 + 16 / 2) / 32, as this
    // is the third of five points.
    EXPECT_EQ(tail->getStrip()[4].texCoord, Vec2(0.125f, 0.5f));
    // The last point repeats the one before, which leaves no direction to widen across, and the
    // pair collapses onto the point.
    EXPECT_EQ(tail->getStrip()[9].position, Vec2(400, 50));
    draw();
    EXPECT_EQ(pixel(150, 50), engine::kBlack);
    EXPECT_EQ(pixel(250, 55), engine::kRed);

    tail->moveWithTouch({290, 50});
    tail->setOpacity(128);
    draw();
    // The cursor now stands at (300, 50), so the band before it is gone and the rest stays, dimmed
    // by the opacity.
    EXPECT_EQ(pixel(250, 55), engine::kBlack);
    EXPECT_THAT(pixel(350, 55), isNear(engine::Color(128, 0, 0)));

    tail->generateFlowerCurve("gone", {{1, 1}, {2, 2}, {3, 3}});
    // Without its frame the tail has nothing to draw, yet its path can still be followed.
    EXPECT_TRUE(tail->getStrip().empty());
    EXPECT_EQ(tail->moveWithTouch({3, 3}), Vec2(3, 3));
    EXPECT_THAT(base::takeMissingResources(), testing::ElementsAre("frame gone"));
}

/// Draws every pair of a tail's strip, from its first.
class WholeStrip : public engine::Node {
public:
    // The node owns neither the tail nor the texture, so both must outlive its last draw.
    WholeStrip(const TailSprite& tail, engine::Texture* band) : _tail(tail), _band(band) {}

protected:
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override {
        renderer.addCustom({.texture = _band}, toWorld, [this] {
            const std::vector<TailSprite::Vertex>& strip = _tail.getStrip();
            glEnableVertexAttribArray(engine::kPositionAttribute);
            glEnableVertexAttribArray(engine::kTexCoordAttribute);
            // The attributes point straight into the vector, which works only while no array
            // buffer is bound. The strip must not be empty, as front() needs an element.
            glVertexAttribPointer(engine::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(TailSprite::Vertex),
                                  &strip.front().position);
            glVertexAttribPointer(engine::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(TailSprite::Vertex),
                                  &strip.front().texCoord);
            // No colour array is enabled here, so this constant white holds for every vertex.
            glVertexAttrib4f(engine::kColorAttribute, 1, 1, 1, 1);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(strip.size()));
            engine::disableAttributeArrays();
        });
    }

private:
    const TailSprite& _tail;
    engine::Texture* _band;
};

TEST_F(MeshEffects, ATailIsDrawnThroughFewPairsAndLooksAsItsWholeStrip) {
    // Stripes across the band, sharp from one texel to the next: the worst case for a picture shifted along it.
    engine::Image stripes(40, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 40; ++x) {
            stripes.at(x, y) = y / 4 % 2 == 0 ? engine::Color(255, 220, 0) : engine::Color(0, 60, 255);
        }
    }
    const auto band = engine::Texture::create(stripes);
    engine::SpriteFrameCache::getInstance().addFrame(
        "stripes", engine::makeRef<engine::SpriteFrame>(band, engine::Rect(0, 0, 40, 256)));
    // A hold's bend and a turn's straight band, with points as dense as a hold's. Across the bend, the picture may
    // shift along the band by a sixteenth of a point: up to 16 of 255 on these stripes.
    struct Path {
        const char* name;
        std::function<Vec2(float)> along;
        int mostDifference;
    };
    const Path paths[] = {
        {"bend", [](float t) { return Vec2(568, 200) + Vec2::fromDegrees(180 * t) * 150; }, 16},
        {"straight", [](float t) { return Vec2(100 + 900 * t, 500 - 150 * t); }, 1},
    };
    for (const auto& [name, along, mostAllowed] : paths) {
        std::vector<Vec2> points;
        for (int index = 0; index < 4000; ++index) {
            points.push_back(along(static_cast<float>(index) / 4000));
        }
        TailSprite* tail = add(engine::makeRef<TailSprite>());
        tail->generateFlowerCurve("stripes", points);
        EXPECT_LT(tail->getDrawnPairs().size(), points.size() / 6) << name;
        // Taken as a copy, so that the second draw() can't change the picture it is compared with.
        const engine::Image drawn = draw();
        tail->setVisible(false);
        WholeStrip* whole = add(engine::makeRef<WholeStrip>(*tail, band.get()));
        const engine::Image& wholly = draw();
        int mostDifference = 0;
        for (int y = 0; y < drawn.getHeight(); ++y) {
            for (int x = 0; x < drawn.getWidth(); ++x) {
                const engine::Color one = drawn.at(x, y);
                const engine::Color other = wholly.at(x, y);
                mostDifference = std::max(
                    {mostDifference, std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
            }
        }
        EXPECT_LE(mostDifference, mostAllowed) << name;
        // Two blank pictures would match as well, so the blue stripes have to be seen.
        EXPECT_GT(countPixels({{}, engine::kDefaultDesignSize}, engine::Color(0, 60, 255)), 1000) << name;
        whole->removeFromParent();
        tail->removeFromParent();
    }
}

TEST_F(MeshEffects, ADentSpreadsEverySecondFrameAndDiesAway) {
    const auto texture = engine::Texture::createBlank(100, 100);
    water::RippleSprite* ripple = add(water::RippleSprite::create(texture, {0, 0, 100, 100}, 10, 10), {500, 300});
    ripple->setScale(2, -2);
    ripple->scheduleUpdate();
    const water::RippleSurface& surface = ripple->getSurface();
    const auto shiftAt = [&](int row, int column) {
        return ripple->getMesh().texCoords[surface.indexOf(row, column)] - Vec2(column, row) / 10;
    };

    // Row 3, column 5 of the flipped sprite. Its four neighbours lie at two thirds of the radius: a quarter as deep.
    ripple->doTouch({500, 260}, 160, 15);
    advance(kFrameSeconds);
    // The first frame makes no step, so the heights are still those of the dent.
    EXPECT_FLOAT_EQ(surface.getHeight(3, 5), -160);
    EXPECT_NEAR(surface.getHeight(3, 6), -40, 1e-3);
    advance(kFrameSeconds);
    // The neighbours' sum of -160 times 0.4375 gives -70; the point's own -160 has no part in it.
    EXPECT_NEAR(surface.getHeight(3, 5), 4 * -40 * 0.4375f, 1e-3);
    // The axes are crossed: a height difference between columns shifts v, and one between rows
    // shifts u.
    EXPECT_THAT(shiftAt(3, 6), isNear(Vec2(0, -160 / 1048.0f), 1e-5f));
    EXPECT_THAT(shiftAt(2, 5), isNear(Vec2(160 / 1048.0f, 0), 1e-5f));

    // This lands on the top left vertex, whose neighbours on the border must stay at rest. The
    // next touch is so far out that its row and column would not fit an int.
    ripple->doTouch({400, 200}, 160, 40);
    ripple->doTouch({1e30f, -1e30f}, 160, 40);
    EXPECT_EQ(surface.getHeight(0, 1), 0);
    EXPECT_EQ(surface.getHeight(1, 0), 0);
    advance(6);
    EXPECT_TRUE(surface.isCalm());
    EXPECT_THAT(shiftAt(3, 6), isNear(Vec2(), 1e-4f));
}

TEST_F(MeshEffects, RipplesBendThePictureOnlyNearTheDentAndWithinTheSprite) {
    engine::Image halves(200, 200, engine::kWhite);
    // Image rows run from the top, so red fills the half above y = 100 on screen, and the
    // rectangle from 80 to 98 starts out white.
    std::fill_n(halves.data(), 200 * 100, engine::kRed);
    const auto texture = engine::Texture::create(halves);
    water::RippleSprite* ripple = add(water::RippleSprite::create(texture, {0, 0, 200, 200}, 12, 12), {100, 100});
    const engine::Rect belowMiddle(80, 80, 40, 18);
    draw();
    EXPECT_EQ(countPixels(belowMiddle, engine::kRed), 0);

    ripple->doTouch({100, 100}, 150, 20);
    ripple->update(1);
    draw();
    EXPECT_GT(countPixels(belowMiddle, engine::kRed), 20);
    // Far from the dent the two halves still meet at y = 100, and nothing is drawn past the right
    // edge at 200.
    EXPECT_THAT((std::vector{pixel(10, 105), pixel(10, 95), pixel(201, 95)}),
                testing::ElementsAre(engine::kRed, engine::kWhite, engine::kBlack));

    ripple->setColor(engine::kRed);
    ripple->update(1);
    draw();
    EXPECT_EQ(pixel(10, 95), engine::kRed);
}

}  // namespace
