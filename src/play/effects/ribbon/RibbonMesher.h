#pragma once

#include "play/effects/ribbon/RibbonStrip.h"

struct CfootPrint {
    engine::Vec2 position;
    /// 0..1
    float alpha = 0;
};

/// Turns footprints into a ribbon's mesh. It keeps its work lists, so that a frame allocates nothing.
class RibbonMesher {
public:
    /// The footprints come oldest first; one that repeats its predecessor's position is skipped. A short ribbon is
    /// fainter than the colour's alpha.
    void build(std::span<const CfootPrint> footprints, engine::Color color, Cmesh& mesh);

    const RibbonStrip& getLeftStrip() const { return _left; }
    const RibbonStrip& getRightStrip() const { return _right; }

private:
    void trace(std::span<const CfootPrint> footprints, float opacity);

    std::vector<RibbonSegment> _segments;
    RibbonStrip _left{RibbonStrip::Side::Left};
    RibbonStrip _right{RibbonStrip::Side::Right};
};
