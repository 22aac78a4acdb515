#pragma once

#include <memory>
#include <string>
#include <unordered_map>

/// The description tables: every fixed text of the game's own screens, by number, in the current language.
class MultiLanguage {
public:
    enum ELanguageType : int { ELanguageType_Chinese = 0, ELanguageType_English = 1 };

    enum EDescriptionType : int {
#define DESCRIPTION_KEY(key) key,
#include "core/text/DescriptionKeys.inc"
#undef DESCRIPTION_KEY
    };

    /// The keys of what `getSpecialPeopleWords` returns.
    enum ECharacterLine : int {
        ECharacterLine_Mix,
        ECharacterLine_PlayFail,
        ECharacterLine_PlayPerfect,
        ECharacterLine_Extra,
        ECharacterLine_LevelUp,
        ECharacterLine_SceneMain1,
        ECharacterLine_SceneMain2,
        ECharacterLine_SceneMain3,
        ECharacterLine_Count,
    };

    static std::shared_ptr<MultiLanguage> create(ELanguageType language);
    virtual ~MultiLanguage() = default;

    /// Empty when the table has no such text. The reference holds until the next `reloadDescription`.
    virtual const std::string& getMsgByEDescriptionType(EDescriptionType type) = 0;
    virtual void reloadDescription(ELanguageType language) = 0;
    virtual ELanguageType getCurrentLanguage() const = 0;
    /// The lines of a head image's guide character, or those of the default guide when it has none.
    virtual std::unordered_map<int, std::string> getSpecialPeopleWords(int headImageId) = 0;
};
