#pragma once

#include <string>
#include <vector>

#include "engine/widgets/PageView.h"
#include "scenes/modes/songs/ChartLists.h"

class MusicCache;

// A carousel of the free mode shows its charts as the spines of records on a shelf. At rest the spines step aside for
// the panel of the middle one.

/// One spine for each chart, then the mystery spine, which stands for one of them; all repeated until the shelf is
/// full. A spine's tag is its place in the round, from 1, and the shelf's tag is one more than the last place.
void fillShelf(engine::PageView& shelf, const engine::Widget& spineTemplate, const std::vector<model::Scheme>& charts,
               const ChartScores& scores, MusicCache& songs);

bool isOnMysteryPage(const engine::PageView& shelf);
/// As in "3/7"; "0/0" on an empty shelf.
std::string shelfIndexText(const engine::PageView& shelf);

void openShelf(const engine::PageView& shelf, float seconds);
void closeShelf(const engine::PageView& shelf, float seconds);
