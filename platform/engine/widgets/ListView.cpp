/*
 * Stacks the nodes of a scroll view's inner container along its axis. `doLayout` does all the
 * placing: it first measures the content to size the container, then positions each node. Changes
 * made through the list lay it out at once, and `glide` does so again to pick up changes made to
 * the items directly.
 */
#include "engine/widgets/ListView.h"

#include "engine/widgets/Lookup.h"

namespace engine {

Ref<ListView> ListView::create() {
    return makeRef<ListView>();
}

Ref<Node> ListView::cloneSelf() const {
    return makeRef<ListView>(*this);
}

std::vector<Widget*> ListView::getItems() const {
    std::vector<Widget*> items;
    // Nodes that are not widgets are skipped here, so an item's index can differ from its place in
    // the content.
    for (const auto& node : getContent()) {
        if (auto* item = dynamic_cast<Widget*>(node.get())) {
            items.push_back(item);
        }
    }
    return items;
}

int ListView::getItemCount() const {
    return static_cast<int>(getItems().size());
}

Widget* ListView::getItem(int index) const {
    const std::vector<Widget*> items = getItems();
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

void ListView::pushBackItem(Ref<Widget> item) {
    addChild(std::move(item));
}

void ListView::attachChild(Ref<Node> child) {
    ScrollView::attachChild(std::move(child));
    doLayout();
}

void ListView::setItemTemplate(Ref<Widget> item) {
    _itemTemplate = std::move(item);
    // The member already holds a reference here, so the template outlives its removal from the
    // parent.
    if (_itemTemplate) {
        _itemTemplate->removeFromParent();
    }
    doLayout();
}

Widget* ListView::pushBackTemplateItem() {
    const Ref<Widget> item = _itemTemplate ? cloneOf(*_itemTemplate) : Widget::create();
    item->setVisible(true);
    pushBackItem(item);
    return item;
}

void ListView::removeItem(int index) {
    getInnerContainer()->removeChild(getItem(index));
    doLayout();
}

void ListView::removeAllItems() {
    getInnerContainer()->removeAllChildren();
    _currentIndex = -1;
    doLayout();
    scrollToTop();
}

void ListView::scrollToItem(int index, float seconds) {
    // Positions must be current before the target is worked out from them.
    doLayout();
    if (const Widget* item = getItem(index)) {
        const Vec2 middle = item->getBoundingBox().center();
        const Vec2 half = getContentSize().center();
        const bool isRow = getAxis() == Axis::Horizontal;
        // Offsets run from the left of a row but from the top of a column, where y points up. With
        // an inner height of 1000, an item centred at y 700 and a view 400 high, the result is
        // 1000 - 700 - 200 = 100.
        scrollTo(isRow ? middle.x - half.x : getInnerContainerSize().height - middle.y - half.y, seconds);
    }
}

void ListView::setGap(float gap) {
    _gap = gap;
    doLayout();
}

void ListView::setPadding(float padding) {
    _padding = padding;
    doLayout();
}

void ListView::doLayout() {
    const bool isRow = getAxis() == Axis::Horizontal;
    const auto extent = [isRow](const Rect& box) { return isRow ? box.size.width : box.size.height; };

    // Each visible item adds one gap, which is one too many, so a gap is taken off beforehand.
    // Three items of 100 with gap 10 and padding 5 give 0 + 3 * 110 = 330.
    float length = 2 * _padding - _gap;
    for (const auto& item : getContent()) {
        length += item->isVisible() ? extent(item->getBoundingBox()) + _gap : 0;
    }
    setInnerContainerSize(isRow ? Size(length, 0) : Size(0, length));

    const Size inner = getInnerContainerSize();
    float start = _padding;
    for (const auto& item : getContent()) {
        const Rect box = item->getBoundingBox();
        const float middle = start + extent(box) / 2;
        const Vec2 wanted = isRow ? Vec2(middle, inner.height / 2) : Vec2(inner.width / 2, inner.height - middle);
        // The difference between position and box centre keeps the item centred whatever its
        // anchor point is.
        item->setPosition(wanted + (item->getPosition() - box.center()));
        // A hidden item is placed too but takes no room, so the next one starts at the same spot.
        start += item->isVisible() ? extent(box) + _gap : 0;
    }
}

void ListView::glide(float seconds) {
    doLayout();
    ScrollView::glide(seconds);
}

}  // namespace engine
