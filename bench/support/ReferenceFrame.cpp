/*
 * Draws a fixed scene with bare GL calls and times it, so that other frames can be stated as
 * multiples of it. The constructor uploads the textures and one static vertex buffer, and `draw`
 * replays them with the same settings on each call. `compare` and `medianSeconds` time the drawing
 * in short rounds and take the middle one, while `turnSeconds` times a single drawing.
 * `FramesBeside` takes such a turn after each frame it is given and divides by the neighbouring
 * turns only when a ratio is asked for.
 */
#include "bench/support/ReferenceFrame.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "bench/support/Figure.h"
#include "support/platform/EngineTest.h"

namespace bench {
namespace {

constexpr int kWidth = 1136;
constexpr int kHeight = 640;
constexpr int kVerticesPerQuad = 6;

// A vertex is its position in clip space followed by its texture coordinate.
constexpr const char* kVertexShader = R"(
attribute vec4 vertex;
varying vec2 texCoord;
void main() {
    gl_Position = vec4(vertex.xy, 0.0, 1.0);
    texCoord = vertex.zw;
})";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
varying vec2 texCoord;
void main() { gl_FragColor = texture2D(picture, texCoord); })";

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked for deletion here and goes together with the program.
        glDeleteShader(shader);
    }
    // Attribute locations take effect at the link, so this has to come before it. `draw` feeds its
    // vertices to location 0.
    glBindAttribLocation(program, 0, "vertex");
    glLinkProgram(program);
    return program;
}

GLuint upload(const engine::Image& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        // OpenGL ES 2 requires clamping for sizes that are not powers of two, such as the 1136 x
        // 640 of the layers.
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.data());
    return texture;
}

// Adds two triangles, six vertices of four floats each. `corner` is in pixels from the bottom left
// and is mapped to clip space: x = 568 gives 568 * 2 / 1136 - 1 = 0. The texture's vertical
// coordinate is turned over, so that the first row of the image lands on the quad's top edge.
void appendQuad(std::vector<float>& vertices, engine::Vec2 corner, engine::Size size) {
    for (const engine::Vec2 share : {engine::Vec2(0, 0), {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
        vertices.insert(vertices.end(), {(corner.x + share.x * size.width) * 2 / kWidth - 1,
                                         (corner.y + share.y * size.height) * 2 / kHeight - 1, share.x, 1 - share.y});
    }
}

}  // namespace

engine::Image ReferenceFrame::layerPicture(int layer) {
    engine::Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The colour runs across the picture and differs from layer to layer, with blue at 0,
            // 100 and 200. An alpha of 160 lets the layers beneath show through, so that blending
            // has an effect at every pixel.
            image.at(x, y) = {x * 255 / kWidth, y * 255 / kHeight, layer * 100, 160};
        }
    }
    return image;
}

engine::Image ReferenceFrame::quadPicture() {
    return {kQuadSide, kQuadSide, {255, 126, 182, 200}};
}

// Scatters the quads in a repeatable way. The remainder keeps each one wholly on the screen: quad
// 31 lands at 1147 % 1120 = 27 and 3131 % 624 = 11.
engine::Vec2 ReferenceFrame::quadPosition(int quad) {
    return {quad * 37 % (kWidth - kQuadSide), quad * 101 % (kHeight - kQuadSide)};
}

ReferenceFrame::ReferenceFrame() {
    // Comes first, since the GL calls below need a current context.
    support::openOffscreenWindow();
    _program = buildProgram();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        _textures.push_back(upload(layerPicture(layer)));
    }
    _textures.push_back(upload(quadPicture()));

    std::vector<float> vertices;
    // The full-screen quad has to be the first in the buffer: `draw` uses vertices 0 to 5 for the
    // layers and takes the small quads from vertex 6 on.
    appendQuad(vertices, {}, {kWidth, kHeight});
    for (int quad = 0; quad < kQuadCount; ++quad) {
        appendQuad(vertices, quadPosition(quad), {kQuadSide, kQuadSide});
    }
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

ReferenceFrame::~ReferenceFrame() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteTextures(static_cast<GLsizei>(_textures.size()), _textures.data());
    glDeleteProgram(_program);
}

