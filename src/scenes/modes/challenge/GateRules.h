#pragma once

#include <string>

#include "model/RecordsFwd.h"

enum EBGM : int;

enum class GateState {
    Passed,
    /// The next gate, for a player who has its level.
    Open,
    Locked,
};

/// A chapter opens at its level, once every gate of the chapters before it has been passed.
bool isChapterOpen(const model::Challenge& chapter, const model::User& user);

int nextGateIndex(const model::User& user);
GateState gateStateOf(int chapterId, const model::ChallengGate& gate, const model::User& user);
bool canPlayGate(int chapterId, const model::ChallengGate& gate, const model::User& user);
/// The number of the next gate in the chapter that holds it, and 1 in any other.
int entryGateNumber(int chapterId, const model::User& user);

/// Every five chapters the music and the colour of the gate numbers change.
EBGM chapterMusic(int chapterId);
std::string gateNumberFrame(int chapterId, int position);
