#include "scenes/flow/RScene.h"

#include "core/RGame.h"

void RScene::initIScene(RGame* game) {
    _game = game;
    schedule("updateCustom", [this](float dt) { updateCustom(dt); });
}

void RScene::updateCustom(float dt) {
    _game->update(dt);
}
