#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "play/chart/ChartVocabulary.h"

class Flower;
class Fx;
class NoteRenderData;

/// One event of a chart. The Chart owns its events and never moves them, so everything else points to them plainly.
struct NoteEvent2 {
    bool isHoldStart() const { return m_operation == EOperation_TouchDown; }
    bool isHoldEnd() const { return m_operation == EOperation_TouchUp; }
    /// A turn note that expects another after it.
    bool leadsTurn() const { return m_operation == EOperation_TurnStart || m_operation == EOperation_TurnNode; }
    /// A turn note that expects another before it.
    bool followsTurn() const { return m_operation == EOperation_TurnNode || m_operation == EOperation_TurnEnd; }
    bool isTurn() const { return leadsTurn() || followsTurn(); }
    /// A touch can take it, and it is a miss when none does.
    bool isTouchable() const {
        return m_operation == EOperation_Click || m_operation == EOperation_FastSlide || isHoldStart() || isTurn();
    }
    bool bearsFlower() const { return m_operationFlowerBorn != EOperationFlowerBorn_None; }
    Flower* firstLiveFlower() const { return m_flowers.empty() ? nullptr : m_flowers.front(); }

    // As the chart file gives them, under the names of its keys.
    double m_fTimeInBeat = 0;
    ENoteEventType m_type = ENoteEventType_Note;
    std::string m_strText;
    EOperation m_operation = EOperation_Click;
    EOperationSide m_operationSide = EOperationSide_Left;
    EOperationFlowerBorn m_operationFlowerBorn = EOperationFlowerBorn_Circle;
    /// In side coordinates: -1 to 1, with x growing towards the outer edge of the screen.
    engine::Vec2 m_vFlowerPosition0{0, 0};
    engine::Vec2 m_vFlowerPosition1{0, 1};
    engine::Vec2 m_vFlowerPosition2{1, 1};
    float m_fFlowerLineLength = 1;
    float m_fFlowerLineRadiusScale = 1;
    int m_nHot = 0;
    double m_fBPM = 120;
    bool m_bIsEnterFever = false;
    bool m_bPreOneBarBornFlower = false;

    // Set by the compiler.
    double m_fTimeInMs = 0;
    /// The place among all events, by beat.
    int m_nIndex = 0;
    /// A tap, a flick, or part of a well-formed hold or turn chain.
    bool m_bLinked = false;
    /// To the next note of the hold or chain, else 0.
    double m_fDurationInBeat = 0;
    /// The time `m_fDurationInBeat` later.
    double m_fEndTimeInMs = 0;
    /// Where the flower stands on the play layer.
    engine::Vec2 m_vPosition;
    NoteEvent2* m_nextInSide = nullptr;
    NoteEvent2* m_prevInSide = nullptr;
    /// Of turn notes only. A turn end is its own first node, so it alone has to be reached on time.
    NoteEvent2* m_chainFirst = nullptr;
    NoteEvent2* m_chainLast = nullptr;

    // Changed during the play.
    bool m_bJudged = false;
    bool m_bAutoPlayed = false;
    /// Present while the note is in its lane's window.
    std::shared_ptr<NoteRenderData> m_renderData;
    /// The flowers that are on the scene for this note and have not died.
    std::vector<Flower*> m_flowers;
    /// The path of a circle hold's flower on the play layer, while the flower is on the scene.
    std::vector<engine::Vec2> m_vTailPoints;
    /// On a hold's end: the effects that auto play started at its start.
    std::shared_ptr<Fx> m_autoTouchFx;
    std::shared_ptr<Fx> m_autoBottomFx;
};

inline bool CompareNoteEvent2(const NoteEvent2& first, const NoteEvent2& second) {
    return first.m_fTimeInBeat < second.m_fTimeInBeat;
}

/// The node that the tail of a turn note leads to, if there is one.
inline const NoteEvent2* getNextTurnNoteEvent2(const NoteEvent2& note) {
    return note.m_nextInSide != nullptr && note.m_nextInSide->followsTurn() ? note.m_nextInSide : nullptr;
}
