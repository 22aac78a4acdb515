#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/PageView.h"
#include "ui/cards/Collection.h"

/// Gets a tapped entry that its player lacks, and the item that shows it.
using MissingItemHandler = std::function<void(const Collectible& entry, engine::Widget* item)>;

/// Replaces the view's pages with clones of the template, six entries to each, and an end marker.
void fillCollectionPages(engine::PageView& view, const engine::Widget& pageTemplate, TOGGLEVIEW kind,
                         const std::vector<Collectible>& entries, const MissingItemHandler& onMissingTapped);

/// Draws an item of such a page anew.
void refreshItem(engine::Widget* item, TOGGLEVIEW kind, const Collectible& entry);
