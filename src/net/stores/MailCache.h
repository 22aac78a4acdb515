#pragma once

#include "model/MailRecords.h"
#include "net/stores/Store.h"

/// The player's mails and the server's announcements.
class MailCache : public Store<MailCache> {
public:
    /// Replaces all mails.
    void setMails(const std::vector<model::Email>& mails);
    IdMap<model::Email>* getMails() { return &_mails; }
    /// Index lookups.
    model::Email getMailById(int id) { return _mails[id]; }
    void setMailReaded(int id) { _mails[id].setRead(true); }
    IdMap<model::Email> getMailsReaded() const;
    IdMap<model::Email> getMailsUnread() const;
    bool isMailInit() const { return _mailInit; }

    void setAnnouncements(const std::vector<model::Announcement>& announcements);
    IdMap<model::Announcement>* getAnnouncements() { return &_announcements; }
    /// Index lookup.
    model::Announcement getAnnouncementById(int id) { return _announcements[id]; }
    /// The one with the lowest id, or null.
    model::Announcement* getAnnouncementByType(int type);
    bool isAnnounceInit() const { return _announceInit; }

    void clearPlayerData();

private:
    IdMap<model::Email> _mails;
    IdMap<model::Announcement> _announcements;
    bool _mailInit = false;
    bool _announceInit = false;
};
