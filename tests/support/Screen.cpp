/*
 * Finds nodes of the running scene by path and reads their texts. Every search starts from
 * shownNodes, which lists the visible nodes anew at each call, and findAll keeps those that isAt
 * accepts. The other lookups build on findAll, so they agree on what is shown and on which match
 * comes first. The pointers belong to the scene, so look a node up again after the scene has moved
 * on.
 */
#include "support/Screen.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"

namespace support {
namespace {

// A hidden node hides its whole subtree, even children that are themselves marked visible. A
// parent is listed before its children.
void collectShown(engine::Node* node, std::vector<engine::Node*>& shown) {
    if (node->isVisible()) {
        shown.push_back(node);
        for (const auto& child : node->getChildren()) {
            collectShown(child, shown);
        }
    }
}

std::vector<engine::Node*> shownNodes() {
    std::vector<engine::Node*> shown;
    if (const engine::Scene* scene = engine::Director::getInstance().getRunningScene()) {
        const auto& layers = scene->getChildren();
        // Walks the scene's direct children from last to first, as the last is in front. Below
        // them the order stays that of the tree.
        std::for_each(layers.rbegin(), layers.rend(), [&](const auto& layer) { collectShown(layer, shown); });
    }
    return shown;
}

// Matches from the last name backwards. For "box/list/close" the node must be named "close" and
// some ancestor must match "box/list". Each ancestor is tried, so a nearer "list" outside any
// "box" doesn't end the search.
bool isAt(const engine::Node* node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return node->getName() == path;
    }
    if (node->getName() != path.substr(slash + 1)) {
        return false;
    }
    for (const engine::Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (isAt(ancestor, path.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

std::string textShownBy(const engine::Node* node) {
    if (const auto* text = dynamic_cast<const engine::Text*>(node)) {
        return text->getString();
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        return label->getString();
    }
    if (const auto* button = dynamic_cast<const engine::Button*>(node)) {
        return button->getTitleText();
    }
    const auto* field = dynamic_cast<const engine::TextField*>(node);
    // Other kinds of node give an empty text, which shownTexts leaves out.
    return field ? field->getShownString() : "";
}

}  // namespace

std::vector<engine::Node*> findAll(std::string_view path) {
    std::vector<engine::Node*> nodes = shownNodes();
    std::erase_if(nodes, [path](const engine::Node* node) { return !isAt(node, path); });
    return nodes;
}

bool isShown(std::string_view path) {
    return !findAll(path).empty();
}

engine::Node* findNode(std::string_view path) {
    const std::vector<engine::Node*> nodes = findAll(path);
    if (nodes.empty()) {
        throw std::runtime_error("\"" + std::string(path) + "\" is not on the screen");
    }
    return nodes.front();
}

std::string textOf(std::string_view path) {
    return textShownBy(findNode(path));
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const engine::Node* node : shownNodes()) {
        if (std::string text = textShownBy(node); !text.empty()) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

bool showsText(std::string_view part) {
    // Looks at one node's text at a time, so a phrase split over two labels is not found.
    return std::ranges::any_of(shownTexts(), [part](const auto& text) { return text.find(part) != std::string::npos; });
}

engine::Vec2 centerOf(const engine::Node* node) {
    return node->getWorldBoundingBox().center();
}

engine::Vec2 centerOf(std::string_view path) {
    return centerOf(findNode(path));
}

}  // namespace support
