#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/widgets/Widget.h"
#include "model/Enums.h"

namespace engine {
class ListView;
}
class RGame;

/// The game's boards, each as the world's leaders or as the player's friends. The hub keeps the window and adds its
/// root to the screen. The root brings a user bar of its own, whose back button leads to a fresh hub.
class RankingWindow : public std::enable_shared_from_this<RankingWindow> {
public:
    static std::shared_ptr<RankingWindow> create(RGame* game);
    /// Takes the root off the screen.
    virtual ~RankingWindow();

    engine::Widget* getRoot() const { return _root; }
    /// Asks the server first when the kept board is missing or old.
    void showRanking(RankingType type);

private:
    bool init(RGame* game);
    void initTypeButtons();
    void changeType(RankingType type);
    void markTypeButton(RankingType type) const;
    void showWorldRanking(bool world);
    void syncRanking(RankingType type);
    /// Shows the board just fetched, once the leaders that the user store lacks have been fetched too.
    void syncUsers(RankingType type);
    void showRankingUI(RankingType type, bool world);
    void guideLayout() const;

    RGame* _game = nullptr;
    engine::Ref<engine::Widget> _root;
    engine::Widget* _content = nullptr;
    engine::ListView* _list = nullptr;
    std::optional<RankingType> _shownType;
    bool _showsWorld = true;
};
