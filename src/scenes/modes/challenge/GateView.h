#pragma once

#include <functional>

#include "model/ModeRecords.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine
class RGame;

/// The list of a chapter's gates, and the panel that describes one of them.
class GateView {
public:
    /// The chapter must outlive the view.
    GateView(RGame& game, engine::Widget* content, const model::Challenge& chapter);

    /// `onTapped` gets the number of the gate.
    void initChallengeGateList(const std::function<void(int number)>& onTapped) const;
    /// Marks each item as passed, open or locked.
    void showGateStates() const;
    void selectItem(int number, bool byTap) const;
    void showGateInfo(const model::ChallengGate& gate) const;

private:
    void addAtlases() const;
    std::string nameFrame(int number) const;
    void showSong(engine::Widget* panel, int schemeId) const;

    RGame& _game;
    const model::Challenge& _chapter;
    engine::Widget* _content;
    engine::ListView* _list;
};
