#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace water {

/// A height for each vertex of the grid, row by row from the top.
using RippleBuffer = std::vector<float>;

/// Waves on a grid of (rows + 1) x (columns + 1) vertices whose border never moves.
class RippleSurface {
public:
    RippleSurface() = default;
    /// The grid covers the size; its last row and column may lie beyond it.
    RippleSurface(engine::Size size, engine::Vec2 gridStep);

    int getRows() const { return _rows; }
    int getColumns() const { return _columns; }
    std::size_t indexOf(int row, int column) const { return static_cast<std::size_t>(row) * (_columns + 1) + column; }
    /// Measured from the top left, with y down.
    engine::Vec2 positionOf(int row, int column) const;
    float getHeight(int row, int column) const { return _source[indexOf(row, column)]; }

    /// Pushes the surface down in a smooth circle around a point measured like `positionOf`.
    void dent(engine::Vec2 point, float depth, float radius);
    /// Lets the waves run on, and sets each inner texture coordinate to its rest value shifted by the slope.
    void step(const std::vector<engine::Vec2>& restTexCoords, std::vector<engine::Vec2>& texCoords);
    /// Whether the last step left nothing that could be seen, and nothing has dented the surface since.
    bool isCalm() const { return _calm; }

private:
    engine::Vec2 _gridStep;
    int _rows = 0;
    int _columns = 0;
    RippleBuffer _source;
    RippleBuffer _destination;
    bool _calm = true;
};

}  // namespace water
