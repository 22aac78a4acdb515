/*
 * Turns text numbers into strings of the current language in two steps. The number picks a key
 * name from an array built from the same list as the enum, and the key finds the text in a map
 * that `reloadDescription` fills from a JSON file. Lookups also write to that map when they miss,
 * so a getter changes state. A guide character's lines are fetched through the same lookup, as
 * consecutive numbers counted from the character's first.
 */
#include "core/text/MultiLanguage.h"

#include <map>
#include <string_view>

#include "base/Json.h"
#include "base/MissingResources.h"
#include "core/RGame.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"

namespace {

using Description = MultiLanguage::EDescriptionType;

// Expands the list that also makes `EDescriptionType`, so a key's position here is its number
// there. Both must go on using the same list in the same order.
constexpr const char* kKeys[] = {
#define DESCRIPTION_KEY(key) #key,
#include "core/text/DescriptionKeys.inc"
#undef DESCRIPTION_KEY
};

/// The first of a guide character's lines; the others follow it in the table.
Description firstLineOf(const std::string& headImageTag) {
    using enum MultiLanguage::EDescriptionType;
    // The views point at literals, which live as long as the program, and a lookup by
    // `std::string` needs no copy.
    static const std::map<std::string_view, Description> kCharacters = {
        {"headimage_corisel", EDescriptionType_Corisel_Mix},   {"headimage_merolind", EDescriptionType_Merolind_Mix},
        {"headimage_pallowen", EDescriptionType_Pallowen_Mix}, {"headimage_astrevel", EDescriptionType_Astrevel_Mix},
        {"headimage_cha", EDescriptionType_ZizIz_Mix},         {"headimage_dora", EDescriptionType_DoRa_Mix},
        {"headimage_zazovize", EDescriptionType_ZazoVize_Mix}, {"headimage_dravint", EDescriptionType_Dravint_Mix},
        {"headimage_taicuniang", EDescriptionType_ZedEz_Mix},
    };
    // The portrait check below asks the frame cache, so the atlas has to be added before it.
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addAtlas("guide/guide.plist");
    // A character without a portrait is shown as the default guide, and so must speak as her.
    const auto character = kCharacters.find(headImageTag);
    const bool speaks = character != kCharacters.end() && frames.find("guide/" + headImageTag + ".png");
    return speaks ? character->second : EDescriptionType_RozId_Mix;
}

class MultiLanguage_Imp : public MultiLanguage {
public:
    const std::string& getMsgByEDescriptionType(EDescriptionType type) override {
        // Callers may compute a number, as `getSpecialPeopleWords` does, so the range is checked;
        // one outside it takes an empty key and does not read past the array.
        const std::string key = type >= 0 && type < std::ssize(kKeys) ? kKeys[type] : "";
        // A miss stores an empty text under the key. That gives the returned reference something
        // to refer to, and makes a missing key be reported once per load and not at each call.
        // Later insertions do not move the strings of an `unordered_map`.
        const auto [entry, isNew] = _texts.try_emplace(key);
        if (isNew) {
            base::reportMissing("text", key);
        }
        return entry->second;
    }

    void reloadDescription(ELanguageType language) override {
        _language = language;
        // Cleared before the language is checked, so an unsupported language leaves no texts of
        // the previous one. The blanks stored for missing keys go too.
        _texts.clear();
        if (language != ELanguageType_Chinese && language != ELanguageType_English) {
            return;
        }
        const char* path = language == ELanguageType_Chinese ? "Config/ChineseDes.json" : "Config/EnglishDes.json";
        const base::JsonDocument table(engine::FileUtils::getInstance().readText(path));
        for (const base::Json entry : table.root()) {
            if (entry["EDescriptionName"].isString()) {
                // When a name occurs twice, the later entry wins.
                _texts[entry["EDescriptionName"].asString()] = entry["description"].asString();
            }
        }
    }

    ELanguageType getCurrentLanguage() const override { return _language; }

    std::unordered_map<int, std::string> getSpecialPeopleWords(int headImageId) override {
        const auto* headImage =
            RGame::getInstance()->getGameCache()->getHeadImageCache()->getHeadImageById(headImageId);
        const Description first = firstLineOf(headImage->getTag());
        std::unordered_map<int, std::string> lines;
        for (int line = 0; line < ECharacterLine_Count; ++line) {
            // The character's lines must follow its first in the order of `ECharacterLine`: with a
            // first number of 40, the `LevelUp` line is number 44.
            lines[line] = getMsgByEDescriptionType(Description{first + line});
        }
        return lines;
    }

private:
    ELanguageType _language = ELanguageType_Chinese;
    std::unordered_map<std::string, std::string> _texts;
};

}  // namespace

std::shared_ptr<MultiLanguage> MultiLanguage::create(ELanguageType language) {
    auto texts = std::make_shared<MultiLanguage_Imp>();
    texts->reloadDescription(language);
    return texts;
}
