#pragma once

#include <vector>

#include "play/effects/mesh/Cmesh.h"
#include "play/effects/ripple/RippleSurface.h"

namespace water {

/// Rows `firstRow` up to `endRow` and columns `firstColumn` up to `endColumn` of a grid's cells, the ends excluded.
struct CellBlock {
    int firstRow = 0;
    int endRow = 0;
    int firstColumn = 0;
    int endColumn = 0;

    bool operator==(const CellBlock&) const = default;
    bool isEmpty() const { return firstRow >= endRow || firstColumn >= endColumn; }
};

/// Parts the cells of a rippling grid into those that the waves shift far enough to change a pixel, which need their
/// triangles, and the rest, which show the picture at rest and are joined into few blocks.
class RippleCells {
public:
    /// A vertex counts as still while each of its texture coordinates lies within `stillShift` of its rest value.
    /// `texCoords` and `restTexCoords` hold one entry for each vertex of the surface.
    void sort(const RippleSurface& surface, const std::vector<Cv2>& restTexCoords, const std::vector<Cv2>& texCoords,
              Cv2 stillShift);

    /// Two for each moving cell, indexing the surface's vertices as the whole grid's mesh does.
    const std::vector<CIDTriangle>& getMovingTriangles() const { return _movingTriangles; }
    /// The smallest block that holds every moving cell; empty if none moves.
    const CellBlock& getMovingBounds() const { return _movingBounds; }
    /// Blocks that do not overlap and, with the moving cells, cover the grid: each row's runs of still cells, and
    /// runs of equal columns in neighbouring rows as one.
    const std::vector<CellBlock>& getStillBlocks() const { return _stillBlocks; }

private:
    void addStillRun(int row, int firstColumn, int endColumn);

    std::vector<CIDTriangle> _movingTriangles;
    CellBlock _movingBounds;
    std::vector<CellBlock> _stillBlocks;
    std::vector<bool> _isStillVertex;
    /// The blocks that reach the row before the one being sorted, and those that reach it, in order of columns.
    std::vector<std::size_t> _blocksAbove;
    std::vector<std::size_t> _blocksHere;
    std::size_t _nextAbove = 0;
};

}  // namespace water
