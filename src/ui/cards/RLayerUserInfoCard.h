#pragma once

#include <array>

#include "model/UserRecords.h"
#include "scenes/helpers/LayoutPanel.h"
#include "ui/cards/Collection.h"

namespace engine {
class PageView;
}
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

private:
    void initUI();
    void onCloseClicked();
    void showProfile();
    void showWornEquips();
    void initPageViews();
    void onToggleClicked(TOGGLEVIEW kind);
    void togglePageView(TOGGLEVIEW kind) const;
    void onAddFriendClicked() const;
    /// Offers the viewer what the shown player lacks, unless he has it himself.
    void onItemClicked(TOGGLEVIEW kind, const Collectible& entry, engine::Widget* item);

    RGame* _game = nullptr;
    model::User _user;
    std::array<engine::PageView*, kToggleViewCount> _pageViews{};
    engine::Ref<engine::Widget> _pageTemplate;
};
