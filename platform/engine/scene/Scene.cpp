/*
 * Sizes a scene to the design area and draws it whole again once the lone child has left it.
 */
#include "engine/scene/Scene.h"

#include "engine/Director.h"

namespace engine {

Ref<Scene> Scene::create() {
    return makeRef<Scene>();
}

Scene::Scene() {
    Node::setContentSize(Director::getInstance().getDesignSize());
}

Node& Scene::drawnNode() {
    return _drawnAlone && _drawnAlone->getParent() == this ? *_drawnAlone : *this;
}

}  // namespace engine
