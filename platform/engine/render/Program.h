#pragma once

#include <string>
#include <unordered_map>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

/// Every program is linked with `a_position`, `a_color` and `a_texCoord` in these slots.
inline constexpr unsigned kPositionAttribute = 0;
inline constexpr unsigned kColorAttribute = 1;
inline constexpr unsigned kTexCoordAttribute = 2;

/// The state in which every draw call leaves the three slots.
void disableAttributeArrays();

/// The name of the standard program: the texture times the vertex colour.
inline constexpr const char* kSpriteProgram = "ShaderPositionTextureColor_noMVP";

/// A GLSL ES shader pair, built when it is first used. The built-in uniforms are `mat4 u_mvp` and
/// `sampler2D u_texture`. A pair that fails to build is logged once and draws nothing.
class Program : public RefCounted {
public:
    Program(std::string vertexSource, std::string fragmentSource);
    Program(const Program&) = delete;
    ~Program() override;

    /// Makes it the current program and sets the built-in uniforms; false when it cannot be built.
    bool use(const Affine& toClipSpace);
    /// Builds it for the current context now, if it is not yet, so that its first use costs no more than the others.
    void prepare();

private:
    void build();

    std::string _vertexSource;
    std::string _fragmentSource;
    unsigned _name = 0;
    unsigned _context = 0;
    int _mvpLocation = -1;
};

/// Programs by name, so that each is built once.
class ProgramCache {
public:
    static ProgramCache& getInstance() { return immortal<ProgramCache>(); }
    ProgramCache();

    /// Null when there is none of that name.
    Program* find(const std::string& name) const;
    void add(const std::string& name, Ref<Program> program);
    /// The program of two shader files, read through the file utilities on the first call. Never null.
    template <class T = Program>
    Program* load(const std::string& vertexPath, const std::string& fragmentPath) {
        Ref<Program>& program = _programs[vertexPath + '+' + fragmentPath];
        if (!program) {
            program = makeRef<T>(readShader(vertexPath), readShader(fragmentPath));
        }
        return program;
    }
    /// Keeps only the standard program.
    void clear();

private:
    static std::string readShader(const std::string& path);

    std::unordered_map<std::string, Ref<Program>> _programs;
};

}  // namespace engine
