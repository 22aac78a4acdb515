/*
 * Works out from the number of charts which of the three slots are shown, and lets the caller's
 * function fill those.
 */
#include "scenes/helpers/SongSlots.h"

#include "engine/widgets/Lookup.h"

void fillSongSlots(engine::Node* panel, const std::string& prefix, const std::vector<int>& schemeIds,
                   const std::function<void(engine::Widget* slot, int schemeId)>& fill) {
    constexpr std::size_t kMiddleSlot = 2;
    const std::size_t count = std::min(schemeIds.size(), kSongSlotCount);
    auto schemeId = schemeIds.begin();
    for (std::size_t number = 1; number <= kSongSlotCount; ++number) {
        engine::Widget* slot = engine::child(panel, prefix + std::to_string(number));
        // The middle slot serves one or three charts, the outer ones two or three. So as many
        // slots show as there are charts to deal, and the iterator stays inside the list.
        slot->setVisible(number == kMiddleSlot ? count % 2 == 1 : count > 1);
        if (slot->isVisible()) {
            fill(slot, *schemeId++);
        }
    }
}
