#pragma once

#include <array>
#include <cstddef>

/// How well a note was played, best first.
enum EOperationResult : int {
    EOperationResult_Perfect1 = 0,
    EOperationResult_Perfect2 = 1,
    EOperationResult_Perfect3 = 2,
    EOperationResult_Great = 3,
    EOperationResult_Bad = 4,
    EOperationResult_Miss = 5,
};

inline constexpr std::size_t kOperationResultCount = 6;

/// A table indexed by EOperationResult.
template <typename T>
using PerResult = std::array<T, kOperationResultCount>;

/// For each result but the miss, the distance from the note's time, in ms, below which it is given.
using JudgeWindows = std::array<int, kOperationResultCount - 1>;