void ReferenceFrame::draw() const {
    // The state is set anew on each call, because `compare` lets other drawing run between two
    // calls.
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glEnableVertexAttribArray(0);
    // With a buffer bound, the null pointer means offset 0, and a stride of 0 means tightly packed
    // vertices.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        glBindTexture(GL_TEXTURE_2D, _textures[layer]);
        glDrawArrays(GL_TRIANGLES, 0, kVerticesPerQuad);
    }
    glBindTexture(GL_TEXTURE_2D, _textures.back());
    // All small quads share one texture, so their 12,000 vertices go out in a single call.
    glDrawArrays(GL_TRIANGLES, kVerticesPerQuad, kQuadCount * kVerticesPerQuad);
    glDisableVertexAttribArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

namespace {

constexpr int kRounds = 21;

double secondsPerFrame(const std::function<void()>& work) {
    constexpr int kFramesPerRound = 2;
    const double startMs = onPurposeMs();
    for (int count = 0; count < kFramesPerRound; ++count) {
        work();
        // GL may queue the work, so without this a frame could be charged for drawing that the one
        // before it caused.
        glFinish();
    }
    return (onPurposeMs() - startMs) / 1000 / kFramesPerRound;
}

}  // namespace

ReferenceFrame::Comparison ReferenceFrame::compare(const std::function<void()>& frame) const {
    std::vector<Comparison> rounds(kRounds);
    for (Comparison& round : rounds) {
        // Reference and frame alternate within each round, so that a slow stretch of the machine
        // tends to hit both sides of a ratio.
        round.referenceSeconds = secondsPerFrame([this] { draw(); });
        round.frameSeconds = secondsPerFrame(frame);
    }
    // Whole rounds are sorted by their ratio, so the two times returned were measured in the same
    // round. Of 21 rounds the one at index 10 has ten on either side.
    std::ranges::sort(rounds, {}, &Comparison::ratio);
    return rounds[kRounds / 2];
}

double ReferenceFrame::medianSeconds() const {
    std::vector<double> rounds(kRounds);
    for (double& seconds : rounds) {
        seconds = secondsPerFrame([this] { draw(); });
    }
    return median(std::move(rounds));
}

double ReferenceFrame::turnSeconds() const {
    const double startMs = onPurposeMs();
    draw();
    glFinish();
    return (onPurposeMs() - startMs) / 1000;
}

// Each call adds one turn, whether or not the frame counts, so a frame's `at` is also the index of
// the turn drawn right after it, and `at - 1` that of the turn right before it.
void FramesBeside::add(bool counts, double frameSeconds, double stallSeconds) {
    if (counts) {
        _counted.push_back({.at = _frames, .seconds = frameSeconds, .stallSeconds = stallSeconds});
    }
    ++_frames;
    // A turn after every frame, which doubles the drawing: a shared host's slower stretches can last a handful of
    // frames, and beside busy neighbours its speed changes from one frame to the next.
    _turnSeconds.push_back(_reference.turnSeconds());
}

double FramesBeside::referenceNear(std::size_t at) const {
    if (_turnSeconds.empty()) {
        return _reference.medianSeconds();
    }
    // The mean of the turn drawn right before the frame and the one drawn right after it. Beside 30 busy processes a
    // frame's rise over the same frame on a quiet machine followed each of those two turns' rise (a correlation of
    // about 0.75), and the turns farther off, which a median of five takes in, only blur that.
    const std::size_t after = std::min(at, _turnSeconds.size() - 1);
    // The first frame has no turn before it and uses the one after it alone. For frame 3, turns 2
    // and 3 of 10 ms and 14 ms give 12 ms.
    return after == 0 ? _turnSeconds.front() : (_turnSeconds[after - 1] + _turnSeconds[after]) / 2;
}

// Gives 0 when no frame counted.
double FramesBeside::slowestRatio() const {
    double slowest = 0;
    for (const Frame& frame : _counted) {
        slowest = std::max(slowest, frame.seconds / referenceNear(frame.at));
    }
    return slowest;
}

// Divides by the same neighbouring turns as `slowestRatio`, but its maximum may come from a
// different frame.
double FramesBeside::longestStallRatio() const {
    double longest = 0;
    for (const Frame& frame : _counted) {
        longest = std::max(longest, frame.stallSeconds / referenceNear(frame.at));
    }
    return longest;
}

double FramesBeside::medianReferenceSeconds() const {
    return median(_turnSeconds);
}

}  // namespace bench
