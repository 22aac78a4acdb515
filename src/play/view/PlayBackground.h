#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class Node;
class Timeline;
}  // namespace engine
class Fx;
class FxInfo;
struct PlayNodes;
struct WornSets;

/// The scenery behind the play, with its calm look and its fever look.
class PlayBackground {
public:
    /// Without a worn set, the layout's own picture stays, and fever changes nothing.
    PlayBackground(const PlayNodes& nodes, const WornSets& sets);

    engine::Node& node() const { return *_node; }

    void enterFever();
    void exitFever();

private:
    struct Segment {
        int first = 0;
        int last = 0;
    };

    /// One of the two looks.
    struct Mood {
        Segment leadIn;
        Segment loop;
        std::shared_ptr<FxInfo> effect;
    };

    void loadBackground(const PlayNodes& nodes, const std::string& folder, const std::string& tag);
    bool readConfig(const std::string& folder);
    /// Hurries to `catchUpFrame`, plays the mood's lead-in and stays in its loop.
    void changeTo(const Mood& mood, int catchUpFrame);
    void startEffect(const Mood& mood);
    void playLeadIn(const Mood& mood);
    void playLoop(const Mood& mood);

    engine::Ref<engine::Node> _node;
    /// Null for a set without a usable configuration.
    engine::Ref<engine::Timeline> _timeline;
    Mood _calm;
    Mood _fever;
    std::shared_ptr<Fx> _runningEffect;
};
