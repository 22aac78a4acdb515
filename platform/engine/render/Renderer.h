#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Node;
class Program;
class QuadBuffers;
class Texture;

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color color;
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

/// How something is drawn. Neighbouring quads with equal materials share a draw call.
struct Material {
    /// Null is plain white.
    Texture* texture = nullptr;
    /// Null is the standard program.
    Program* program = nullptr;
    BlendFunc blend = kAlphaBlend;
    float globalZOrder = 0;

    bool operator==(const Material&) const = default;
};

/// Collects what nodes draw and turns it into few GL calls. Textures and programs are borrowed until the pass ends.
class Renderer {
public:
    /// Of all passes since the director began to draw the last frame.
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        /// Quads and custom draws left out because their picture was still being decoded.
        int leftOut = 0;
    };

    Renderer();
    ~Renderer();

    /// A quad in world space. One that is out of view is dropped.
    void addQuad(const Material& material, const Quad& quad);
    /// `area` is in the node's space; `texCoords` has its origin at the picture's top left.
    void addRect(const Material& material, const Affine& toWorld, const Rect& area, const Rect& texCoords, Color color);
    /// A rectangle without a picture (the material's is left out), shaded evenly from `left` along its left edge to
    /// `right` along its right one. The colours mix in proportion to their opacity, so that one fading to clear keeps
    /// its own colour.
    void addRectAcross(const Material& material, const Affine& toWorld, const Rect& area, Color left, Color right);
    /// Queues GL calls of the caller's own. They run with the material's program in use, its built-in uniforms set
    /// from `toWorld`, its texture bound, its blend function and the current clip set, no buffer bound and no
    /// attribute array enabled; they must leave buffers and arrays that way. Where `isAllWhite`, every colour that
    /// they would give their vertices is opaque white, and the standard program leaves colours out.
    void addCustom(const Material& material, const Affine& toWorld, std::function<void()> drawCalls,
                   bool isAllWhite = false);

    /// Cuts what is added until the matching `popClip` to a world rectangle, within the clips around it.
    void pushClip(const Rect& world);
    void popClip();
    /// The part of the world that can be seen through the current clip.
    const Rect& getVisibleArea() const { return _clips.back(); }

    /// One pass: clears the bound frame buffer and draws the tree with the design area stretched over `targetPixels`,
    /// a rectangle of the frame buffer with its origin at the bottom left.
    void render(Node& root, const Affine& parentToWorld, const Rect& targetPixels, Color clearColor);
    /// Goes through the tree as `render` does and draws nothing, so that what its nodes make as they are first drawn,
    /// such as the glyphs of their text and the pictures that they load then, is made now; the textures that it met
    /// and that are not being decoded take their new pixels now as well.
    void prepare(Node& root, const Affine& parentToWorld);
    /// Fills the whole bound frame buffer, such as the bars beside a picture that does not cover it.
    static void clear(Size framePixels, Color color);
    /// The part of the design area that the last pass may have drawn on, in world space; empty if it drew nothing. The
    /// rest of its target holds the clear colour.
    const Rect& getDrawnArea() const { return _drawnArea; }
    /// The same as the parts that make it up, one for each quad or each code's clip, which may overlap.
    const std::vector<Rect>& getDrawnParts() const { return _drawnParts; }
    const Statistics& getStatistics() const { return _statistics; }
    void resetStatistics() { _statistics = {}; }

private:
    struct Command {
        Material material;
        Rect clip;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        /// No vertex tints the picture.
        bool isAllWhite = false;
        /// Nothing drawn before it can be seen.
        bool coversTarget = false;
        /// Each pixel of its quads shows one whole pixel of its picture.
        bool isPixelExact = false;
        Affine toWorld;
        std::function<void()> drawCalls;

        /// Whether one call can draw the quads of both.
        bool canTake(const Command& other) const;
    };

    /// A translucent rectangle of one colour over the whole target, as behind a window.
    struct Shade {
        std::size_t quad = 0;
        /// The share of what lies behind that still shows through it.
        float passes = 1;
    };

    /// Adds the pieces of a large upright quad, blended so that a clear pixel changes nothing, that show some of its
    /// picture, such as the rim of a ring; false, having added nothing, where that is not worth knowing.
    bool addLeavingOutClear(const Material& material, const Quad& quad, const Rect& texCoords);
    void prepareStandardPrograms();
    void flush(const Rect& targetPixels, Color clearColor);
    void hideBehindDeepShades();
    void leaveOutHidden();
    void regroup();
    void findDrawnArea();
    /// Marks the commands whose quads all fall pixel for pixel on their pictures.
    void findPixelExact(const Rect& targetPixels);
    void execute(const Command& command);
    void applyClip(const Rect& clip, const Rect& targetPixels) const;

    std::vector<Quad> _quads;
    std::vector<Command> _commands;
    std::vector<Shade> _shades;
    /// The shades' commands and shades in drawing order.
    std::vector<std::pair<std::size_t, const Shade*>> _drawnShades;
    /// Kept for their memory, so that a frame like the last allocates nothing.
    std::vector<Quad> _regroupedQuads;
    std::vector<Command> _regroupedCommands;
    std::vector<Rect> _batchBounds;
    std::vector<Rect> _hiders;
    std::vector<Quad> _shownQuads;
    std::vector<Quad> _pieces;
    std::vector<Quad> _keptPieces;
    std::vector<Quad> _piecesShown;
    std::vector<std::size_t> _batchOrder;
    std::vector<Rect> _clips;
    std::unique_ptr<QuadBuffers> _buffers;
    Ref<Texture> _white;
    Ref<Program> _tintingProgram;
    Ref<Program> _plainProgram;
    /// For quads without a picture, which need not sample one.
    Ref<Program> _colorProgram;
    Affine _projection;
    Rect _drawnArea;
    std::vector<Rect> _drawnParts;
    Statistics _statistics;
};

}  // namespace engine
