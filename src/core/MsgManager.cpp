/*
 * Keeps the set of raised notices and the list of badges that listen to them, and derives each
 * badge's visibility from both. Raising a notice shows only living badges of the current scene. A
 * badge of another scene catches up when it subscribes, since subscribing looks at what is already
 * raised.
 */
#include "core/MsgManager.h"

#include <algorithm>

#include "core/RGame.h"
#include "scenes/flow/RScene.h"

struct MsgManager::Badge {
    engine::WeakRef<engine::Node> node;
    SceneIds::EScene scene;
    std::vector<EMSG> notices;
};

namespace {

engine::Node* badgeOf(const engine::Node* parent) {
    return parent ? parent->getChildByName("image_notice") : nullptr;
}

}  // namespace

std::shared_ptr<MsgManager> MsgManager::create() {
    return std::make_shared<MsgManager>();
}

MsgManager::MsgManager() = default;
MsgManager::~MsgManager() = default;

void MsgManager::subscribe(const std::vector<EMSG>& notices, SceneIds::EScene scene, engine::Node* badge) {
    if (!badge) {
        return;
    }
    // Drops this badge's old entry, so that it has at most one, and clears out entries whose node
    // has died.
    std::erase_if(_badges, [badge](const Badge& held) { return !held.node.get() || held.node.get() == badge; });
    _badges.push_back({badge, scene, notices});
    if (isAnyRaised(notices)) {
        badge->setVisible(true);
    }
}

void MsgManager::subscribe(EMSG notice, SceneIds::EScene scene, engine::Node* badge) {
    // The list is copied before the other overload erases the entry: a badge on {1} that adds 2 is
    // stored again with {1, 2}. The scene given here replaces the earlier one.
    std::vector<EMSG> notices = noticesOf(badge);
    notices.push_back(notice);
    subscribe(notices, scene, badge);
}

void MsgManager::subscribeWithParent(const std::vector<EMSG>& notices, SceneIds::EScene scene, engine::Node* parent) {
    subscribe(notices, scene, badgeOf(parent));
}

void MsgManager::subscribeWithParent(EMSG notice, SceneIds::EScene scene, engine::Node* parent) {
    subscribe(notice, scene, badgeOf(parent));
}

void MsgManager::cleanSubscribers(SceneIds::EScene scene) {
    std::erase_if(_badges, [scene](const Badge& badge) { return badge.scene == scene; });
}

void MsgManager::receiveNotice(EMSG notice) {
    _raised.insert(notice);
    for (const Badge* badge : badgesOfCurrentScene()) {
        if (std::ranges::find(badge->notices, notice) != badge->notices.end()) {
            badge->node.get()->setVisible(true);
        }
    }
}

void MsgManager::readNotice(EMSG notice) {
    _raised.erase(notice);
    refreshCurrentScene();
}

// Other badges on the same notice keep their look until the next refresh. A badge that never
// subscribed has no notices and is hidden.
void MsgManager::readNotice(EMSG notice, engine::Node* badge) {
    _raised.erase(notice);
    if (badge) {
        badge->setVisible(isAnyRaised(noticesOf(badge)));
    }
}

void MsgManager::clearNotices() {
    _raised.clear();
    refreshCurrentScene();
}

void MsgManager::initNoticeWithUser(const model::User& user) {
    if (!user.getIsSuper() || !user.getIsReceiveSuperAward()) {
        receiveNotice(EMSG_MonthCardAward);
    }
    // The days are in ascending order, so the last one exceeds their number exactly when a day was missed.
    const std::vector<int>& days = user.getLoginAward().getReceivedDays();
    // Days {1, 2, 3} end in 3 and number 3, so nothing is raised; {1, 2, 4} end in 4 and number 3,
    // so it is. The empty check must come first, as back() needs an element.
    if (!days.empty() && days.back() != std::ssize(days)) {
        receiveNotice(EMSG_LoginAward);
    }
    if (!user.getUserFriends().getNotReceive().empty()) {
        receiveNotice(EMSG_FriendDonation);
    }
}

std::vector<MsgManager::EMSG> MsgManager::noticesOf(const engine::Node* node) const {
    const auto found = std::ranges::find(_badges, node, [](const Badge& badge) { return badge.node.get(); });
    return found == _badges.end() ? std::vector<EMSG>() : found->notices;
}

bool MsgManager::isAnyRaised(const std::vector<EMSG>& notices) const {
    return std::ranges::any_of(notices, [this](EMSG notice) { return isRaised(notice); });
}

// The pointers lead into _badges and hold only until that list changes. Dead nodes are left out,
// so callers use node.get() without a check. Without a current scene the result is empty.
std::vector<const MsgManager::Badge*> MsgManager::badgesOfCurrentScene() const {
    const RScene* scene = RGame::getInstance()->getCurrentScene();
    std::vector<const Badge*> badges;
    for (const Badge& badge : _badges) {
        if (scene && badge.scene == scene->getSceneModel() && badge.node.get()) {
            badges.push_back(&badge);
        }
    }
    return badges;
}

void MsgManager::refreshCurrentScene() {
    for (const Badge* badge : badgesOfCurrentScene()) {
        badge->node.get()->setVisible(isAnyRaised(badge->notices));
    }
}
