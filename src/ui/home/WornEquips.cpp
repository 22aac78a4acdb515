/*
 * Uses the slot number as an index into the user's worn list; a negative slot or one past the end
 * gives no id, hence an empty picture name.
 */
#include "ui/home/WornEquips.h"

#include "model/UserRecords.h"
#include "scenes/helpers/Pictures.h"

std::optional<int> wornEquipId(const model::User& user, int slot) {
    const std::vector<int>& worn = user.getCurrentEquip();
    return slot >= 0 && slot < std::ssize(worn) ? std::optional(worn[slot]) : std::nullopt;
}

std::string wornEquipPicture(const model::User& user, int slot) {
    const std::optional<int> id = wornEquipId(user, slot);
    return id ? equipPicture(*id) : std::string();
}
