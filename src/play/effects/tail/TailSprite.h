#pragma once

#include "engine/scene/Sprite.h"
#include "play/effects/tail/TailPath.h"

/// The band that shows the path of a hold or a turn. It is eaten from its start as the finger follows it.
class TailSprite : public engine::Sprite {
public:
    struct Vertex {
        engine::Vec2 position;
        engine::Vec2 texCoord;
    };

    static engine::Ref<TailSprite> create(const std::string& flowerTag);
    /// Adds the frames of that flower set, and fits the finger's reach to the screen.
    bool init(const std::string& flowerTag);

    /// Lays the flower set's band on the layer. The kind is "long" for a hold; any other is a turn.
    void addToScene(engine::Node& tailLayer, const std::string& kind, std::vector<engine::Vec2> points);
    /// Moves the band from among the dimmed buds to the open flowers. Its actions stop.
    void transToBloom(engine::Node& bloomLayer);
    /// Stretches the frame once along the points, which are in this node's space. Without the frame there is no band,
    /// but the path can still be followed.
    void generateFlowerCurve(const std::string& frameName, std::vector<engine::Vec2> points);
    void resetTailSprite();

    /// The path point that the finger has reached, or (0, 0) when it is too far from the path.
    engine::Vec2 moveWithTouch(engine::Vec2 point) { return _path.follow(point, _aspectFactor); }
    engine::Vec2 getCurOffsetPositon() const { return _path.getCursorPoint(); }
    /// A triangle strip with two vertices for each point.
    const std::vector<Vertex>& getStrip() const { return _strip; }
    /// The pairs of the strip, by index, that drawing goes through: the first two, the last, and enough between them
    /// that the band looks as the whole strip would (`MakeStrip`).
    const std::vector<std::uint32_t>& getDrawnPairs() const { return _drawnPairs; }

protected:
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    void MakeStrip();
    /// Whether the pairs between `first` and `last` can be left out of drawing.
    bool liesOnChord(std::size_t first, std::size_t last) const;
    void onDraw() const;

    /// Apart from the sprite's own picture, which would give it a size and so shift the points.
    engine::Ref<engine::SpriteFrame> _band;
    std::string _flowerTag;
    TailPath _path;
    std::vector<Vertex> _strip;
    std::vector<std::uint32_t> _drawnPairs;
    /// The strip from the cursor on, through the drawn pairs: made as the tail is drawn, and drawn when the pass runs.
    std::vector<Vertex> _drawn;
    float _aspectFactor = 1;
};
