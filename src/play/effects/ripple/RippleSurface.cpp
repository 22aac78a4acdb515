/*
 * Runs damped waves over two height buffers: `_source` holds the current heights and
 * `_destination` those of the step before, until a step overwrites them with the next ones and
 * swaps the two. A dent goes into `_source`, from where each step spreads it to the neighbours and
 * turns the slopes into texture shifts. Border heights stay 0, so an inner vertex can read its
 * four neighbours without bounds checks.
 */
#include "play/effects/ripple/RippleSurface.h"

#include <algorithm>
#include <cmath>

namespace water {
namespace {

constexpr float kDamping = 8;
// 0.4375: half the neighbours' sum less the older height, then reduced by an eighth.
constexpr float kCarry = 0.5f - 0.5f / kDamping;
constexpr float kShiftPerHeight = 1.0f / 1048;
/// Shifts the picture by about a tenth of a pixel.
constexpr float kCalmHeight = 0.05f;

/// The inner grid lines from `center - radius` up to, but not including, `center + radius`.
std::pair<int, int> linesWithin(float center, float radius, float step, int lineCount) {
    const auto bounded = [lineCount](float line) {
        return line > 1 ? static_cast<int>(std::min(line, static_cast<float>(lineCount))) : 1;
    };
    return {bounded(std::floor((center - radius) / step)), bounded(std::ceil((center + radius) / step))};
}

}  // namespace

// `_columns` must stay declared before `_source`, whose size `indexOf` works out from it.
RippleSurface::RippleSurface(engine::Size size, engine::Vec2 gridStep)
    : _gridStep(gridStep),
      _rows(static_cast<int>(size.height / gridStep.y) + 1),
      _columns(static_cast<int>(size.width / gridStep.x) + 1),
      _source(indexOf(_rows + 1, 0)),
      _destination(_source) {}

engine::Vec2 RippleSurface::positionOf(int row, int column) const {
    return {static_cast<float>(column) * _gridStep.x, static_cast<float>(row) * _gridStep.y};
}

void RippleSurface::dent(engine::Vec2 point, float depth, float radius) {
    const auto [firstRow, endRow] = linesWithin(point.y, radius, _gridStep.y, _rows);
    const auto [firstColumn, endColumn] = linesWithin(point.x, radius, _gridStep.x, _columns);
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            const float distance = point.distance(positionOf(row, column));
            if (distance < radius) {
                // Full depth at the centre, half at radius / 2, fading to none at the rim.
                _source[indexOf(row, column)] -= depth * (0.5f * std::cos(distance * engine::kPi / radius) + 0.5f);
                _calm = false;
            }
        }
    }
}

void RippleSurface::step(const std::vector<engine::Vec2>& restTexCoords, std::vector<engine::Vec2>& texCoords) {
    const std::size_t stride = indexOf(1, 0);
    float peak = 0;
    for (int row = 1; row < _rows; ++row) {
        for (std::size_t at = indexOf(row, 1), end = indexOf(row, _columns); at < end; ++at) {
            const float above = _source[at - stride];
            const float below = _source[at + stride];
            const float left = _source[at - 1];
            const float right = _source[at + 1];
            _destination[at] = (above + below + left + right - 2 * _destination[at]) * kCarry;
            texCoords[at] = restTexCoords[at] + engine::Vec2(above - below, left - right) * kShiftPerHeight;
            // A swing can cross zero in one buffer while the other still holds height, so both
            // count.
            peak = std::max({peak, std::abs(_destination[at]), std::abs(_source[at])});
        }
    }
    _source.swap(_destination);
    _calm = peak < kCalmHeight;
}

}  // namespace water
