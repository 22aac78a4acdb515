#pragma once

#include "scenes/helpers/LayoutPanel.h"

/// The card that describes a song. Open it with `openOver`; it removes itself.
class RLayerMusicProperty : public LayoutPanel {
public:
    /// Null for a song that the catalogue lacks.
    static engine::Ref<RLayerMusicProperty> create(int musicId);
    bool init(int musicId);
};
