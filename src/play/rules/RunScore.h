#pragma once

#include "play/rules/Score.h"

/// The score of a run so far, with one more song.
Score addScore(const Score& run, const Score& song);

/// Turns the summed accuracy and evaluation of a run into averages over all its songs, played or not.
Score calculateChallengeFinalScore(Score run, int songCount);
