/*
 * Holds a picture as a sprite frame and turns it into textured rectangles. Images, textures and
 * frame names all lead to `setSpriteFrame`, which also resets the content size. Drawing goes
 * through `drawPatch`, which mirrors the patch, cuts it to the visible shares and converts picture
 * coordinates into texture coordinates.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

/// The part of `to` that corresponds to `part` of `from`.
Rect mapPart(const Rect& part, const Rect& from, const Rect& to) {
    const float scaleX = to.size.width / from.size.width;
    const float scaleY = to.size.height / from.size.height;
    return {to.minX() + (part.minX() - from.minX()) * scaleX, to.minY() + (part.minY() - from.minY()) * scaleY,
            part.size.width * scaleX, part.size.height * scaleY};
}

}  // namespace

Ref<Sprite> Sprite::create() {
    return makeRef<Sprite>();
}

Ref<Sprite> Sprite::create(const std::string& imagePath) {
    auto sprite = create();
    sprite->setImage(imagePath);
    return sprite;
}

Ref<Sprite> Sprite::createWithFrame(const std::string& frameName) {
    return createWithFrame(SpriteFrameCache::getInstance().get(frameName));
}

Ref<Sprite> Sprite::createWithFrame(Ref<SpriteFrame> frame) {
    auto sprite = create();
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setSpriteFrame(Ref<SpriteFrame> frame) {
    _frame = std::move(frame);
    // Without a frame the size falls to zero, so a stretched size does not outlive its picture.
    setContentSize(_frame ? _frame->getOriginalSize() : Size());
}

void Sprite::setFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance().get(frameName));
}

void Sprite::setImage(const std::string& imagePath) {
    setTexture(TextureCache::getInstance().load(imagePath));
}

void Sprite::setTexture(Ref<Texture> texture) {
    // Measured before the texture is moved away on the next line.
    const Rect whole({}, texture ? texture->getSize() : Size());
    setTexture(std::move(texture), whole);
}

void Sprite::setTexture(Ref<Texture> texture, const Rect& pixels) {
    setSpriteFrame(texture ? makeRef<SpriteFrame>(std::move(texture), pixels) : nullptr);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (_frame) {
        drawPatch(renderer, toWorld, {{}, _frame->getOriginalSize()}, {{}, getContentSize()});
    }
}

Material Sprite::getMaterial() const {
    return {getTexture(), _program.get(), _blend, getGlobalZOrder()};
}

// Needs a frame, which `draw` checks beforehand.
void Sprite::drawPatch(Renderer& renderer, const Affine& toWorld, const Rect& source, const Rect& target) const {
    // An empty target shows nothing, and `mapPart` would divide by its size below.
    if (target.size.isEmpty()) {
        return;
    }
    Rect area = target;
    Rect picture = source;
    // Mirrors both the place and the picture. In content 100 wide, a patch from 10 to 30 moves to
    // 70 to 90, and its picture is read from right to left through a negative width.
    if (_flippedX) {
        area.origin.x = getContentSize().width - target.maxX();
        picture = {picture.maxX(), picture.minY(), -picture.size.width, picture.size.height};
    }
    if (_flippedY) {
        area.origin.y = getContentSize().height - target.maxY();
        picture = {picture.minX(), picture.maxY(), picture.size.width, -picture.size.height};
    }
    const Rect& frame = _frame->getRect();
    const Size texture = _frame->getTexture()->getSize();
    const auto add = [&](const Rect& shownArea, const Rect& shownPicture) {
        // Source y points up while frame pixels count down. For a frame whose pixels run from 64
        // to 96, the source from 0 to 8 takes rows 88 to 96.
        const Rect texCoords((frame.minX() + shownPicture.minX()) / texture.width,
                             (frame.maxY() - shownPicture.maxY()) / texture.height,
                             shownPicture.size.width / texture.width, shownPicture.size.height / texture.height);
        renderer.addRect(getMaterial(), toWorld, shownArea, texCoords, getDisplayedColor());
    };
    if (_visibleShares.size() == 1 && _visibleShares.front() == kWhole) {
        add(area, picture);
        return;
    }
    for (const Rect& share : _visibleShares) {
        // Shares apply after mirroring, so a bar keeps its side when flipped. With content 200
        // wide, a share of 0.3 shows 0 to 60, and a picture 100 wide is cut to 30 to match.
        const Rect shown = area.intersection(mapPart(share, kWhole, {{}, getContentSize()}));
        if (!shown.size.isEmpty()) {
            add(shown, mapPart(shown, area, picture));
        }
    }
}

Ref<Node> Sprite::cloneSelf() const {
    return makeRef<Sprite>(*this);
}

}  // namespace engine
