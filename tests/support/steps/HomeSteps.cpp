/*
 * Steps through the user home by tapping named widgets, and finds cards and rows by their tag,
 * which serves as the id. The item functions go through shownItems(), so they work on whichever
 * tab's list is shown at that moment.
 */
#include "support/steps/HomeSteps.h"

#include <stdexcept>

#include "engine/widgets/ListView.h"
#include "engine/widgets/Lookup.h"
#include "support/steps/HubSteps.h"

namespace support {
namespace {

// The first list found to be shown, in this order, is taken. The items are fetched anew on each
// call, so a lookup after a change of tab sees the new list.
std::vector<engine::Widget*> shownItems() {
    for (const char* list :
         {"chip_hi_listview", "listview_music_score", "listview_friends", "listview_donates", "mails_listview"}) {
        if (isShown(list)) {
            return find<engine::ListView>(list)->getItems();
        }
    }
    throw std::runtime_error("the user home shows no list");
}

}  // namespace

void openHomeTab(GameDriver& driver, const std::string& tab) {
    // A driver already in the user home goes straight to the tab, so tabs can be changed in a row.
    if (driver.scene()->getSceneModel() != RScene::EScene_UserHome) {
        enterUserHome(driver);
    }
    driver.tapAndSettle("listview_page/" + tab);
}

engine::Widget* homeItem(int id) {
    for (engine::Widget* item : shownItems()) {
        if (item->getTag() == id) {
            return item;
        }
    }
    throw std::runtime_error("the list has no item " + std::to_string(id));
}

std::vector<int> homeItemIds() {
    std::vector<int> ids;
    for (const engine::Widget* item : shownItems()) {
        ids.push_back(item->getTag());
    }
    return ids;
}

void tapInHomeItem(GameDriver& driver, int id, std::string_view name) {
    // homeItem() throws before anything is tapped if the id is not in the list.
    driver.tap(engine::child(homeItem(id), name));
    driver.settle();
}

// The field and the confirm button are addressed only after the tap on button_add_friend has
// settled.
void addFriendById(GameDriver& driver, int userId) {
    driver.tapAndSettle("button_add_friend");
    driver.type("input_text", std::to_string(userId));
    driver.tapAndSettle("button_yes");
}

}  // namespace support
