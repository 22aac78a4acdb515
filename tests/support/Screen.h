#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Widget.h"

// Reads the running scene as a player sees it: hidden nodes are not there.
//
// A path is one name, or several joined by "/", each at any depth below the one before. Of several matches, those in
// the scene's front-most child come first, so an open box goes before the layout behind it; then the tree's order.

namespace support {

std::vector<engine::Node*> findAll(std::string_view path);
bool isShown(std::string_view path);
/// Throws, which fails the test, when nothing shown matches.
engine::Node* findNode(std::string_view path);

template <class T = engine::Widget>
T* find(std::string_view path) {
    return &dynamic_cast<T&>(*findNode(path));
}

/// What a text, a label, a button or a field shows.
std::string textOf(std::string_view path);
std::vector<std::string> shownTexts();
/// Whether any shown text holds this.
bool showsText(std::string_view part);

/// In design points.
engine::Vec2 centerOf(const engine::Node* node);
engine::Vec2 centerOf(std::string_view path);

}  // namespace support
