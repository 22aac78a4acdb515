/*
 * Checks that a rippling picture may be split into moving cells, drawn as triangles, and still
 * cells, gathered into blocks. The same ponds, from water at rest to waves that have run for 40
 * steps, go through two tests. The first works on the surface and the sorted cells alone and
 * counts how often each cell is covered. The second draws the sprite and then its whole mesh in
 * the same place, and compares the two pictures pixel by pixel.
 */
#include <GLES2/gl2.h>

#include <cmath>

#include "engine/render/Renderer.h"
#include "play/effects/mesh/CindexVBO.h"
#include "play/effects/ripple/RippleCells.h"
#include "play/effects/ripple/RippleSprite.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::Vec2;
using support::kFrameSeconds;

// A touch on the water, with its point counted from the picture's top left.
struct Dent {
    Vec2 point;
    float depth;
    float radius;
};

/// Water at rest, or dented and then left to run for some steps.
struct Pond {
    const char* name;
    std::vector<Dent> dents;
    int steps;
};

// The test framework finds this through Pond's namespace and prints the name in failures, in place
// of the raw bytes.
void PrintTo(const Pond& pond, std::ostream* stream) {
    *stream << pond.name;
}

// In the pictures' pixels, 200 x 120 with cells of 10, and in the sprite's own space, which is the same size.
const Pond kPonds[] = {
    {"still", {}, 0},
    {"dent_in_a_corner", {{{185, 12}, 150, 20}}, 2},
    {"waves_reach_the_edges", {{{100, 60}, 150, 20}, {{30, 90}, 120, 15}}, 40},
};

constexpr engine::Size kPicture{200, 120};
constexpr float kCell = 10;

/// Whether a vertex lies further from rest than the cells' bound.
bool isShifted(Vec2 texCoord, Vec2 rest, Vec2 stillShift) {
    // One axis beyond its bound is enough, while a shift of exactly the bound still counts as
    // rest. The sort has to draw the line at the same place for the test to hold.
    const Vec2 shift = texCoord - rest;
    return std::abs(shift.x) > stillShift.x || std::abs(shift.y) > stillShift.y;
}

class RippleCellsTest : public testing::TestWithParam<Pond> {};

