#pragma once

#include "engine/render/Program.h"

/// A program of the play's effects. They need only the engine's built-in uniforms.
class CGLProgramWithUnifos : public engine::Program {
public:
    using Program::Program;

    /// The one program that all ribbons share, read from its shader files on the first call.
    static engine::Program* getTailEffect();
};
