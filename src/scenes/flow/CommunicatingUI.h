#pragma once

#include "engine/Ref.h"
#include "engine/layout/HeldPictures.h"

namespace engine {
class Widget;
}
class RGame;

/// The busy overlay: dims the current scene and takes its touches while requests are in flight.
class CommunicatingUI {
public:
    explicit CommunicatingUI(RGame* game);

    /// One request more.
    void show();
    /// One request fewer, if there is any.
    void remove();
    bool isBusy() const { return _busyCount > 0; }

private:
    void addSpinner();

    RGame* _game;
    engine::Ref<engine::Widget> _overlayRoot;
    engine::Widget* _grayBack;
    engine::Widget* _spinnerPanel;
    int _busyCount = 0;
    /// The spinner's, held for good: it shows over any scene at any time, and loading them in the frame that first
    /// shows it would cost that frame their upload.
    engine::HeldPictures _pictures;
};
