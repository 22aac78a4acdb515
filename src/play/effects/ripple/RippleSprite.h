#pragma once

#include "engine/scene/Sprite.h"
#include "play/effects/mesh/CindexVBO.h"
#include "play/effects/ripple/RippleCells.h"
#include "play/effects/ripple/RippleSurface.h"

namespace water {

using ::CindexVBO;
using ::Cmesh;

/// A picture that wobbles like water where it is touched. Its creator schedules its update.
class RippleSprite : public engine::Sprite {
public:
    /// `rect` is the part of the texture to show; the grid steps are in its pixels.
    static engine::Ref<RippleSprite> create(engine::Texture* texture, const engine::Rect& rect, float gridStepX,
                                            float gridStepY);
    bool init(engine::Texture* texture, const engine::Rect& rect, float gridStepX, float gridStepY);

    /// Steps the waves at most once a frame and 45 times a second. A new colour shows from the next step on.
    void update(float seconds) override;
    /// `point` is in the parent's space, `radius` in the sprite's own.
    void doTouch(engine::Vec2 point, float depth, float radius);

    const RippleSurface& getSurface() const { return _surface; }
    const Cmesh& getMesh() const { return _mesh; }
    /// Which cells the next drawing shows through their triangles while the water is not calm.
    const RippleCells& getCells() const { return _cells; }

protected:
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    void buildMesh(const engine::Rect& rect, engine::Size textureSize);
    void sortCells();
    void onDraw();

    RippleSurface _surface;
    Cmesh _mesh;
    CindexVBO _buffers;
    std::vector<Cv2> _restTexCoords;
    RippleCells _cells;
    engine::Color _meshColor;
    float _secondsSinceStep = 0;
    // Buffers are filled when drawing, the only time that a GL context is certain.
    bool _meshSubmitted = false;
    bool _texCoordsChanged = false;
    bool _trianglesChanged = false;
    bool _colorsChanged = false;
};

}  // namespace water
