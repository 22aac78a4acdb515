#pragma once

#include <memory>
#include <set>
#include <vector>

#include "scenes/flow/SceneIds.h"

namespace engine {
class Node;
}
namespace model {
class User;
}

/// The red-dot notices. A badge of the current scene is visible while one of the notices it listens to is raised.
class MsgManager {
public:
    enum EMSG : int {
        EMSG_None = 0,
        EMSG_Mail = 1,
        EMSG_MonthCardAward = 2,
        EMSG_LoginAward = 3,
        EMSG_FriendDonation = 4,
        EMSG_ChestFree = 5,
        EMSG_HeadImage = 6,
        EMSG_EquipBackground = 7,
        EMSG_EquipSkin = 8,
        EMSG_EquipNote = 9,
        EMSG_EquipFlower = 10,
        EMSG_EquipLightingEffect = 11,
        EMSG_HeadImagePiece = 12,
        EMSG_EquipPiece = 13,
    };

    static std::shared_ptr<MsgManager> create();
    MsgManager();
    ~MsgManager();

    /// Replaces what the badge listens to, and shows it when one of the notices is raised. It is never hidden here:
    /// badges start hidden in their layouts. A badge is not kept alive, and is forgotten when it dies.
    void subscribe(const std::vector<EMSG>& notices, SceneIds::EScene scene, engine::Node* badge);
    /// Adds to what the badge listens to.
    void subscribe(EMSG notice, SceneIds::EScene scene, engine::Node* badge);
    /// The same for the child "image_notice" of the node.
    void subscribeWithParent(const std::vector<EMSG>& notices, SceneIds::EScene scene, engine::Node* parent);
    void subscribeWithParent(EMSG notice, SceneIds::EScene scene, engine::Node* parent);
    void cleanSubscribers(SceneIds::EScene scene);

    void receiveNotice(EMSG notice);
    /// Lowers the notice and brings the current scene's badges up to date.
    void readNotice(EMSG notice);
    /// Lowers the notice and brings only this badge up to date.
    void readNotice(EMSG notice, engine::Node* badge);
    /// For a new login, which must not inherit the previous player's notices.
    void clearNotices();
    bool isRaised(EMSG notice) const { return _raised.contains(notice); }

    /// Raises the notices that a login reply implies.
    void initNoticeWithUser(const model::User& user);

private:
    struct Badge;

    std::vector<EMSG> noticesOf(const engine::Node* node) const;
    bool isAnyRaised(const std::vector<EMSG>& notices) const;
    std::vector<const Badge*> badgesOfCurrentScene() const;
    void refreshCurrentScene();

    std::set<EMSG> _raised;
    std::vector<Badge> _badges;
};
