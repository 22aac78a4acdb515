/*
 * Draws nodes into a texture through a framebuffer and shows that texture as a sprite, whole or in
 * part. Whatever touches the framebuffer goes through `bindFrameBuffer`, which makes it once for
 * each context, and binds the window again afterwards, or later drawing would land in the texture.
 * `showOnly` needs no GL: it marks the blocks that the parts reach, joins them into rectangles and
 * hands these to the sprite as shares of the texture.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Pixels to a side of the blocks through which `RenderTexture::showOnly` shows its texture: small enough to leave out
/// most of the screen between things drawn far apart, large enough to keep the blocks few.
constexpr int kShownBlockPixels = 16;

}  // namespace

Ref<RenderTexture> RenderTexture::create(int widthPixels, int heightPixels) {
    return makeRef<RenderTexture>(widthPixels, heightPixels);
}

// Zero or negative sizes become one pixel.
RenderTexture::RenderTexture(int widthPixels, int heightPixels)
    : _target(Texture::createBlank(std::max(1, widthPixels), std::max(1, heightPixels))) {
    setTexture(_target);
    setFlippedY(true);
    // Its storage is made now, while it is being set up, and not in the frame that first draws into it.
    if (bindFrameBuffer()) {
        gl::bindWindow();
    }
}

RenderTexture::~RenderTexture() {
    // In another context this number could name a framebuffer that is not ours.
    if (gl::isCurrent(_context)) {
        glDeleteFramebuffers(1, &_frameBuffer);
    }
}

bool RenderTexture::bindFrameBuffer() {
    if (gl::currentContext() == 0) {
        return false;
    }
    // A framebuffer does not outlive its context, so a new context gets a new one with the texture
    // attached again.
    if (!gl::isCurrent(_context)) {
        _context = gl::currentContext();
        glGenFramebuffers(1, &_frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _target->getGLName(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    return true;
}

Rect RenderTexture::capture(Node& node, Color clearColor, const Affine& parentToWorld, std::vector<Rect>* drawnParts) {
    // Emptied before the early return, so that the caller is not left with the parts of an earlier
    // capture.
    if (drawnParts) {
        drawnParts->clear();
    }
    if (!bindFrameBuffer()) {
        return {};
    }
    TextureCache::getInstance().uploadNew();
    // The flag is put back after rendering, so a hidden node stays hidden in the scene.
    const bool wasVisible = node.isVisible();
    node.setVisible(true);
    Renderer& renderer = Director::getInstance().getRenderer();
    // The target starts at the texture's corner and spans all its pixels, whereas the clips and
    // quads stay in design units.
    renderer.render(node, parentToWorld, Rect({}, _target->getSize()), clearColor);
    node.setVisible(wasVisible);
    gl::bindWindow();
    if (drawnParts) {
        *drawnParts = renderer.getDrawnParts();
    }
    return renderer.getDrawnArea();
}

void RenderTexture::showOnly(std::span<const Rect> drawnParts) {
    // Each call sets the visibility anew, overriding what was set elsewhere.
    setVisible(!drawnParts.empty());
    if (drawnParts.empty()) {
        return;
    }
    const Size pixels = _target->getSize();
    const Size design = Director::getInstance().getDesignSize();
    // Rounded up so that the rest at the edge gets a block too: 100 pixels take 7 blocks, the last
    // only 4 pixels wide.
    const int columns = static_cast<int>(std::ceil(pixels.width / kShownBlockPixels));
    const int rows = static_cast<int>(std::ceil(pixels.height / kShownBlockPixels));
    // The blocks, from the bottom left, that a part reaches into.
    const auto blocks = [](float from, float to, float designSide, float pixelSide, int count) {
        // With 960 design points over 480 pixels, a part from 100 to 200 covers pixels 50 to 100,
        // widened to 49 to 101. That gives blocks 3 up to, but not including, 7. The clamps keep
        // parts that reach beyond the texture inside the grid.
        const float first = std::max(std::floor(from / designSide * pixelSide) - 1, 0.0F);
        const float last = std::min(std::ceil(to / designSide * pixelSide) + 1, pixelSide);
        return std::pair(std::clamp(static_cast<int>(first) / kShownBlockPixels, 0, count),
                         std::clamp(static_cast<int>(std::ceil(last / kShownBlockPixels)), 0, count));
    };
    _shownBlocks.assign(static_cast<std::size_t>(columns * rows), false);
    for (const Rect& part : drawnParts) {
        const auto [firstColumn, endColumn] = blocks(part.minX(), part.maxX(), design.width, pixels.width, columns);
        const auto [firstRow, endRow] = blocks(part.minY(), part.maxY(), design.height, pixels.height, rows);
        for (int row = firstRow; row < endRow; ++row) {
            // The grid is stored row by row, so the blocks of one part in one row lie next to each
            // other.
            std::fill_n(_shownBlocks.begin() + row * columns + firstColumn, endColumn - firstColumn, true);
        }
    }
    // Each row's runs of shown blocks, each run joined to the one right below it when the two span the same columns.
    _shownRuns.clear();
    for (int row = 0; row < rows; ++row) {
        const auto isShown = [&](int column) { return _shownBlocks[static_cast<std::size_t>(row * columns + column)]; };
        // Runs found in this row are added past this point, so the search below looks only at
        // those of earlier rows.
        const auto belowEnd = static_cast<std::ptrdiff_t>(_shownRuns.size());
        for (int column = 0; column < columns; ++column) {
            if (!isShown(column)) {
                continue;
            }
            Run run{column, column, row, row + 1};
            while (run.endColumn < columns && isShown(run.endColumn)) {
                ++run.endColumn;
            }
            // The block at the run's end is either not shown or past the edge, so the loop's own
            // step may skip it.
            column = run.endColumn;
            const auto below = std::find_if(_shownRuns.begin(), _shownRuns.begin() + belowEnd, [&](const Run& each) {
                // A run that ended further down no longer matches, so a gap of even one row starts
                // a new rectangle.
                return each.endRow == row && each.firstColumn == run.firstColumn && each.endColumn == run.endColumn;
            });
            if (below != _shownRuns.begin() + belowEnd) {
                // Columns 2 to 5 shown in rows 3, 4 and 5 thus become one rectangle from row 3 to
                // row 6, not three.
                below->endRow = row + 1;
            } else {
                _shownRuns.push_back(run);
            }
        }
    }
    _shownShares.clear();
    for (const Run& run : _shownRuns) {
        const auto share = [](int block, float pixelSide) {
            // The last block may stick out beyond the texture: 7 blocks of 16 are 112 of 100
            // pixels, which is cut to 1.
            return std::min(static_cast<float>(block * kShownBlockPixels) / pixelSide, 1.0F);
        };
        const float left = share(run.firstColumn, pixels.width);
        const float bottom = share(run.firstRow, pixels.height);
        _shownShares.emplace_back(left, bottom, share(run.endColumn, pixels.width) - left,
                                  share(run.endRow, pixels.height) - bottom);
    }
    setVisibleShares(_shownShares);
}

Image RenderTexture::readPixels() {
    if (!bindFrameBuffer()) {
        return {};
    }
    const Size pixels = _target->getSize();
    // The pixels come from the bound framebuffer, so the window must not be bound again until they
    // are read.
    Image image = Image::readFrameBuffer(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    gl::bindWindow();
    return image;
}

}  // namespace engine
