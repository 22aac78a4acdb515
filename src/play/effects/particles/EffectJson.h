#pragma once

#include "base/Json.h"
#include "play/effects/particles/Generators.h"

/// Reads the values of effect files. A member that is absent gives its default; one of the wrong type, or a point or
/// colour that is too short, throws `base::JsonError`.
namespace effect_json {

float number(base::Json object, std::string_view key, float fallback);
int integer(base::Json object, std::string_view key, int fallback);
/// Anything that is there and is not the literal true is false.
bool flag(base::Json object, std::string_view key, bool fallback);
/// Absent, or an object.
base::Json section(base::Json object, std::string_view key);

float numberAt(base::Json array, std::size_t index);
engine::Vec2 pointAt(base::Json array, std::size_t firstIndex);
engine::Vec3 tripleAt(base::Json array, std::size_t firstIndex);

IPositionGenerator::Shared positionGenerator(base::Json object, std::string_view key);
IFloatGenerator::Shared floatGenerator(base::Json object, std::string_view key);
IDirectionGenerator::Shared directionGenerator(base::Json object, std::string_view key);
IDirectionGenerator3D::Shared directionGenerator3D(base::Json object, std::string_view key);
IColorGenerator::Shared colorGenerator(base::Json object, std::string_view key);

}  // namespace effect_json
