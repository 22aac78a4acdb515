/*
 * Builds programs for drawing quads from one shared vertex shader and a fragment shader joined
 * from pieces of text. The sprite's fragment shader multiplies by the macro `TINT`, so the choice
 * of tinting is settled when the shader is compiled, not for each pixel.
 */
#include "engine/render/SpriteProgram.h"

namespace engine {
namespace {

constexpr const char* kSpriteVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// A software renderer pays for low precision with conversions, so the highest is also the fastest.
constexpr const char* kPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
)";

constexpr const char* kSpriteFragmentShader = R"(
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * TINT;
})";

constexpr const char* kColorFragmentShader = R"(
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
})";

}  // namespace

Ref<Program> makeSpriteProgram(Tinting tinting) {
    // The define has no line end of its own: the newline that opens `kPrecision` ends it, and must
    // stay first there. A factor of 1.0 leaves the picture's colour unchanged.
    const std::string tint = tinting == Tinting::ByVertexColor ? "#define TINT v_color" : "#define TINT 1.0";
    return makeRef<Program>(kSpriteVertexShader, tint + kPrecision + kSpriteFragmentShader);
}

Ref<Program> makeColorProgram() {
    return makeRef<Program>(kSpriteVertexShader, std::string(kPrecision) + kColorFragmentShader);
}

}  // namespace engine
