#pragma once

#include "engine/widgets/Widget.h"
#include "play/chart/ChartVocabulary.h"

/// The nodes of the play scene's layout that the player draws on, found and put in their order.
struct PlayNodes {
    /// The scene must have fitted its layers to the screen.
    explicit PlayNodes(engine::Node& scene);

    /// From a point of the design area to the play layer, which keeps its proportions on every screen.
    engine::Vec2 convertUIPosition(engine::Vec2 designPoint) const;
    /// Where a node of the layout stands on the play layer.
    engine::Vec2 positionOf(const engine::Node& node) const;
    /// Moves a node of the panel onto the note layer, to the same place and hidden.
    void moveOntoNoteLayer(engine::Node& node, int zOrder) const;

    /// Keeps all the others alive.
    engine::Ref<engine::Widget> root;
    /// Everything but the panel: what may be drawn at half the resolution.
    engine::Widget* stage;
    engine::Widget* back;
    engine::Widget* underLayer;
    engine::Widget* budLayer;
    engine::Widget* bloomLayer;
    engine::Widget* lightAboveFlowers;
    engine::Widget* lightBelowFlowers;
    engine::Widget* noteLayer;
    engine::Widget* laneFoot;
    engine::Widget* panel;
    engine::Widget* pauseButton;

    /// Where each lane crosses the judge line.
    PerSide<engine::Vec2> judgePoints;
    /// The side of a note's head.
    float noteSize = 0;
};
