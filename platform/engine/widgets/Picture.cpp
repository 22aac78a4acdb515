/*
 * Looks pictures up by name and fits a sprite, sliced or whole, into a widget's area.
 */
#include "engine/widgets/Picture.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Ref<SpriteFrame> loadPicture(const std::string& name, PictureSource source) {
    const SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    if (name.empty()) {
        return nullptr;
    }
    // With Any, a cached frame wins over a file of the same name. With Frame, a miss does not fall
    // back to the files.
    if (source == PictureSource::Frame || (source == PictureSource::Any && frames.find(name))) {
        return frames.get(name);
    }
    const Ref<Texture> texture = TextureCache::getInstance().load(name);
    return texture ? makeRef<SpriteFrame>(texture, Rect({}, texture->getSize())) : nullptr;
}

void Picture::setBorders(Insets borders) {
    _borders = borders;
    _isSliced = true;
}

Size Picture::getNaturalSize() const {
    return getSpriteFrame() ? getSpriteFrame()->getOriginalSize() : Size();
}

void Picture::fill(Size area) {
    const Size natural = getNaturalSize();
    const Size third = natural / 3;
    setInsets(_isSliced ? _borders.value_or(Insets{third.width, third.height, third.width, third.height}) : Insets{});
    setPosition(area.center());
    if (_keepsProportions && !natural.isEmpty()) {
        // The smaller ratio wins: 200 x 100 in an area of 100 x 100 gives min(0.5, 1) and so 100 x
        // 50. The centre was taken from the full area beforehand.
        area = natural * std::min(area.width / natural.width, area.height / natural.height);
    }
    setContentSize(area);
}

}  // namespace engine
