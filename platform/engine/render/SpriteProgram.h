#pragma once

#include "engine/render/Program.h"

namespace engine {

/// Most pixels are drawn in plain white, and are cheaper without the multiplication.
enum class Tinting { None, ByVertexColor };

Ref<Program> makeSpriteProgram(Tinting tinting);
/// The vertex colours alone, with no picture.
Ref<Program> makeColorProgram();

}  // namespace engine
