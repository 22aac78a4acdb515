#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "engine/Director.h"
#include "engine/render/Hiding.h"
#include "engine/render/QuadBuffers.h"
#include "engine/render/Regrouping.h"
#include "engine/render/SpriteProgram.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using hiding::areaOf;
using hiding::boundsOf;
using hiding::cutAround;
using hiding::cutOut;
using hiding::hidingArea;
using hiding::holds;
using hiding::isOutside;
using hiding::isUpright;
using hiding::kLeastHidingArea;
using hiding::kMostPieces;
using hiding::outside;
using hiding::overlap;

/// Also outside the viewport, unless a scissor is set.
void clearTo(Color color) {
    const auto share = [](int channel) { return static_cast<float>(channel) / kOpaque; };
    glClearColor(share(color.r), share(color.g), share(color.b), share(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

GLenum toGL(BlendFactor factor) {
    constexpr std::array<GLenum, 4> kFactors{GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    return kFactors[static_cast<std::size_t>(factor)];
}

void applyBlend(BlendFunc blend) {
    if (blend == kNoBlend) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Alpha always accumulates as coverage, which keeps the window opaque and render textures usable as pictures.
    glBlendFuncSeparate(toGL(blend.source), toGL(blend.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// What still shows through shades stacked this deep is too dim to make out (some 20 levels of 255), so it is dropped
/// instead of drawn.
constexpr float kLeastVisibleBehindShades = 0.08F;

/// Whether blending would change nothing, so that it can be saved. The opaque part of a picture in an atlas counts
/// only where it covers the target: elsewhere it would part it from its blended neighbours' draw call, which costs more
/// than blending it.
bool isSolid(const Material& material, Color color, const Rect& texCoords, bool coversTarget) {
    return color.a == kOpaque && material.blend == kAlphaBlend && !material.program &&
           (!material.texture || material.texture->isOpaque() ||
            (coversTarget && material.texture->isOpaqueWithin(texCoords)));
}

/// Whether each pixel that `quad` covers shows one whole pixel of its picture, upright and unscaled, so that the
/// nearest pixel of the picture is what filtering would give. `toPixels` takes the world to the target's pixels.
bool isPixelExact(const Quad& quad, Size pictureSize, const Affine& toPixels) {
    // Within this share of a pixel, filtering's weights round to the same colour.
    constexpr float kSlack = 1.0F / 256;
    const auto isWhole = [](float value) { return std::abs(value - std::round(value)) <= kSlack; };
    // Along one side: from the first corner to `other`.
    const auto fits = [&](float from, float to, float fromTex, float toTex) {
        const float pixels = to - from;
        const float texels = toTex - fromTex;
        if (std::abs(std::abs(pixels) - std::abs(texels)) > kSlack || std::abs(pixels) < 1) {
            return false;
        }
        // Where the picture's pixel edges land; a flip turns them round.
        return isWhole(pixels * texels > 0 ? from - fromTex : from + fromTex);
    };
    const Vec2 first = toPixels.apply(quad[0].position);
    const Vec2 across = toPixels.apply(quad[1].position);
    const Vec2 up = toPixels.apply(quad[2].position);
    const Vec2 last = toPixels.apply(quad[3].position);
    const auto tex = [&](int corner) {
        return Vec2(quad[corner].texCoord.x * pictureSize.width, quad[corner].texCoord.y * pictureSize.height);
    };
    const bool isUpright = first.y == across.y && up.y == last.y && first.x == up.x && across.x == last.x &&
                           tex(0).y == tex(1).y && tex(2).y == tex(3).y && tex(0).x == tex(2).x && tex(1).x == tex(3).x;
    return isUpright && fits(first.x, across.x, tex(0).x, tex(1).x) && fits(first.y, up.y, tex(0).y, tex(2).y);
}

/// The most quads large enough to hide others that are kept at once, the largest first.
constexpr std::size_t kMostHiders = 6;

}  // namespace

Renderer::Renderer()
    : _clips{Rect({}, kDefaultDesignSize)},
      _white(Texture::create(Image(1, 1, kWhite))),
      _tintingProgram(makeSpriteProgram(Tinting::ByVertexColor)),
      _plainProgram(makeSpriteProgram(Tinting::None)),
      _colorProgram(makeColorProgram()) {}

Renderer::~Renderer() = default;

void Renderer::addQuad(const Material& material, const Quad& quad) {
    // A picture that is not ready is left out of this frame rather than waited for.
    if (material.texture && !material.texture->isDrawable()) {
        ++_statistics.leftOut;
        return;
    }
    // A program of the caller's own may move the corners, so only its clip tells where the quad can show.
    if (!material.program && isOutside(quad, getVisibleArea())) {
        return;
    }
    const bool joinsLast = !_commands.empty() && !_commands.back().drawCalls && _commands.back().material == material &&
                           _commands.back().clip == getVisibleArea() &&
                           _commands.back().quadCount < QuadBuffers::kMaxQuadsPerCall;
    if (!joinsLast) {
        _commands.push_back(
            {.material = material, .clip = getVisibleArea(), .firstQuad = _quads.size(), .isAllWhite = true});
    }
    Command& batch = _commands.back();
    ++batch.quadCount;
    batch.isAllWhite = batch.isAllWhite && std::all_of(quad.begin(), quad.end(),
                                                       [](const Vertex& vertex) { return vertex.color == kWhite; });
    _quads.push_back(quad);
}

void Renderer::addRect(const Material& material, const Affine& toWorld, const Rect& area, const Rect& texCoords,
                       Color color) {
    if (area.size.isEmpty() || (color.a == 0 && material.blend != kNoBlend)) {
        return;
    }
    if (material.texture && !material.texture->isDrawable()) {
        ++_statistics.leftOut;
        return;
    }
    if (material.blend == kPremultipliedBlend) {
        color = color * Color(color.a, color.a, color.a);
    }
    const Vec2 corner = toWorld.apply(area.origin);
    const Vec2 across = Vec2(toWorld.a, toWorld.b) * area.size.width;
    const Vec2 up = Vec2(toWorld.c, toWorld.d) * area.size.height;
    const Quad quad{{{corner, {texCoords.minX(), texCoords.maxY()}, color},
                     {corner + across, {texCoords.maxX(), texCoords.maxY()}, color},
                     {corner + up, {texCoords.minX(), texCoords.minY()}, color},
                     {corner + across + up, {texCoords.maxX(), texCoords.minY()}, color}}};
    const bool coversTarget =
        toWorld.b == 0 && toWorld.c == 0 && toWorld.bounds(area).intersection(getVisibleArea()) == _clips.front();
    if (!isSolid(material, color, texCoords, coversTarget)) {
        if (addLeavingOutClear(material, quad, texCoords)) {
            return;
        }
        addQuad(material, quad);
        if (coversTarget && !material.texture && !material.program && material.blend == kAlphaBlend) {
            _shades.push_back({_quads.size() - 1, 1 - static_cast<float>(color.a) / kOpaque});
        }
        return;
    }

    Material unblended = material;
    unblended.blend = kNoBlend;
    const std::size_t quadsBefore = _quads.size();
    addQuad(unblended, quad);
    if (coversTarget && _quads.size() > quadsBefore) {
        _commands.back().coversTarget = true;
    }
}

void Renderer::addRectAcross(const Material& material, const Affine& toWorld, const Rect& area, Color left,
                             Color right) {
    if (area.size.isEmpty() || (left.a == 0 && right.a == 0 && material.blend != kNoBlend)) {
        return;
    }
    // Premultiplied, the same colours give the same pixels, and a software renderer blends them faster.
    Material blended = material;
    blended.texture = nullptr;
    if (blended.blend == kAlphaBlend) {
        blended.blend = kPremultipliedBlend;
    }
    if (blended.blend == kPremultipliedBlend) {
        left = left * Color(left.a, left.a, left.a);
        right = right * Color(right.a, right.a, right.a);
    }
    const Vec2 corner = toWorld.apply(area.origin);
    const Vec2 across = Vec2(toWorld.a, toWorld.b) * area.size.width;
    const Vec2 up = Vec2(toWorld.c, toWorld.d) * area.size.height;
    addQuad(blended, {{{corner, {}, left},
                       {corner + across, {}, right},
                       {corner + up, {}, left},
                       {corner + across + up, {}, right}}});
}

bool Renderer::addLeavingOutClear(const Material& material, const Quad& quad, const Rect& texCoords) {
    // Pieces about this many design points square; more would cost more in corners than they save in pixels.
    static constexpr float kPieceSide = 48;
    static constexpr int kMostPiecesAcross = 16;
    const bool clearChangesNothing = material.blend == kAlphaBlend || material.blend == kAdditiveBlend;
    if (!material.texture || material.program || !clearChangesNothing || !isUpright(quad)) {
        return false;
    }
    const Rect bounds = boundsOf({&quad, 1});
    if (areaOf(bounds) < kLeastHidingArea) {
        return false;
    }
    const auto piecesAlong = [](float side) {
        return std::clamp(static_cast<int>(side / kPieceSide), 1, kMostPiecesAcross);
    };
    const int columns = piecesAlong(bounds.size.width);
    const int rows = piecesAlong(bounds.size.height);
    const auto xAt = [&](int column) { return bounds.minX() + bounds.size.width * column / columns; };
    const auto yAt = [&](int row) { return bounds.minY() + bounds.size.height * row / rows; };
    const auto texCoordsOf = [](const Quad& piece) {
        const auto [left, right] = std::minmax(piece[0].texCoord.x, piece[3].texCoord.x);
        const auto [top, bottom] = std::minmax(piece[0].texCoord.y, piece[3].texCoord.y);
        return Rect(left, top, right - left, bottom - top);
    };
    if (columns * rows < 4) {
        return false;
    }
    if (material.texture->isClearWithin(texCoords)) {
        // Nothing of it shows.
        return true;
    }
    std::vector<Quad>& shown = _piecesShown;
    shown.clear();
    bool leavesSomeOut = false;
    for (int row = 0; row < rows; ++row) {
        // Each run of pieces in a row that show something becomes one quad.
        int runStart = -1;
        for (int column = 0; column <= columns; ++column) {
            const bool isShown = column < columns && !material.texture->isClearWithin(texCoordsOf(cutOut(
                                                         quad, xAt(column), xAt(column + 1), yAt(row), yAt(row + 1))));
            leavesSomeOut = leavesSomeOut || (column < columns && !isShown);
            if (isShown && runStart < 0) {
                runStart = column;
            } else if (!isShown && runStart >= 0) {
                shown.push_back(cutOut(quad, xAt(runStart), xAt(column), yAt(row), yAt(row + 1)));
                runStart = -1;
            }
        }
    }
    if (!leavesSomeOut) {
        return false;
    }
    for (const Quad& piece : shown) {
        addQuad(material, piece);
    }
    return true;
}

void Renderer::addCustom(const Material& material, const Affine& toWorld, std::function<void()> drawCalls,
                         bool isAllWhite) {
    if (material.texture && !material.texture->isDrawable()) {
        ++_statistics.leftOut;
        return;
    }
    _commands.push_back({.material = material,
                         .clip = getVisibleArea(),
                         .isAllWhite = isAllWhite,
                         .toWorld = toWorld,
                         .drawCalls = std::move(drawCalls)});
}

void Renderer::pushClip(const Rect& world) {
    _clips.push_back(getVisibleArea().intersection(world));
}

void Renderer::popClip() {
    _clips.pop_back();
}

void Renderer::render(Node& root, const Affine& parentToWorld, const Rect& targetPixels, Color clearColor) {
    prepareStandardPrograms();
    const Size design = Director::getInstance().getDesignSize();
    _clips.assign(1, {{}, design});
    _projection = Affine::translation({-1, -1}) * Affine::scaling(2 / design.width, 2 / design.height);
    root.visit(*this, parentToWorld);
    flush(targetPixels, clearColor);
    _commands.clear();
    _quads.clear();
    _shades.clear();
}

void Renderer::prepare(Node& root, const Affine& parentToWorld) {
    prepareStandardPrograms();
    _clips.assign(1, {{}, Director::getInstance().getDesignSize()});
    const Statistics drawn = _statistics;
    root.visit(*this, parentToWorld);
    _statistics = drawn;
    for (const Command& command : _commands) {
        Texture* texture = command.material.texture ? command.material.texture : _white.get();
        if (!texture->isDecoding()) {
            texture->upload();
        }
    }
    _commands.clear();
    _quads.clear();
    _shades.clear();
}

void Renderer::prepareStandardPrograms() {
    // Each is built in the first pass of a context, as the others are, rather than in the frame that first needs it.
    for (Program* program : {_tintingProgram.get(), _plainProgram.get(), _colorProgram.get()}) {
        program->prepare();
    }
}

void Renderer::clear(Size framePixels, Color color) {
    glViewport(0, 0, static_cast<GLsizei>(framePixels.width), static_cast<GLsizei>(framePixels.height));
    glDisable(GL_SCISSOR_TEST);
    clearTo(color);
}

void Renderer::flush(const Rect& targetPixels, Color clearColor) {
    const auto isBehind = [](const Command& first, const Command& second) {
        return first.material.globalZOrder < second.material.globalZOrder;
    };
    if (!std::is_sorted(_commands.begin(), _commands.end(), isBehind)) {
        std::stable_sort(_commands.begin(), _commands.end(), isBehind);
    }
    glViewport(static_cast<GLint>(targetPixels.minX()), static_cast<GLint>(targetPixels.minY()),
               static_cast<GLsizei>(targetPixels.size.width), static_cast<GLsizei>(targetPixels.size.height));
    glDisable(GL_SCISSOR_TEST);
    hideBehindDeepShades();
    const auto cover =
        std::find_if(_commands.rbegin(), _commands.rend(), [](const Command& each) { return each.coversTarget; });
    if (cover != _commands.rend()) {
        _commands.erase(_commands.begin(), std::prev(cover.base()));
    } else {
        clearTo(clearColor);
    }
    leaveOutHidden();
    regroup();
    findDrawnArea();
    findPixelExact(targetPixels);

    if (!_buffers) {
        _buffers = std::make_unique<QuadBuffers>();
    }
    _buffers->upload(_quads);
    for (const Command& command : _commands) {
        applyClip(command.clip, targetPixels);
        execute(command);
    }
    _buffers->release();
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::hideBehindDeepShades() {
    if (_shades.size() < 2) {
        return;
    }
    // In drawing order, which the sort by global order may have changed.
    std::vector<std::pair<std::size_t, const Shade*>>& drawn = _drawnShades;
    drawn.clear();
    for (std::size_t index = 0; index < _commands.size(); ++index) {
        const Command& command = _commands[index];
        for (const Shade& shade : _shades) {
            if (!command.drawCalls && shade.quad >= command.firstQuad &&
                shade.quad < command.firstQuad + command.quadCount) {
                drawn.emplace_back(index, &shade);
            }
        }
    }
    std::sort(drawn.begin(), drawn.end(), [](const auto& first, const auto& second) {
        return first.first != second.first ? first.first < second.first : first.second->quad < second.second->quad;
    });
    float passes = 1;
    for (auto each = drawn.rbegin(); each != drawn.rend(); ++each) {
        passes *= each->second->passes;
        if (passes > kLeastVisibleBehindShades || each == drawn.rbegin()) {
            continue;
        }
        // The shade becomes an opaque rectangle of its colour, in a command of its own, and hides all before it.
        const auto [index, shade] = *each;
        Command& command = _commands[index];
        for (Vertex& vertex : _quads[shade->quad]) {
            vertex.color.a = kOpaque;
        }
        Command opaque = command;
        opaque.material.blend = kNoBlend;
        opaque.firstQuad = shade->quad;
        opaque.quadCount = 1;
        opaque.coversTarget = true;
        Command after = command;
        after.firstQuad = shade->quad + 1;
        after.quadCount = command.firstQuad + command.quadCount - after.firstQuad;
        std::vector<Command> replacing{opaque};
        if (after.quadCount > 0) {
            replacing.push_back(std::move(after));
        }
        _commands.erase(_commands.begin(), _commands.begin() + static_cast<std::ptrdiff_t>(index) + 1);
        _commands.insert(_commands.begin(), replacing.begin(), replacing.end());
        return;
    }
}

void Renderer::leaveOutHidden() {
    // From the top down: each quad is cut around what covers it, then may cover those below it.
    _hiders.clear();
    _shownQuads.clear();
    std::vector<Quad>& pieces = _pieces;
    for (auto command = _commands.rbegin(); command != _commands.rend(); ++command) {
        if (command->drawCalls) {
            // Its own code may draw anywhere within its clip, which can still leave out what hiders cover side to side.
            for (const Rect& hider : _hiders) {
                command->clip = outside(command->clip, hider);
            }
            continue;
        }
        const std::size_t shownBefore = _shownQuads.size();
        for (std::size_t index = command->firstQuad + command->quadCount; index-- > command->firstQuad;) {
            const Quad& quad = _quads[index];
            pieces.assign(1, quad);
            // A program of the caller's own may move the corners, so where its quads end up is not known here.
            const auto hiders = command->material.program ? std::span<const Rect>() : std::span<const Rect>(_hiders);
            // Each hider cuts what the ones before it left, so that side by side they can hide a quad whole.
            for (const Rect& hider : hiders) {
                std::vector<Quad>& kept = _keptPieces;
                kept.clear();
                for (const Quad& piece : pieces) {
                    const Rect shown = boundsOf({&piece, 1}).intersection(command->clip);
                    if (!overlap(shown, hider)) {
                        kept.push_back(piece);
                    } else if (holds(hider, shown)) {
                        continue;
                    } else if (pieces.size() + kept.size() < kMostPieces && isUpright(piece) &&
                               areaOf(shown) >= kLeastHidingArea) {
                        cutAround(piece, hider, kept);
                    } else {
                        kept.push_back(piece);
                    }
                }
                pieces.swap(kept);
                if (pieces.empty()) {
                    break;
                }
            }
            _shownQuads.insert(_shownQuads.end(), pieces.rbegin(), pieces.rend());
            const Rect hiding = hidingArea(command->material, command->clip, quad);
            if (areaOf(hiding) > 0) {
                _hiders.push_back(hiding);
                std::sort(_hiders.begin(), _hiders.end(),
                          [](const Rect& first, const Rect& second) { return areaOf(first) > areaOf(second); });
                _hiders.resize(std::min(_hiders.size(), kMostHiders));
            }
        }
        // Counted from the end for now; turned round below.
        command->firstQuad = shownBefore;
        command->quadCount = _shownQuads.size() - shownBefore;
    }
    const std::size_t total = _shownQuads.size();
    std::reverse(_shownQuads.begin(), _shownQuads.end());
    for (Command& command : _commands) {
        if (!command.drawCalls) {
            command.firstQuad = total - command.firstQuad - command.quadCount;
        }
    }
    std::erase_if(_commands, [](const Command& command) {
        return command.drawCalls ? areaOf(command.clip) == 0 : command.quadCount == 0;
    });
    _quads.swap(_shownQuads);
}

void Renderer::regroup() {
    _batchBounds.clear();
    for (const Command& command : _commands) {
        // Code or a program of the caller's own may draw anywhere.
        const bool isPlain = !command.drawCalls && !command.material.program;
        _batchBounds.push_back(isPlain ? boundsOf({_quads.data() + command.firstQuad, command.quadCount})
                                       : command.clip);
    }
    regroupedOrder(
        _batchBounds,
        [this](std::size_t first, std::size_t second) { return _commands[first].canTake(_commands[second]); },
        _batchOrder);
    if (std::is_sorted(_batchOrder.begin(), _batchOrder.end())) {
        return;
    }

    _regroupedCommands.clear();
    _regroupedQuads.clear();
    for (const std::size_t index : _batchOrder) {
        Command& command = _commands[index];
        const std::span quads(_quads.data() + command.firstQuad, command.quadCount);
        if (!_regroupedCommands.empty() && _regroupedCommands.back().canTake(command)) {
            _regroupedCommands.back().quadCount += command.quadCount;
        } else {
            command.firstQuad = _regroupedQuads.size();
            _regroupedCommands.push_back(std::move(command));
        }
        _regroupedQuads.insert(_regroupedQuads.end(), quads.begin(), quads.end());
    }
    _commands.swap(_regroupedCommands);
    // What is left holds textures and programs that the next frame may no longer need.
    _regroupedCommands.clear();
    _quads.swap(_regroupedQuads);
}

void Renderer::findDrawnArea() {
    std::optional<Rect> drawn;
    _drawnParts.clear();
    for (const Command& command : _commands) {
        // Code or a program of the caller's own may draw anywhere within its clip.
        const bool isPlain = !command.drawCalls && !command.material.program && command.quadCount > 0;
        const Rect area =
            isPlain ? boundsOf({_quads.data() + command.firstQuad, command.quadCount}).intersection(command.clip)
                    : command.clip;
        if (areaOf(area) == 0) {
            continue;
        }
        if (isPlain) {
            for (std::size_t index = command.firstQuad; index < command.firstQuad + command.quadCount; ++index) {
                if (const Rect part = boundsOf({&_quads[index], 1}).intersection(command.clip); areaOf(part) > 0) {
                    _drawnParts.push_back(part);
                }
            }
        } else {
            _drawnParts.push_back(area);
        }
        if (!drawn) {
            drawn = area;
            continue;
        }
        const float left = std::min(drawn->minX(), area.minX());
        const float bottom = std::min(drawn->minY(), area.minY());
        drawn = Rect(left, bottom, std::max(drawn->maxX(), area.maxX()) - left,
                     std::max(drawn->maxY(), area.maxY()) - bottom);
    }
    _drawnArea = drawn.value_or(Rect());
}

void Renderer::findPixelExact(const Rect& targetPixels) {
    const Rect& whole = _clips.front();
    const Affine toPixels =
        Affine::translation(targetPixels.origin) *
        Affine::scaling(targetPixels.size.width / whole.size.width, targetPixels.size.height / whole.size.height);
    for (Command& command : _commands) {
        if (command.drawCalls || command.material.program) {
            continue;
        }
        // One pixel, clamped at its edges, is the same wherever it is sampled.
        const Texture* texture = command.material.texture;
        const std::span quads(_quads.data() + command.firstQuad, command.quadCount);
        command.isPixelExact = !texture || std::all_of(quads.begin(), quads.end(), [&](const Quad& quad) {
            return isPixelExact(quad, texture->getSize(), toPixels);
        });
    }
}

bool Renderer::Command::canTake(const Command& other) const {
    return material == other.material && clip == other.clip && isAllWhite == other.isAllWhite && !drawCalls &&
           !other.drawCalls && quadCount + other.quadCount <= QuadBuffers::kMaxQuadsPerCall;
}

void Renderer::execute(const Command& command) {
    const Material& material = command.material;
    // The caller's own calls may leave colours to the standard program's picture.
    const bool isColorOnly = !material.texture && !command.drawCalls;
    Program* standard = isColorOnly ? _colorProgram : command.isAllWhite ? _plainProgram : _tintingProgram;
    if (!(material.program ? material.program : standard)->use(_projection * command.toWorld)) {
        return;
    }
    if (!isColorOnly || material.program) {
        (material.texture ? material.texture : _white.get())->bind(command.isPixelExact);
    }
    applyBlend(material.blend);
    if (command.drawCalls) {
        _buffers->release();
        command.drawCalls();
    } else {
        _buffers->draw(command.firstQuad, command.quadCount);
    }
    ++_statistics.drawCalls;
    _statistics.quads += static_cast<int>(command.quadCount);
}

void Renderer::applyClip(const Rect& clip, const Rect& targetPixels) const {
    const Rect& whole = _clips.front();
    if (clip == whole) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect pixels =
        (Affine::translation(targetPixels.origin) *
         Affine::scaling(targetPixels.size.width / whole.size.width, targetPixels.size.height / whole.size.height))
            .bounds(clip);
    const auto nearest = [](float value) { return static_cast<GLint>(std::lround(value)); };
    glEnable(GL_SCISSOR_TEST);
    glScissor(nearest(pixels.minX()), nearest(pixels.minY()), nearest(pixels.maxX()) - nearest(pixels.minX()),
              nearest(pixels.maxY()) - nearest(pixels.minY()));
}

}  // namespace engine
