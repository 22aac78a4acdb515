/*
 * Lays footprints in world space as the node moves, fades them on each update, and draws the
 * ribbon through them. Drawing copies the footprints into shared work lists, moves the copy into
 * the node's space and builds the mesh there. The buffers are filled only in the callback given to
 * the renderer.
 */
#include "play/effects/ribbon/SlideTailSprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "play/effects/mesh/CGLProgramWithUnifos.h"

namespace {

constexpr float kStartAlpha = 1;
constexpr float kDecayFactor = 0.9f;
constexpr float kDecayStep = 0.01f;

struct WorkLists {
    std::vector<CfootPrint> footprints;
    RibbonMesher mesher;
};

}  // namespace

engine::Ref<SlideTailSprite> SlideTailSprite::create(const std::string& texturePath) {
    return engine::makeInitialised<SlideTailSprite>(texturePath);
}

bool SlideTailSprite::init(const std::string& texturePath) {
    setImage(texturePath);
    setProgram(CGLProgramWithUnifos::getTailEffect());
    setBlendFunc(engine::kAdditiveBlend);
    return true;
}

engine::Vec2 SlideTailSprite::getWorldPosition() const {
    return getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
}

void SlideTailSprite::update(float) {
    const engine::Vec2 here = getWorldPosition();
    // The test for an empty list comes first, since there is no last footprint to measure from.
    if (_footprints.empty() || here.distance(_footprints.back().position) > _minFootprintDistance) {
        _footprints.push_back({here, kStartAlpha});
    }
    for (CfootPrint& footprint : _footprints) {
        // A new footprint fades in the same call, from 1 to 0.89. The subtraction brings the alpha
        // down to exactly 0, after 23 calls, and the maximum holds it there.
        footprint.alpha = std::max(0.0f, footprint.alpha * kDecayFactor - kDecayStep);
    }
    // The oldest footprint still anchors the stretch to the second, so it goes only once both are
    // invisible. At least one footprint remains.
    if (_footprints.size() >= 2 && _footprints[0].alpha <= 0 && _footprints[1].alpha <= 0) {
        _footprints.erase(_footprints.begin());
    }
}

void SlideTailSprite::generateMesh(const std::vector<CfootPrint>& footprints, Cmesh& mesh) const {
    engine::immortal<WorkLists>().mesher.build(footprints, getDisplayedColor(), mesh);
}

void SlideTailSprite::draw(engine::Renderer& renderer, const engine::Affine& toWorld) {
    // The newest footprint is the brightest, and the ribbons of dead particles linger until their emitter goes.
    if (!getTexture() || getDisplayedOpacity() == 0 || _footprints.empty() || _footprints.back().alpha <= 0) {
        return;
    }
    WorkLists& work = engine::immortal<WorkLists>();
    work.footprints = _footprints;
    // The node's present place ends the ribbon, so that it reaches the node between footprints. It
    // is added to the copy only and never fades.
    work.footprints.push_back({getWorldPosition(), kStartAlpha});
    const engine::Affine toNode = getNodeToWorldTransform().inverse();
    for (CfootPrint& footprint : work.footprints) {
        footprint.position = toNode.apply(footprint.position);
    }
    generateMesh(work.footprints, _mesh);
    // Footprints that all share one position give no segments, and front() below needs a vertex.
    if (_mesh.positions.empty()) {
        return;
    }
    // Clipped to the mesh's own bounds, so that what it is drawn into knows where it drew.
    Cv2 low = _mesh.positions.front();
    Cv2 high = low;
    for (const Cv2 position : _mesh.positions) {
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    renderer.pushClip(toWorld.bounds({low, {high.x - low.x, high.y - low.y}}));
    // The callback reads the mesh when it runs, so the mesh is kept in this node and not in the
    // shared lists, which the next ribbon overwrites.
    renderer.addCustom(getMaterial(), toWorld, [this] { onDraw(); });
    renderer.popClip();
}

void SlideTailSprite::onDraw() {
    _buffers.submit(_mesh, GL_STREAM_DRAW);
    _buffers.draw();
}
