/*
 * Ties a scene to the game: each scheduled tick goes on to the game stored by initIScene.
 */
#include "scenes/flow/RScene.h"

#include "core/RGame.h"
#include "scenes/flow/BoxPictures.h"

void RScene::initIScene(RGame* game) {
    _game = game;
    holdBoxPictures(getSceneModel(), _boxPictures);
    schedule("updateCustom", [this](float dt) { updateCustom(dt); });
}

void RScene::updateCustom(float dt) {
    _game->update(dt);
}
