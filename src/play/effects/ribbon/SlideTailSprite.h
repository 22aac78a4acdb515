#pragma once

#include "engine/scene/Sprite.h"
#include "play/effects/mesh/CindexVBO.h"
#include "play/effects/ribbon/RibbonMesher.h"

/// A fading ribbon along the way that this node has moved. Its owner moves it and schedules its update.
class SlideTailSprite : public engine::Sprite {
public:
    static engine::Ref<SlideTailSprite> create(const std::string& texturePath);
    bool init(const std::string& texturePath);

    void setMinFootprintDistance(float points) { _minFootprintDistance = points; }
    /// Oldest first, in world space.
    const std::vector<CfootPrint>& getFootprints() const { return _footprints; }

    /// Lays and fades footprints. The fade is per call, whatever the time.
    void update(float seconds) override;
    /// From footprints in this node's space. Not re-entrant: all ribbons share the work lists.
    void generateMesh(const std::vector<CfootPrint>& footprints, Cmesh& mesh) const;

protected:
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    engine::Vec2 getWorldPosition() const;
    void onDraw();

    std::vector<CfootPrint> _footprints;
    float _minFootprintDistance = 10;
    /// Made as the ribbon is drawn, and drawn when the pass runs.
    Cmesh _mesh;
    CindexVBO _buffers;
};
