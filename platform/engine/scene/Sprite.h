#pragma once

#include <span>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/Program.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

struct Material;

/// A picture. Setting one gives the sprite that picture's size; setting the content size afterwards stretches it.
/// A missing picture is reported and drawn as nothing, so no `create` yields null.
class Sprite : public Node {
public:
    static Ref<Sprite> create();
    static Ref<Sprite> create(const std::string& imagePath);
    static Ref<Sprite> createWithFrame(const std::string& frameName);
    static Ref<Sprite> createWithFrame(Ref<SpriteFrame> frame);
    Sprite();

    /// Null while there is no picture.
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    Texture* getTexture() const { return _frame ? _frame->getTexture() : nullptr; }
    /// Every way of setting the picture ends here.
    virtual void setSpriteFrame(Ref<SpriteFrame> frame);
    /// By its name in the sprite-frame cache.
    void setFrame(const std::string& frameName);
    void setImage(const std::string& imagePath);
    void setTexture(Ref<Texture> texture);
    /// `pixels` is measured from the texture's top left.
    void setTexture(Ref<Texture> texture, const Rect& pixels);

    /// Mirrors the picture, not the children.
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    /// Shows only this part of the content, given in shares of its size: {0, 0, 0.3f, 1} is a bar at 30 %.
    void setVisibleShare(const Rect& share) { _visibleShares.assign(1, share); }
    /// Shows only these parts, in the same shares. They must not overlap, or what they share is drawn twice.
    void setVisibleShares(std::span<const Rect> shares) { _visibleShares.assign(shares.begin(), shares.end()); }

    BlendFunc getBlendFunc() const { return _blend; }
    void setBlendFunc(BlendFunc blend) { _blend = blend; }
    /// Null stands for the standard textured program.
    Program* getProgram() const { return _program.get(); }
    void setProgram(Ref<Program> program) { _program = std::move(program); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Ref<Node> cloneSelf() const override;

    Material getMaterial() const;
    /// Stretches the part `source` of the picture over `target` in this node's space; y is up in both.
    void drawPatch(Renderer& renderer, const Affine& toWorld, const Rect& source, const Rect& target) const;

private:
    Ref<SpriteFrame> _frame;
    Ref<Program> _program;
    std::vector<Rect> _visibleShares{Rect(0, 0, 1, 1)};
    BlendFunc _blend = kAlphaBlend;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace engine
