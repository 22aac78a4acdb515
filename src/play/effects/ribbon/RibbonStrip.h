#pragma once

#include <span>

#include "play/effects/mesh/Cmesh.h"
#include "play/effects/mesh/Lines.h"

/// One quad of a ribbon. Left and right are as seen from the oldest footprint towards the newest.
struct Cquad {
    enum Corner { StartLeft, StartRight, EndLeft, EndRight };

    std::array<engine::Vec2, 4> corners;
    std::array<engine::Vec2, 4> texCoords;
    float alpha = kUnsetValue;
    std::array<float, 4> cornerAlpha{kUnsetValue, kUnsetValue, kUnsetValue, kUnsetValue};
    bool isJoin = false;
};

enum eTurnType { eTurnType_Right, eTurnType_Left, eTurnType_Straight, eTurnType_Back, eTurnType_End };

/// The stretch of a ribbon's path between two footprints.
struct RibbonSegment {
    engine::Vec2 from;
    engine::Vec2 to;
    /// Shares of the whole path's length.
    float startU = 0;
    float endU = 0;
    float alpha = 0;
    /// What the path does at `to`.
    eTurnType turn = eTurnType_End;
};

/// The half of a ribbon on one side of its path: a quad for each segment, and fans that round the turns.
class RibbonStrip {
public:
    enum class Side { Left, Right };
    static constexpr float kWidth = 20;

    explicit RibbonStrip(Side side);

    void build(std::span<const RibbonSegment> segments);
    /// From the oldest end.
    const std::vector<Cquad>& getQuads() const { return _quads; }
    /// The colour's alpha is replaced by that of each corner.
    void appendTo(Cmesh& mesh, Cv4 color) const;

private:
    Cquad segmentQuad(const RibbonSegment& segment) const;
    engine::Vec2 edgeOffset(const RibbonSegment& segment) const;
    void traceRim(engine::Vec2 from, engine::Vec2 to, bool isCap);
    void addFan(const RibbonSegment& before, const RibbonSegment& after, bool isCap);
    void fillCornerAlphas();

    /// The way this strip's fans sweep: 1 is counter-clockwise, on the right.
    float _sweep;
    float _edgeV;
    eTurnType _outerTurn;
    eTurnType _innerTurn;
    Cquad::Corner _startOnPath;
    Cquad::Corner _startOnEdge;
    Cquad::Corner _endOnPath;
    Cquad::Corner _endOnEdge;
    std::vector<Cquad> _quads;
    std::vector<engine::Vec2> _rim;
};
