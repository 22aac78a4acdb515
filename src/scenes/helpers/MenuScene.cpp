/*
 * Builds a scene from one layout file; initMenu has to run before the widget lookups, which search
 * the layout it stores.
 */
#include "scenes/helpers/MenuScene.h"

#include "engine/layout/Layout.h"
#include "scenes/helpers/CommonUIHelper.h"

void MenuScene::initMenu(RGame* game, const std::string& layoutPath) {
    initIScene(game);
    _layout = engine::loadLayout(layoutPath);
    addChild(_layout);
}

void MenuScene::addCommonFlash() {
    CommonUIHelper::setFlashPlayForever(widget("backgroundnode"), "flash", "Flash/commonFlash/commonFlash.gaf");
}
