#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "engine/Director.h"
#include "engine/render/QuadBuffers.h"
#include "engine/render/Regrouping.h"
#include "engine/render/SpriteProgram.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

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

bool isOutside(const Quad& quad, const Rect& area) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return right <= area.minX() || left >= area.maxX() || top <= area.minY() || bottom >= area.maxY();
}

Rect boundsOf(std::span<const Quad> quads) {
    Vec2 low = quads.front().front().position;
    Vec2 high = low;
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Whether blending would change nothing, so that it can be saved.
bool isSolid(const Material& material, Color color) {
    return color.a == kOpaque && material.blend == kAlphaBlend && !material.program &&
           (!material.texture || material.texture->isOpaque());
}

/// Only quads at least this large, in design points, are worth hiding others or being cut around them.
constexpr float kLeastHidingArea = 128 * 128;
/// The most such quads kept at once, the largest first.
constexpr std::size_t kMostHiders = 6;
/// The most pieces that one quad is cut into around hiders.
constexpr std::size_t kMostPieces = 16;
/// Hidden edges stay under the hiding quad by this much, in design points, so that no rounding of the two, nor of a
/// clip to the pixels of a render texture as small as an eighth of the screen, can leave a gap.
constexpr float kHiddenOverlap = 4;

/// A quad whose edges run along the axes, and whose picture does, with one colour throughout.
bool isUpright(const Quad& quad) {
    const auto& [bottomLeft, bottomRight, topLeft, topRight] = quad;
    return bottomLeft.position.y == bottomRight.position.y && topLeft.position.y == topRight.position.y &&
           bottomLeft.position.x == topLeft.position.x && bottomRight.position.x == topRight.position.x &&
           bottomLeft.texCoord.y == bottomRight.texCoord.y && topLeft.texCoord.y == topRight.texCoord.y &&
           bottomLeft.texCoord.x == topLeft.texCoord.x && bottomRight.texCoord.x == topRight.texCoord.x &&
           std::all_of(quad.begin(), quad.end(),
                       [&quad](const Vertex& vertex) { return vertex.color == quad[0].color; });
}

/// The part of `quad` between x0 and x1 and between y0 and y1, with its picture where it was.
Quad cutOut(const Quad& quad, float x0, float x1, float y0, float y1) {
    const Vertex& from = quad[0];
    const Vertex& to = quad[3];
    const auto along = [](float at, float start, float end, float startValue, float endValue) {
        return start == end ? startValue : startValue + (at - start) / (end - start) * (endValue - startValue);
    };
    const auto vertexAt = [&](float x, float y) {
        return Vertex{{x, y},
                      {along(x, from.position.x, to.position.x, from.texCoord.x, to.texCoord.x),
                       along(y, from.position.y, to.position.y, from.texCoord.y, to.texCoord.y)},
                      from.color};
    };
    return {vertexAt(x0, y0), vertexAt(x1, y0), vertexAt(x0, y1), vertexAt(x1, y1)};
}

/// Adds what of `quad` lies outside `hider` to `pieces`: up to four quads around it.
void cutAround(const Quad& quad, const Rect& hider, std::vector<Quad>& pieces) {
    const Rect whole = boundsOf({&quad, 1});
    const float left = std::max(whole.minX(), hider.minX());
    const float right = std::min(whole.maxX(), hider.maxX());
    const float bottom = std::max(whole.minY(), hider.minY());
    const float top = std::min(whole.maxY(), hider.maxY());
    if (bottom > whole.minY()) {
        pieces.push_back(cutOut(quad, whole.minX(), whole.maxX(), whole.minY(), bottom));
    }
    if (top < whole.maxY()) {
        pieces.push_back(cutOut(quad, whole.minX(), whole.maxX(), top, whole.maxY()));
    }
    if (left > whole.minX()) {
        pieces.push_back(cutOut(quad, whole.minX(), left, bottom, top));
    }
    if (right < whole.maxX()) {
        pieces.push_back(cutOut(quad, right, whole.maxX(), bottom, top));
    }
}

float areaOf(const Rect& rect) {
    return std::max(rect.size.width, 0.0F) * std::max(rect.size.height, 0.0F);
}

bool overlap(const Rect& first, const Rect& second) {
    return areaOf(first.intersection(second)) > 0;
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

/// The largest of a few parts of an upright quad, each the quad less a strip along one side, whose picture is opaque:
/// a picture with a ragged edge, such as a curtain, or one in an atlas with a clear rim, still hides what lies under
/// the rest of it. Empty if there is none.
Rect opaquePart(const Texture& texture, const Quad& quad) {
    static constexpr std::array kTrimmedShares = {0.0F, 1.0F / 16, 1.0F / 8, 1.0F / 4};
    const Vertex& from = quad[0];
    const Vertex& to = quad[3];
    // Each part as shares of the quad's width and height, from its first corner.
    const auto partOf = [&](float fromX, float toX, float fromY, float toY) {
        const auto along = [](float start, float end, float share) { return start + (end - start) * share; };
        const Vec2 first(along(from.position.x, to.position.x, fromX), along(from.position.y, to.position.y, fromY));
        const Vec2 last(along(from.position.x, to.position.x, toX), along(from.position.y, to.position.y, toY));
        const Vec2 firstTex(along(from.texCoord.x, to.texCoord.x, fromX), along(from.texCoord.y, to.texCoord.y, fromY));
        const Vec2 lastTex(along(from.texCoord.x, to.texCoord.x, toX), along(from.texCoord.y, to.texCoord.y, toY));
        const auto rectOf = [](Vec2 one, Vec2 other) {
            const auto [minX, maxX] = std::minmax(one.x, other.x);
            const auto [minY, maxY] = std::minmax(one.y, other.y);
            return Rect(minX, minY, maxX - minX, maxY - minY);
        };
        return std::pair(rectOf(first, last), rectOf(firstTex, lastTex));
    };
    // Opaqueness is known by cells, which the edges of a picture in an atlas need not fill: so each part also keeps a
    // cell clear of every side.
    const auto insetOf = [](float fromTex, float toTex, float side) {
        return std::min(0.25F, OpaqueCells::kSide / std::max(std::abs(toTex - fromTex) * side, 1.0F));
    };
    const float insetX = insetOf(from.texCoord.x, to.texCoord.x, texture.getSize().width);
    const float insetY = insetOf(from.texCoord.y, to.texCoord.y, texture.getSize().height);
    for (const float share : kTrimmedShares) {
        const float startX = std::max(share, insetX);
        const float startY = std::max(share, insetY);
        for (const auto& [part, texCoords] :
             {partOf(startX, 1 - insetX, insetY, 1 - insetY), partOf(insetX, 1 - startX, insetY, 1 - insetY),
              partOf(insetX, 1 - insetX, startY, 1 - insetY), partOf(insetX, 1 - insetX, insetY, 1 - startY)}) {
            if (texture.isOpaqueWithin(texCoords)) {
                return part;
            }
        }
    }
    return {};
}

/// What of `area` lies outside `hider`, where that is one rectangle: `hider` spans it across one way and covers one end
/// or all of it; otherwise the whole area.
Rect outside(const Rect& area, const Rect& hider) {
    const bool across = hider.minX() <= area.minX() && hider.maxX() >= area.maxX();
    const bool upright = hider.minY() <= area.minY() && hider.maxY() >= area.maxY();
    if (!overlap(area, hider) || (!across && !upright)) {
        return area;
    }
    float left = area.minX();
    float right = area.maxX();
    float bottom = area.minY();
    float top = area.maxY();
    if (upright && hider.minX() <= left) {
        left = std::min(hider.maxX(), right);
    } else if (upright && hider.maxX() >= right) {
        right = std::max(hider.minX(), left);
    } else if (across && hider.minY() <= bottom) {
        bottom = std::min(hider.maxY(), top);
    } else if (across && hider.maxY() >= top) {
        top = std::max(hider.minY(), bottom);
    }
    return {left, bottom, right - left, top - bottom};
}

Rect shrunk(const Rect& rect, float margin) {
    return {rect.minX() + margin, rect.minY() + margin, rect.size.width - 2 * margin, rect.size.height - 2 * margin};
}

/// Where a quad is sure to leave nothing of what lies under it; empty if that is nowhere worth knowing.
Rect hidingArea(const Material& material, const Rect& clip, const Quad& quad) {
    if (material.program || !isUpright(quad)) {
        return {};
    }
    const Rect area = boundsOf({&quad, 1}).intersection(clip);
    if (areaOf(area) < kLeastHidingArea) {
        return {};
    }
    const bool replaces = material.blend == kNoBlend;
    const auto [left, right] = std::minmax(quad[0].texCoord.x, quad[3].texCoord.x);
    const auto [top, bottom] = std::minmax(quad[0].texCoord.y, quad[3].texCoord.y);
    const bool opaqueTint = material.blend == kAlphaBlend && quad[0].color.a == kOpaque;
    const bool covers =
        opaqueTint && (!material.texture || material.texture->isOpaqueWithin({left, top, right - left, bottom - top}));
    Rect hiding = area;
    if (!replaces && !covers) {
        if (!opaqueTint || !material.texture) {
            return {};
        }
        hiding = opaquePart(*material.texture, quad).intersection(clip);
        if (areaOf(hiding) < kLeastHidingArea) {
            return {};
        }
    }
    return shrunk(hiding, kHiddenOverlap);
}

}  // namespace

Renderer::Renderer()
    : _clips{Rect({}, kDefaultDesignSize)},
      _white(Texture::create(Image(1, 1, kWhite))),
      _tintingProgram(makeSpriteProgram(Tinting::ByVertexColor)),
      _plainProgram(makeSpriteProgram(Tinting::None)) {}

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
    if (!isSolid(material, color)) {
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

void Renderer::addCustom(const Material& material, const Affine& toWorld, std::function<void()> drawCalls) {
    if (material.texture && !material.texture->isDrawable()) {
        ++_statistics.leftOut;
        return;
    }
    _commands.push_back(
        {.material = material, .clip = getVisibleArea(), .toWorld = toWorld, .drawCalls = std::move(drawCalls)});
}

void Renderer::pushClip(const Rect& world) {
    _clips.push_back(getVisibleArea().intersection(world));
}

void Renderer::popClip() {
    _clips.pop_back();
}

void Renderer::render(Node& root, const Affine& parentToWorld, const Rect& targetPixels, Color clearColor) {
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
    for (const Command& command : _commands) {
        // Code or a program of the caller's own may draw anywhere within its clip.
        const bool isPlain = !command.drawCalls && !command.material.program && command.quadCount > 0;
        const Rect area =
            isPlain ? boundsOf({_quads.data() + command.firstQuad, command.quadCount}).intersection(command.clip)
                    : command.clip;
        if (areaOf(area) == 0) {
            continue;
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

bool Renderer::Command::canTake(const Command& other) const {
    return material == other.material && clip == other.clip && isAllWhite == other.isAllWhite && !drawCalls &&
           !other.drawCalls && quadCount + other.quadCount <= QuadBuffers::kMaxQuadsPerCall;
}

void Renderer::execute(const Command& command) {
    const Material& material = command.material;
    Program* standard = command.isAllWhite ? _plainProgram : _tintingProgram;
    if (!(material.program ? material.program : standard)->use(_projection * command.toWorld)) {
        return;
    }
    (material.texture ? material.texture : _white.get())->bind();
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
