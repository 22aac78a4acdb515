#pragma once

#include <optional>
#include <string>

#include "model/RecordsFwd.h"

/// Nothing when the user's list has no such slot.
std::optional<int> wornEquipId(const model::User& user, int slot);

/// The picture file of what the user wears there. Empty when that is unknown.
std::string wornEquipPicture(const model::User& user, int slot);
