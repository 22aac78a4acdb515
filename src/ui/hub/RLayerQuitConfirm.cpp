/*
 * Offers two ways out, which both log the player out and differ only in the quit type that they
 * set.
 */
#include "ui/hub/RLayerQuitConfirm.h"

#include "core/RGame.h"
#include "scenes/helpers/Taps.h"

namespace {

void leave(EQuitType how) {
    RGame* game = RGame::getInstance();
    // Set before `logout`, so the chosen type is already in place when the logout runs.
    game->setQuitType(how);
    game->logout();
}

}  // namespace

engine::Ref<RLayerQuitConfirm> RLayerQuitConfirm::create() {
    return engine::makeInitialised<RLayerQuitConfirm>();
}

bool RLayerQuitConfirm::init() {
    initLayout("quit_confirm/quit_confirm.csb", "background");
    onSilentTap(widget("button_quit"), quitSystem);
    onSilentTap(widget("button_reg"), regSystem);
    return true;
}

void RLayerQuitConfirm::quitSystem() {
    leave(EQuitType_QuitSystem);
}

void RLayerQuitConfirm::regSystem() {
    leave(EQuitType_RegSystem);
}
