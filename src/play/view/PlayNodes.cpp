/*
 * Looks up the layers of a laid-out scene once, gives some of them their drawing order and works
 * out where the notes are judged. The constructor's lookups depend on the member order of the
 * struct, since later nodes are searched for inside earlier ones. Its body already uses
 * positionOf(), which needs noteLayer to be found.
 */
#include "play/view/PlayNodes.h"

#include "engine/widgets/Lookup.h"
#include "scenes/helpers/UIUtils.h"

using namespace engine;

namespace {

Widget* ordered(Node* parent, std::string_view name, int zOrder) {
    Widget* widget = child(parent, name);
    widget->setLocalZOrder(zOrder);
    return widget;
}

}  // namespace

PlayNodes::PlayNodes(Node& scene)
    : root(child(&scene, "Scene")),
      stage(child(root, "dynamic_resolution")),
      back(ordered(stage, "back", -9999)),
      underLayer(child(stage, "UnderUI")),
      budLayer(ordered(underLayer, "FlowerFade", 160'000)),
      bloomLayer(ordered(underLayer, "Flower", 200'000)),
      lightAboveFlowers(ordered(underLayer, "FlowerUpper", 250'000)),
      lightBelowFlowers(ordered(underLayer, "FlowerUnder", 150'000)),
      noteLayer(child(stage, "OnUI")),
      laneFoot(ordered(stage, "guidao/panel_notes_adapt", 400'000)),
      panel(child(root, "game_play_panel_back")),
      pauseButton(ordered(panel, "button_pause", 1'000'000)) {
    Widget* left = child(laneFoot, "note_left");
    Widget* right = child(laneFoot, "note_right");
    left->setVisible(false);
    right->setVisible(false);
    // The right point borrows the left marker's height, so both judge points lie on one level
    // line.
    judgePoints = {positionOf(*left), Vec2(positionOf(*right).x, positionOf(*left).y)};
    noteSize = left->getContentSize().width * laneFoot->getScaleX();
}

Vec2 PlayNodes::convertUIPosition(Vec2 designPoint) const {
    const Size design = UIUtils::getScreenDesignSize();
    const Size layer = noteLayer->getContentSize();
    // Each axis scales by itself: with a design width of 1280 and a layer 1600 wide, x = 640
    // becomes 800.
    return {designPoint.x * (layer.width / design.width), designPoint.y * (layer.height / design.height)};
}

Vec2 PlayNodes::positionOf(const Node& node) const {
    return convertUIPosition(node.convertToWorldSpace(node.getAnchorPointInPoints()));
}

void PlayNodes::moveOntoNoteLayer(Node& node, int zOrder) const {
    // The place is read first, while the node still has its old position and parent.
    node.setPosition(positionOf(node));
    node.setVisible(false);
    noteLayer->addChild(&node, zOrder);
}
