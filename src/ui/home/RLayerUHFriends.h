#pragma once

#include <functional>

#include "ui/home/RLayerUserHomeBase.h"

namespace engine {
class ListView;
}

/// The friends tab: a page of friends to send stamina to, and a page of the gifts that they have sent. Both are built
/// once, and a button changes only after the server has agreed.
class RLayerUHFriends : public RLayerUserHomeBase {
public:
    static engine::Ref<RLayerUHFriends> create();
    bool init();

    void updateWindow() override {}
    void doVisible() override;

private:
    void initFriendList();
    void initFriendDonates();
    void initTagButtons();
    /// Runs the step once the user store holds these users, or the server has said which it knows.
    void withUsers(std::vector<int> ids, std::function<void()> step);
    void appendFriend(int id);
    void appendGift(int giverId, bool received);
    void showPage(bool friends);
    void updateEmptyStates();
    void addFriend();
    void guideLayout();

    engine::Widget* _friendsPanel = nullptr;
    engine::Widget* _buttonsPanel = nullptr;
    engine::Widget* _addButton = nullptr;
    engine::ListView* _friendList = nullptr;
    engine::ListView* _giftList = nullptr;
};
