#pragma once

#include <map>
#include <memory>

#include "play/flowers/FlowerMan.h"
#include "play/judge/HoldCheckpoints.h"
#include "play/judge/JudgeContext.h"

/// Turns fingers into judgements, and notes that no finger took into misses. Points are on the play layer.
class TouchJudge {
public:
    explicit TouchJudge(JudgeContext context);

    void touchBegan(int id, engine::Vec2 position);
    void touchMoved(int id, engine::Vec2 position);
    void touchEnded(int id, engine::Vec2 position);

    /// The step of every frame: hold checkpoints, then misses.
    void update();

private:
    /// One finger on the screen.
    struct MyTouch {
        engine::Vec2 startPosition;
        int startTime = 0;
        engine::Vec2 position;
        /// Of the touch-down; a hold that is kept to its end is booked with it.
        EOperationResult result = EOperationResult_Miss;
        NoteEvent2* note = nullptr;
        HeldFlower flower;
        std::shared_ptr<Fx> bottomFx;
        std::shared_ptr<Fx> screenFx;
        TurnFlowerDistances turnFlowerDistances;
    };

    void takeTap(MyTouch& touch);
    void takeHold(MyTouch& touch);
    void takeTurn(MyTouch& touch);
    void followFlick(MyTouch& touch);
    void followHold(MyTouch& touch);
    void followTurn(MyTouch& touch);
    void releaseHold(MyTouch& touch);
    void endHoldEffects(MyTouch& touch);

    void passCheckpoint(const NoteEvent2& hold);
    void bookHold(const MyTouch& touch, bool isFinal);
    void checkMiss(EOperationSide side);

    int nowMs() const;
    EOperationSide sideOf(engine::Vec2 position) const { return _play.chart.field().getSide(position); }
    EOperationResult resultByTime(const NoteEvent2& note) const;
    EOperationResult resultByChain(const NoteEvent2& note) const;

    JudgeContext _play;
    HoldCheckpoints _checkpoints;
    std::map<int, MyTouch> _touches;
};