TEST_P(RippleCellsTest, EachCellIsMovingOrInOneStillBlockAndEveryShiftedOneMoves) {
    water::RippleSurface surface(kPicture, {kCell, kCell});
    std::vector<Vec2> rest;
    for (int row = 0; row <= surface.getRows(); ++row) {
        for (int column = 0; column <= surface.getColumns(); ++column) {
            // Pushed row by row, so that a vertex's place here equals its indexOf(), by which the
            // corners are looked up below.
            rest.push_back(surface.positionOf(row, column) / 200);
        }
    }
    std::vector<Vec2> texCoords = rest;
    for (const Dent& dent : GetParam().dents) {
        surface.dent(dent.point, dent.depth, dent.radius);
    }
    for (int step = 0; step < GetParam().steps; ++step) {
        // Each step writes the coordinates anew from the rest positions, so shifts don't pile up
        // from step to step.
        surface.step(rest, texCoords);
    }
    const Vec2 stillShift(1 / 512.0f / 200, 1 / 512.0f / 120);
    water::RippleCells cells;
    cells.sort(surface, rest, texCoords, stillShift);

    const int rows = surface.getRows();
    const int columns = surface.getColumns();
    // Counts rather than flags, so that a cell covered twice shows up as well as one left out.
    std::vector<int> moving(static_cast<std::size_t>(rows * columns));
    std::vector<int> still(moving.size());
    const auto cellOf = [&](std::size_t topLeft) {
        // Vertices number one more to a row than cells. With 20 columns, vertex 23 is row 1,
        // column 2, and so cell 22.
        return static_cast<int>(topLeft / (columns + 1)) * columns + static_cast<int>(topLeft % (columns + 1));
    };
    const auto& triangles = cells.getMovingTriangles();
    ASSERT_EQ(triangles.size() % 2, 0U);
    for (std::size_t at = 0; at < triangles.size(); at += 2) {
        // A moving cell is two triangles in a row, and the first index of the first one is the
        // cell's top left vertex.
        ++moving[static_cast<std::size_t>(cellOf(triangles[at][0]))];
    }
    for (const water::CellBlock& block : cells.getStillBlocks()) {
        // Blocks are half open: endRow and endColumn are the first ones outside.
        for (int row = block.firstRow; row < block.endRow; ++row) {
            for (int column = block.firstColumn; column < block.endColumn; ++column) {
                ++still[static_cast<std::size_t>(row * columns + column)];
            }
        }
    }
    int shiftedCells = 0;
    int edgeCellsMoving = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t cell = static_cast<std::size_t>(row * columns + column);
            bool shifted = false;
            for (const std::size_t corner : {surface.indexOf(row, column), surface.indexOf(row, column + 1),
                                             surface.indexOf(row + 1, column), surface.indexOf(row + 1, column + 1)}) {
                // One shifted corner bends the whole cell, so all four are looked at.
                shifted = shifted || isShifted(texCoords[corner], rest[corner], stillShift);
            }
            shiftedCells += shifted;
            // Exactly one of the two ways must cover the cell: 0 would leave a hole and 2 would
            // draw it twice. Stops at the first such cell, as the rest would tell nothing new.
            ASSERT_EQ(moving[cell] + still[cell], 1) << row << ", " << column;
            EXPECT_EQ(moving[cell], shifted) << row << ", " << column;
            const bool isEdge = row == 0 || column == 0 || row == rows - 1 || column == columns - 1;
            edgeCellsMoving += isEdge && moving[cell];
        }
    }

    const water::CellBlock& bounds = cells.getMovingBounds();
    const std::string name = GetParam().name;
    if (name == "still") {
        EXPECT_TRUE(bounds.isEmpty());
        // Water at rest must come out as one block over the whole grid, not as a block for each
        // row.
        EXPECT_THAT(cells.getStillBlocks(), testing::ElementsAre(water::CellBlock{0, rows, 0, columns}));
    } else if (name == "dent_in_a_corner") {
        EXPECT_GT(shiftedCells, 0);
        EXPECT_EQ(bounds.firstRow, 0);
        EXPECT_EQ(bounds.endColumn, columns);
        // The grid has 12 rows of 20 cells, so the moving part must stay below 60 of the 240.
        EXPECT_LT((bounds.endRow - bounds.firstRow) * (bounds.endColumn - bounds.firstColumn), rows * columns / 4);
        // Above, beside and below the dent.
        EXPECT_LE(cells.getStillBlocks().size(), static_cast<std::size_t>(bounds.endRow + 1));
    } else {
        EXPECT_GT(edgeCellsMoving, 0) << "waves that have reached the border";
    }
}

// The pond's name becomes part of the test's name, which is why it has underscores and no spaces.
INSTANTIATE_TEST_SUITE_P(Ponds, RippleCellsTest, testing::ValuesIn(kPonds),
                         [](const auto& pond) { return std::string(pond.param.name); });

/// Draws a ripple's whole mesh, every cell through its triangles, as the sprite did before it left out still cells.
class WholeMesh : public engine::Node {
public:
    // Takes over the sprite's placement as it is now, so the sprite must be placed and scaled
    // before this is made. It is kept by reference and must outlive this node.
    explicit WholeMesh(const water::RippleSprite& ripple) : _ripple(ripple) {
        setContentSize(ripple.getContentSize());
        setAnchorPoint(ripple.getAnchorPoint());
        setPosition(ripple.getPosition());
        setScale(ripple.getScaleX(), ripple.getScaleY());
    }

protected:
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override {
        const engine::Material material{_ripple.getTexture(), _ripple.getProgram(), _ripple.getBlendFunc()};
        // Shifted coordinates aside, both pictures must end at the same edges. bounds() gives an
        // upright rectangle even where the scale is negative.
        renderer.pushClip(toWorld.bounds({{}, getContentSize()}));
        renderer.addCustom(material, toWorld, [this] {
            // Submitted on each draw, because the mesh changes with each step. The buffers belong
            // to the node, so they outlast this call.
            _buffers.submit(_ripple.getMesh(), GL_STREAM_DRAW);
            _buffers.draw();
        });
        renderer.popClip();
    }

private:
    const water::RippleSprite& _ripple;
    CindexVBO _buffers;
};

