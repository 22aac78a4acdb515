#pragma once

#include "engine/widgets/Widget.h"
#include "model/RecordsFwd.h"

namespace engine {
class ListView;
}

enum ERankType : int { ERankType_Friend = 1, ERankType_World = 2 };

/// The whole board of the chart that was fetched last, beside its song's credits. It works on widgets that it puts
/// into a scene's layout, and so belongs to that scene.
class ChartBoardWindow {
public:
    /// Adds the window, hidden, to the layout's "background". Cards of players open over the layout.
    explicit ChartBoardWindow(engine::Widget* sceneLayout);
    ChartBoardWindow(const ChartBoardWindow&) = delete;
    ChartBoardWindow& operator=(const ChartBoardWindow&) = delete;

    void showFriendOrWolrdRankList(ERankType type);

private:
    void addRow(int place, const model::RankingItemA& entry, const model::User& user);
    void showCredits(const model::Music& song) const;
    void showUserInfos(const model::User& user) const;
    void closeRankListLayout() const;

    engine::Ref<engine::Widget> _root;
    engine::ListView* _list;
};
