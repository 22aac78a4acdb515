/*
 * Turns an effect's number into the name of a bank entry and plays that entry through the game's
 * sound system. An empty name stands for a number without an entry, and playEffect then returns
 * without touching the game object.
 */
#include "core/sound/SoundEffectHelper.h"

#include <map>

#include "core/Preference.h"
#include "core/RGame.h"
#include "core/sound/SoundSystem.h"

std::string SoundEffectHelper::getSoundEffectName(EnumSoundEffects effect) {
    // Built on the first call and shared by later ones. Each string is the key by which the bank
    // is searched, so it must be the name of an entry there. A new enumerator stays silent until
    // it has a row here.
    static const std::map<EnumSoundEffects, const char*> kEntries = {
        {EnumSoundEffects_CommonButton, "common_button"},
        {EnumSoundEffects_AllCombo, "allcombo"},
        {EnumSoundEffects_TurnBack, "turn_back"},
        {EnumSoundEffects_BuyBrokenChart, "buy_brokenchart"},
        {EnumSoundEffects_BuyGold, "buy_gold"},
        {EnumSoundEffects_BuyPower, "buy_power"},
        {EnumSoundEffects_BuyProps, "buy_props"},
        {EnumSoundEffects_Challenge, "challenge"},
        {EnumSoundEffects_ChangeSpeed, "change_speed"},
        {EnumSoundEffects_ChangeDelayTime, "change_delaytime"},
        {EnumSoundEffects_Close, "close"},
        {EnumSoundEffects_Failed, "failed"},
        {EnumSoundEffects_MainBoard, "main_board"},
        {EnumSoundEffects_MonthCard, "month_card"},
        {EnumSoundEffects_LoginAward, "login_award"},
        {EnumSoundEffects_PlayerLevelUp, "player_level_up"},
        {EnumSoundEffects_PropLevelUp, "prop_level_up"},
        {EnumSoundEffects_Ranking, "ranking"},
        {EnumSoundEffects_ReducePower, "reduce_power"},
        {EnumSoundEffects_ScoreRolling, "score_rolling"},
        {EnumSoundEffects_SlideScreen, "slide_screen"},
        {EnumSoundEffects_TimeCutdown, "time_cutdown"},
        {EnumSoundEffects_TreasureEntry, "treasure_entry"},
        {EnumSoundEffects_TreasureFlash, "treasure_flash"},
        {EnumSoundEffects_Prefect, "prefect"},
    };
    // A number without a row, such as 16 or 21, finds nothing and must not be dereferenced.
    const auto found = kEntries.find(effect);
    return found != kEntries.end() ? found->second : "";
}

void SoundEffectHelper::playEffect(EnumSoundEffects effect, const std::string& bank) {
    const std::string entry = getSoundEffectName(effect);
    if (!entry.empty()) {
        // The game, its sound system and its preferences are used untested, so they must exist
        // before the first effect.
        const RGame* game = RGame::getInstance();
        // The result is dropped: an effect whose bank is not loaded makes no sound and no error.
        // The volume is read at each call, so a changed setting applies from the next effect on.
        game->getSoundSystem()->playSoundFast(bank.empty() ? "SoundEffect" : bank, entry,
                                              game->getPreference()->getEffectSoundVolume());
    }
}
