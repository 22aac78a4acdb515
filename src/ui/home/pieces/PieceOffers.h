#pragma once

#include <string>

#include "model/RecordsFwd.h"

struct PieceCustom;

/// What the player is asked before a step, and what a yes leads to.
struct PieceOffer {
    enum class OnYes { Nothing, TakeStep, TopUpGold, TopUpBrokenCharts };

    std::string text;
    OnYes onYes = OnYes::Nothing;
};

// Each checks every part of the price against what the user holds.

PieceOffer offerEquipUnlock(const PieceCustom& entry, const model::User& user);
/// Unlocks a locked head image and upgrades an owned one.
PieceOffer offerHeadImageStep(const PieceCustom& entry, const model::User& user);
/// `question` is asked, with "$Chart" filled in, of a user who has that many `brokenChart`.
PieceOffer offerForBrokenCharts(const std::string& question, int price, const model::User& user);
