/*
 * Loads mails and announcements into maps by id and answers queries over them. Mails are replaced
 * as a whole, while announcements are merged, so one that is absent from a later list stays.
 */
#include "net/stores/MailCache.h"

void MailCache::setMails(const std::vector<model::Email>& mails) {
    _mails.clear();
    store::mergeById(_mails, mails);
    _mailInit = true;
}

IdMap<model::Email> MailCache::getMailsReaded() const {
    return store::copyIf(_mails, [](const model::Email& mail) { return mail.getRead(); });
}

IdMap<model::Email> MailCache::getMailsUnread() const {
    return store::copyIf(_mails, [](const model::Email& mail) { return !mail.getRead(); });
}

void MailCache::setAnnouncements(const std::vector<model::Announcement>& announcements) {
    store::mergeById(_announcements, announcements);
    _announceInit = true;
}

model::Announcement* MailCache::getAnnouncementByType(int type) {
    for (auto& [id, announcement] : _announcements) {
        if (announcement.getType() == type) {
            return &announcement;
        }
    }
    return nullptr;
}

// Announcements and their flag are kept, as they do not belong to the player.
void MailCache::clearPlayerData() {
    _mails.clear();
    _mailInit = false;
}