class RippleDrawing : public support::EngineTest, public testing::WithParamInterface<Pond> {};

TEST_P(RippleDrawing, ShowsWhatTheWholeMeshShowsWithinRounding) {
    // Neighbouring texels as far apart as they can be, so that the least shift would show.
    engine::Image noise(static_cast<int>(kPicture.width), static_cast<int>(kPicture.height));
    for (int y = 0; y < noise.getHeight(); ++y) {
        for (int x = 0; x < noise.getWidth(); ++x) {
            const auto channel = [&](int seed) {
                return static_cast<std::uint8_t>((x * 73 + y * 151 + seed) * 37 % 256);
            };
            noise.at(x, y) = (x + y) % 2 ? engine::Color(channel(0), channel(1), channel(2))
                                         : engine::Color(255 - channel(3), 0, channel(4));
        }
    }
    const auto texture = engine::Texture::create(noise);
    water::RippleSprite* ripple = add(water::RippleSprite::create(texture, {{}, kPicture}, kCell, kCell), {500, 300});
    // Pixels replace what lies beneath, so the background has no part in the comparison.
    ripple->setBlendFunc(engine::kNoBlend);
    // Magnified, so that filtering between texels shows.
    ripple->setScale(3, -3);
    for (const Dent& dent : GetParam().dents) {
        // Dents count y from the picture's top and the sprite from its bottom, so 12 becomes 108
        // before the transform takes the point to where a touch would be.
        ripple->doTouch(ripple->getNodeToParentTransform().apply({dent.point.x, kPicture.height - dent.point.y}),
                        dent.depth, dent.radius);
    }
    for (int step = 0; step < GetParam().steps; ++step) {
        // Each call with a delta of 1 makes one step, which gives the same number as in the test
        // above.
        ripple->update(1);
    }
    // Made after the scale is set, which it copies, and hidden so that the first picture shows the
    // sprite alone.
    WholeMesh* whole = add(engine::makeRef<WholeMesh>(*ripple), ripple->getPosition());
    whole->setVisible(false);

    const engine::Image& drawn = draw();
    // The pixels are copied out, since the next draw() may reuse the image behind the reference.
    const std::vector<engine::Color> sprite(drawn.data(), drawn.data() + drawn.getWidth() * drawn.getHeight());
    ripple->setVisible(false);
    whole->setVisible(true);
    const engine::Image& reference = draw();
    int largest = 0;
    int differing = 0;
    for (std::size_t at = 0; at < sprite.size(); ++at) {
        const engine::Color a = sprite[at];
        const engine::Color b = reference.data()[at];
        const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        largest = std::max(largest, difference);
        differing += difference > 0;
    }
    // One level of 255 is left for rounding between the two ways of drawing; anything more is a
    // visible shift.
    EXPECT_LE(largest, 1) << differing << " pixels differ";
    // A dented pond must have moving cells and a still one none, or the comparison would not cover
    // both ways of drawing.
    EXPECT_EQ(ripple->getCells().getMovingTriangles().empty(), GetParam().dents.empty());
}

INSTANTIATE_TEST_SUITE_P(Ponds, RippleDrawing, testing::ValuesIn(kPonds),
                         [](const auto& pond) { return std::string(pond.param.name); });

}  // namespace
