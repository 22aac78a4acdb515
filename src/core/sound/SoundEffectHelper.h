#pragma once

#include <string>

enum EnumSoundEffects : int {
    EnumSoundEffects_CommonButton = 0,
    EnumSoundEffects_AllCombo = 1,
    EnumSoundEffects_TurnBack = 2,
    EnumSoundEffects_BuyBrokenChart = 3,
    EnumSoundEffects_BuyGold = 4,
    EnumSoundEffects_BuyPower = 5,
    EnumSoundEffects_BuyProps = 6,
    EnumSoundEffects_Challenge = 7,
    EnumSoundEffects_ChangeSpeed = 8,
    EnumSoundEffects_ChangeDelayTime = 9,
    EnumSoundEffects_Close = 10,
    EnumSoundEffects_Failed = 11,
    EnumSoundEffects_MainBoard = 12,
    EnumSoundEffects_MonthCard = 13,
    EnumSoundEffects_LoginAward = 14,
    EnumSoundEffects_PlayerLevelUp = 15,
    EnumSoundEffects_PropLevelUp = 17,
    EnumSoundEffects_Ranking = 18,
    EnumSoundEffects_ReducePower = 19,
    EnumSoundEffects_ScoreRolling = 20,
    EnumSoundEffects_SlideScreen = 22,
    EnumSoundEffects_TimeCutdown = 23,
    EnumSoundEffects_TreasureEntry = 24,
    EnumSoundEffects_TreasureFlash = 25,
    EnumSoundEffects_Prefect = 26,
};

class SoundEffectHelper {
public:
    /// The effect's entry in the bank; empty for a value that has none.
    static std::string getSoundEffectName(EnumSoundEffects effect);

    /// Plays the effect once at the settings' effect volume, from the bank "SoundEffect" unless another is named.
    static void playEffect(EnumSoundEffects effect, const std::string& bank = "");
};
