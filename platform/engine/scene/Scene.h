#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen, as large as the design area.
class Scene : public Node {
public:
    static Ref<Scene> create();
    Scene();

    /// Precedes each frame that is really drawn: the place to capture nodes into render textures.
    virtual void beforeDraw() {}
};

}  // namespace engine
