#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen, as large as the design area.
class Scene : public Node {
public:
    static Ref<Scene> create();
    Scene();

    /// Precedes each frame that draws the whole scene: the place to capture nodes into render textures.
    virtual void beforeDraw() {}

    /// While set, and still a child, `child` is the only part of the scene that frames draw: it hides the rest, whose
    /// pictures need not be ready yet. Null draws the whole scene again.
    void drawAlone(Ref<Node> child) { _drawnAlone = std::move(child); }
    /// What a frame draws: the scene, or the child drawn alone.
    Node& drawnNode();
    bool isDrawnWhole() { return &drawnNode() == this; }

private:
    Ref<Node> _drawnAlone;
};

}  // namespace engine
