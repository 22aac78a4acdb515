#pragma once

#include "model/RecordsFwd.h"
#include "ui/cards/PropertyCard.h"

/// The card that describes a song. Add it with `UIUtils::addNodeFadeIn`, which passes over null; it removes itself.
class RLayerMusicProperty : public PropertyCard {
public:
    /// Null for a song that the catalogue lacks.
    static engine::Ref<RLayerMusicProperty> create(int musicId);
    bool init(int musicId);

private:
    void show(const model::Music& music);
};
