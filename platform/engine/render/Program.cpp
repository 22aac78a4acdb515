/*
 * Compiles and links GLSL ES shader pairs on demand and keeps them by name. A program holds just
 * its two sources until `use` or `prepare` finds that the current GL context is not the one it was
 * last built for; `build` then makes the GL object, so a new context leads to a new build. A
 * failed link leaves the GL name 0, which `use` turns into false. The cache owns what it holds and
 * puts the standard program back whenever it is cleared.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include <array>

#include "base/Log.h"
#include "base/MissingResources.h"
#include "engine/files/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/SpriteProgram.h"

namespace engine {
namespace {

using InfoLog = std::array<char, 1024>;

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failed compile is not passed on: the shader is attached all the same, and the failure
    // surfaces as a failed link in `build`.
    if (!compiled) {
        InfoLog message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        base::log("a shader does not compile: %s", message.data());
    }
    glAttachShader(program, shader);
    // GL only marks the shader here, since it is still attached; it is freed along with the
    // program.
    glDeleteShader(shader);
}

}  // namespace

void disableAttributeArrays() {
    for (const GLuint slot : {kPositionAttribute, kTexCoordAttribute, kColorAttribute}) {
        glDisableVertexAttribArray(slot);
    }
}

Program::Program(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

Program::~Program() {
    // GL names belong to a context: in another one the same number could be somebody else's
    // program.
    if (gl::isCurrent(_context)) {
        glDeleteProgram(_name);
    }
}

void Program::build() {
    // Recorded before the outcome is known, so that a pair that fails is not built again at each
    // use in this context.
    _context = gl::currentContext();
    _name = glCreateProgram();
    attachShader(_name, GL_VERTEX_SHADER, _vertexSource);
    attachShader(_name, GL_FRAGMENT_SHADER, _fragmentSource);
    // Slots take effect at the next link, so they have to be bound before it.
    glBindAttribLocation(_name, kPositionAttribute, "a_position");
    glBindAttribLocation(_name, kColorAttribute, "a_color");
    glBindAttribLocation(_name, kTexCoordAttribute, "a_texCoord");
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog message{};
        glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
        base::log("a shader pair does not link: %s", message.data());
        glDeleteProgram(std::exchange(_name, 0));
        return;
    }
    _mvpLocation = glGetUniformLocation(_name, "u_mvp");
}

void Program::prepare() {
    if (_context != gl::currentContext()) {
        build();
    }
}

bool Program::use(const Affine& toClipSpace) {
    prepare();
    if (_name == 0) {
        return false;
    }
    const auto& [a, b, c, d, tx, ty] = toClipSpace;
    // Column by column, as GL expects: x becomes a*x + c*y + tx, and the translation lands in
    // elements 12 and 13.
    const std::array<float, 16> columns{a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    glUseProgram(_name);
    glUniformMatrix4fv(_mvpLocation, 1, GL_FALSE, columns.data());
    return true;
}

ProgramCache::ProgramCache() {
    clear();
}

Program* ProgramCache::find(const std::string& name) const {
    const auto found = _programs.find(name);
    return found == _programs.end() ? nullptr : found->second.get();
}

void ProgramCache::add(const std::string& name, Ref<Program> program) {
    // An entry of the same name is replaced, and the cache gives up its reference to the old
    // program.
    _programs[name] = std::move(program);
}

std::string ProgramCache::readShader(const std::string& path) {
    std::string source = FileUtils::getInstance().readText(path);
    // The empty text is still returned, so `load` makes a program even for a missing file.
    if (source.empty()) {
        base::reportMissing("shader", path);
    }
    return source;
}

void ProgramCache::clear() {
    _programs.clear();
    add(kSpriteProgram, makeSpriteProgram(Tinting::ByVertexColor));
}

}  // namespace engine
