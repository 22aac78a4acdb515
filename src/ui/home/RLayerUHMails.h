#pragma once

#include <array>

#include "model/RecordsFwd.h"
#include "ui/home/RLayerUserHomeBase.h"

namespace engine {
class ListView;
}
class MailReader;

enum MailType : int { MailType_Unread = 0, MailType_Read = 1, MailType_Announcement = 2 };

/// The mail tab: pages of unread mails, read mails and announcements, built once from the server's answer.
class RLayerUHMails : public RLayerUserHomeBase {
public:
    static engine::Ref<RLayerUHMails> create();
    bool init();

    void updateWindow() override {}
    void doVisible() override;

private:
    static void guideLayout();
    void handleMailsInfo();
    void initUI();
    void initPageByType(MailType page);
    engine::Widget* appendItem(MailType page, int id, const std::string& title, const std::string& line,
                               const std::string& time);
    void selectMailPage(MailType page);
    void updateEmptyState();
    void selectMail(const model::Email& mail, engine::Widget* item);
    void selectAnnouncement(const model::Announcement& announcement);
    void moveToReadPage(engine::Widget* item);

    engine::Widget* _mailPanel = nullptr;
    engine::Widget* _pageBar = nullptr;
    MailType _currentPage = MailType_Unread;
    /// Null until the server has answered.
    std::array<engine::ListView*, 3> _pageLists{};
    /// A child of the scene, so that it covers the user bar too.
    engine::Ref<MailReader> _mailInfo;
};
