/*
 * Records what would be shared in the journal and reports success at once, calling the completion,
 * if there is one, before returning.
 */
#include "kits/Sharing.h"

#include "kits/Journal.h"

namespace kits {

void share(const ShareSetup& setup, const std::string& text, const std::string& picturePath,
           const std::function<void(bool succeeded)>& completion) {
    appendToJournal("share", {{"text", text}, {"picture", picturePath}, {"link", setup.targetLink}});
    if (completion) {
        completion(true);
    }
}

}  // namespace kits
