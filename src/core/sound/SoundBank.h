#pragma once

#include <memory>
#include <string>

#include "audio/Bank.h"

/// A loaded bank of sound effects.
class SoundBank {
public:
    /// Loads a shipped bank file; empty when that fails.
    static std::shared_ptr<SoundBank> create(const std::string& path);

    explicit SoundBank(std::unique_ptr<audio::Bank> bank) : _bank(std::move(bank)) {}

    /// The name inside the bank, which need not be its file's.
    const std::string& getBankName() const { return _bank->name(); }

    std::shared_ptr<audio::Source> findEntry(const std::string& name) const { return _bank->find(name); }

private:
    std::unique_ptr<audio::Bank> _bank;
};
