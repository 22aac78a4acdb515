#pragma once

#include <string>

#include "support/platform/Paths.h"

namespace support {

/// Writes a mono Ogg Vorbis sine at half of full scale, starting at phase 0, and returns its full path.
std::string writeTone(const TemporaryFolder& folder, const std::string& name, double hertz, double seconds);

/// A tone that repeats every `kTonePeriodFrames` at the mixer's rate, and how far the codec may stray from it, of full
/// scale.
constexpr double kToneHertz = 441;
constexpr int kTonePeriodFrames = 100;
constexpr float kToneCodecError = 0.03F;

/// That tone's sample at a frame, of full scale.
double toneAt(double frame);

}  // namespace support
