/*
 * Asks the server for the mails as soon as the tab is made, and builds its pages only when the
 * answer arrives. Each page has its own list, cloned from one in the layout, and the page bar
 * merely switches which is visible. MailType ties the parts together: it indexes both kPages and
 * _pageLists. A tap on a row opens the shared MailReader, and receiving an unread mail there tells
 * the server first, then moves the row to the read page.
 */
#include "ui/home/RLayerUHMails.h"

#include "core/RGame.h"
#include "core/util/StrTool.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/html/HtmlText.h"
#include "net/client/RemoterServers.h"
#include "net/stores/GameCache.h"
#include "net/stores/MailCache.h"
#include "scenes/flow/RScene.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "ui/guide/RUIComGuide.h"
#include "ui/home/MailReader.h"
#include "ui/hub/RLayerAnnounce.h"

using engine::child;
using engine::Text;
using engine::whileAlive;

namespace {

constexpr int kGuideMail = 42;
constexpr std::size_t kDateLength = 10;

struct Page {
    MailType type;
    const char* button;
    const char* picture;
};

// Each entry must stand at the index equal to its MailType, because showIconOf looks a page up by
// that value. The last field is only the stem of a picture name, completed where it is used.
constexpr std::array<Page, 3> kPages = {{
    {MailType_Unread, "button_unread", "uh_mails/yj_wd"},
    {MailType_Read, "button_readed", "uh_mails/yj_yd"},
    {MailType_Announcement, "button_announcement", "uh_mails/yj_gg"},
}};

MailCache& mailStore() {
    return *RGame::getInstance()->getGameCache()->getMailCache();
}

/// The words of an announcement, with a blank line between paragraphs. The letter's own title heads it, so a heading
/// that repeats it is left out.
std::string withoutMarkup(const std::string& html, const std::string& title) {
    using Kind = engine::HtmlParagraph::Kind;
    // With the title News, a heading News, a body A and the list items b and c, the heading is
    // skipped, A starts the text, b follows after a blank line and c on the very next line. A
    // skipped heading leaves previous as it was. Only a heading that equals the title exactly is
    // dropped.
    std::string words;
    Kind previous = Kind::Body;
    for (const engine::HtmlParagraph& paragraph : engine::parseHtml(html)) {
        std::string line;
        for (const engine::HtmlRun& run : paragraph.runs) {
            line += run.text;
        }
        if (paragraph.kind == Kind::Heading && line == title) {
            continue;
        }
        if (!words.empty()) {
            // A list keeps its items together; paragraphs are set apart.
            words += paragraph.kind == Kind::ListItem && previous == Kind::ListItem ? "\n" : "\n\n";
        }
        words += line;
        previous = paragraph.kind;
    }
    return words;
}

void showIconOf(MailType page, engine::Widget* item) {
    child<engine::ImageView>(item, "icon")->loadTexture(kPages.at(page).picture + std::string("_icon.png"));
}

}  // namespace

engine::Ref<RLayerUHMails> RLayerUHMails::create() {
    return engine::makeInitialised<RLayerUHMails>();
}

bool RLayerUHMails::init() {
    _mailPanel = addPanel("uh_mails/mails.csb", "panel_mail", {"dec_back", "mails_listview"});
    _pageBar = child(_mailPanel, "dec_back");
    dockBar(_pageBar, kTopLine);
    child(_mailPanel, "mails_listview")->setVisible(false);
    _mailInfo = MailReader::create();
    RGame::getInstance()->getCurrentScene()->addChild(_mailInfo);
    // The page buttons get their taps only once the answer is in, so no page can be chosen before
    // its list exists.
    handleMailsInfo();
    return true;
}

void RLayerUHMails::doVisible() {
    RLayerUserHomeBase::doVisible();
    guideLayout();
}

void RLayerUHMails::guideLayout() {
    RGame::getInstance()->getRUIComGuide()->showFirstTime(kGuideMail, MultiLanguage::EDescriptionType_GuideHint_25);
}

void RLayerUHMails::handleMailsInfo() {
    RGame::getInstance()->getRemoteServers()->getMailsFromServer(whileAlive(this, [this](int) { initUI(); }));
}

void RLayerUHMails::initUI() {
    // The row is taken out first, as its path leads through the list. What remains is a list
    // without the sample row, and its clones start empty. Both leave the panel for good, so this
    // can run only once.
    const auto itemTemplate = engine::takeChild(_mailPanel, "mails_listview/panel_exp");
    const auto listTemplate = engine::takeChild<engine::ListView>(_mailPanel, "mails_listview");
    for (const Page& page : kPages) {
        onSilentTap(_pageBar, page.button, [this, type = page.type] { selectMailPage(type); });
        const auto list = engine::cloneOf(*listTemplate);
        list->setItemTemplate(itemTemplate);
        _mailPanel->addChild(list);
        _pageLists.at(page.type) = list;
        initPageByType(page.type);
    }
    // Must follow the loop, since it sets the visibility of every page's list.
    selectMailPage(MailType_Unread);
}

