#pragma once

#include "model/UserRecords.h"
#include "scenes/helpers/LayoutPanel.h"

class RGame;

/// One player's profile and collection, over a list of players. It is made for one showing: add it to a node that
/// covers the screen, then call `show`.
class RLayerUserInfoCard : public LayoutPanel {
public:
    static engine::Ref<RLayerUserInfoCard> create(RGame* game);
    bool init(RGame* game);

    void show(const model::User& user, bool isSelfOrFriend);
    /// Removes the card, and shows its parent's "ranklist_background" again.
    void hide();
};
