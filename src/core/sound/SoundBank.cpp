/*
 * Reads a bank file as text and parses it; a failure is reported with the path and gives an empty
 * pointer instead of a bank.
 */
#include "core/sound/SoundBank.h"

#include "base/MissingResources.h"
#include "engine/files/FileUtils.h"

std::shared_ptr<SoundBank> SoundBank::create(const std::string& path) {
    auto bank = audio::Bank::parse(engine::FileUtils::getInstance().readText(path));
    if (!bank) {
        base::reportMissing("sound bank", path);
        return nullptr;
    }
    return std::make_shared<SoundBank>(std::move(bank));
}
