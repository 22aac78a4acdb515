#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen, as large as the design area.
class Scene : public Node {
public:
    static Ref<Scene> create();
    Scene();
};

}  // namespace engine