void RLayerUHMails::initPageByType(MailType page) {
    if (page == MailType_Announcement) {
        // An announcement shows its base URL as the second line and its dismiss time as the date,
        // where a mail shows its content and creation time. The tap handlers hold copies of the
        // records, so they don't rely on the store's entries staying in place.
        for (const auto& [id, news] : *mailStore().getAnnouncements()) {
            onTap(appendItem(page, id, news.getTitle(), news.getBaseUrl(), news.getDismissTime()),
                  [this, announcement = news] { selectAnnouncement(announcement); });
        }
        return;
    }
    for (const auto& [id, mail] : page == MailType_Read ? mailStore().getMailsReaded() : mailStore().getMailsUnread()) {
        engine::Widget* item = appendItem(page, id, mail.getTitle(), mail.getContent(), mail.getCreateTime());
        onTap(item, [this, item, shown = mail] { selectMail(shown, item); });
    }
}

engine::Widget* RLayerUHMails::appendItem(MailType page, int id, const std::string& title, const std::string& line,
                                          const std::string& time) {
    engine::Widget* item = _pageLists.at(page)->pushBackTemplateItem();
    item->setTag(id);
    showIconOf(page, item);
    child<Text>(item, "title")->setString(title);
    // Removes the two characters backslash and n, which stand for a line break in the server's
    // texts, so that the preview runs on without them.
    child<Text>(item, "content")->setString(StrTool::replaceAll(line, "\\n", ""));
    // Keeps the first ten characters, the length of yyyy-mm-dd. A shorter time is shown whole, and
    // an empty one stays empty.
    child<Text>(item, "time")->setString(time.substr(0, kDateLength));
    return item;
}

void RLayerUHMails::selectMailPage(MailType page) {
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    _currentPage = page;
    for (const Page& other : kPages) {
        // The selected page takes the plain name and the others a 1 after the stem:
        // uh_mails/yj_wd.png against uh_mails/yj_wd1.png. Both button states get the same picture,
        // so a touch doesn't change it.
        const std::string picture = other.picture + std::string(other.type == page ? ".png" : "1.png");
        child<engine::Button>(_pageBar, other.button)->loadTextures(picture, picture);
        _pageLists.at(other.type)->setVisible(other.type == page);
    }
    updateEmptyState();
}

void RLayerUHMails::updateEmptyState() {
    child(_mailPanel, "no_mails")->setVisible(_pageLists.at(_currentPage)->getItemCount() == 0);
}

void RLayerUHMails::selectMail(const model::Email& mail, engine::Widget* item) {
    // The read state comes from the store and not from the copy in the tap handler, which dates
    // from when the row was built. The row keeps that handler after it moves to the read page, so
    // the copy would still call the mail unread. A mail that the store no longer holds is shown
    // without a receive button.
    const model::Email* stored = store::find(*mailStore().getMails(), mail.getId());
    std::function<void()> receive;
    if (stored != nullptr && !stored->getRead()) {
        receive = [id = mail.getId(), received = whileAlive(this, [this, item](int) { moveToReadPage(item); })] {
            RGame::getInstance()->getRemoteServers()->setMailReaded(id, received);
        };
    }
    _mailInfo->show(mail.getTitle(), mail.getContent(), std::move(receive));
}

void RLayerUHMails::selectAnnouncement(const model::Announcement& announcement) {
    _mailInfo->show(announcement.getTitle(), withoutMarkup(announcement.getContent(), announcement.getTitle()), {});
    const auto window = RLayerAnnounce::create();
    window->showAnnounce(withLineBreaks(announcement.getContent()),
                         static_cast<RLayerAnnounce::AnnounceViewType>(announcement.getType()));
    RGame::getInstance()->getCurrentScene()->addChild(window);
}

// Runs once the server has answered setMailReaded. The row itself changes lists, keeping its texts
// and tap handler, so only its icon has to be replaced; it goes to the end of the read page. The
// empty label is then worked out again, as the page in view may have lost its last row.
void RLayerUHMails::moveToReadPage(engine::Widget* item) {
    item->removeFromParent();
    _pageLists.at(MailType_Read)->pushBackItem(item);
    showIconOf(MailType_Read, item);
    updateEmptyState();
    RGame::getInstance()->updateUserInfoDisplay();
    _mailInfo->hide();
}
