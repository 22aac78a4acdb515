#pragma once

#include <array>

// The numbers are those of the chart files.

enum ENoteEventType : int {
    ENoteEventType_Note = 0,
    ENoteEventType_BPMChange = 4,
    ENoteEventType_EnterFever = 5,
    ENoteEventType_ExitFever = 6,
};

enum EOperation : int {
    EOperation_Click = 1,
    EOperation_FastSlide = 2,
    EOperation_TouchDown = 3,
    /// Ends the hold just before it on its side, and is not counted as a note.
    EOperation_TouchUp = 4,
    EOperation_TurnNode = 5,
    EOperation_TurnEnd = 6,
    /// Charts write a chain as nodes and an end; the compiler makes the first node a start.
    EOperation_TurnStart = 8,
};

enum EOperationSide : int {
    EOperationSide_Left = 0,
    EOperationSide_Right = 1,
};

enum EOperationFlowerBorn : int {
    EOperationFlowerBorn_None = 0,
    /// On a hold, the flower follows the finger along a curve.
    EOperationFlowerBorn_Circle = 1,
    /// On a hold, the flower stays where it is.
    EOperationFlowerBorn_Long = 2,
};

inline constexpr std::array kBothSides{EOperationSide_Left, EOperationSide_Right};

/// One value for each half of the screen, indexed by EOperationSide.
template <typename T>
using PerSide = std::array<T, kBothSides.size()>;
