/*
 * Marks each vertex as still or moving, then walks the grid row by row. A cell with four still
 * vertices extends the current run; any other cell ends the run and gets triangles of its own.
 * Finished runs go to addStillRun, which lengthens a matching block from the row above or starts a
 * new one. That matching relies on rows and columns being visited in ascending order.
 */
#include "play/effects/ripple/RippleCells.h"

#include <algorithm>
#include <cmath>

namespace water {

void RippleCells::sort(const RippleSurface& surface, const std::vector<Cv2>& restTexCoords,
                       const std::vector<Cv2>& texCoords, Cv2 stillShift) {
    _isStillVertex.resize(texCoords.size());
    for (std::size_t at = 0; at < texCoords.size(); ++at) {
        const Cv2 shift = texCoords[at] - restTexCoords[at];
        _isStillVertex[at] = std::abs(shift.x) <= stillShift.x && std::abs(shift.y) <= stillShift.y;
    }

    _movingTriangles.clear();
    _stillBlocks.clear();
    _blocksAbove.clear();
    // The bounds start inside out, so that the first moving cell sets all four sides; if none
    // moves, they stay empty and are zeroed at the end.
    _movingBounds = {surface.getRows(), 0, surface.getColumns(), 0};
    for (int row = 0; row < surface.getRows(); ++row) {
        _blocksHere.clear();
        _nextAbove = 0;
        int runStart = 0;
        for (int column = 0; column < surface.getColumns(); ++column) {
            const std::size_t here = surface.indexOf(row, column);
            const std::size_t below = surface.indexOf(row + 1, column);
            if (_isStillVertex[here] && _isStillVertex[here + 1] && _isStillVertex[below] &&
                _isStillVertex[below + 1]) {
                continue;
            }
            // In a row of six cells with only cell 2 moving, the runs are 0 to 2 and 3 to 6.
            // Neighbouring moving cells give an empty run, which addStillRun drops.
            addStillRun(row, runStart, column);
            runStart = column + 1;
            // This is the largest of the cell's four indices, so one test covers them all before
            // they are narrowed to 16 bits.
            if (below + 1 < Cmesh::kMaxVertices) {
                const auto index = [](std::size_t vertex) { return static_cast<std::uint16_t>(vertex); };
                _movingTriangles.push_back({index(here), index(below), index(below + 1)});
                _movingTriangles.push_back({index(here), index(below + 1), index(here + 1)});
            }
            _movingBounds = {std::min(_movingBounds.firstRow, row), row + 1,
                             std::min(_movingBounds.firstColumn, column),
                             std::max(_movingBounds.endColumn, column + 1)};
        }
        addStillRun(row, runStart, surface.getColumns());
        // The row's blocks become those above the next row, and the other list is cleared for
        // reuse.
        _blocksAbove.swap(_blocksHere);
    }
    if (_movingBounds.isEmpty()) {
        _movingBounds = {};
    }
}

void RippleCells::addStillRun(int row, int firstColumn, int endColumn) {
    if (firstColumn >= endColumn) {
        return;
    }
    // Runs come in order of columns, as the blocks that reach the row above do.
    while (_nextAbove < _blocksAbove.size() && _stillBlocks[_blocksAbove[_nextAbove]].firstColumn < firstColumn) {
        ++_nextAbove;
    }
    if (_nextAbove < _blocksAbove.size()) {
        CellBlock& above = _stillBlocks[_blocksAbove[_nextAbove]];
        if (above.firstColumn == firstColumn && above.endColumn == endColumn) {
            // Equal runs 0 to 4 in rows 0 and 1 become one block with endRow 2; a run 0 to 3 in
            // row 2 starts another.
            above.endRow = row + 1;
            _blocksHere.push_back(_blocksAbove[_nextAbove]);
            return;
        }
    }
    // The size before the push is the new block's index. Indices stay valid when the list grows,
    // as pointers would not.
    _blocksHere.push_back(_stillBlocks.size());
    _stillBlocks.push_back({row, row + 1, firstColumn, endColumn});
}

}  // namespace water
