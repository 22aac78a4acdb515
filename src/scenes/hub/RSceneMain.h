#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "scenes/helpers/MenuScene.h"
#include "scenes/hub/GuideCharacter.h"

namespace engine {
class PageView;
enum class PageEvent;
}  // namespace engine
class RLayerChest;
class RLayerLoginAward;
class RLayerMonthCard;
class RankingWindow;
class UserInfoDisplay;

/// The hub that a login leads to: a carousel of the ways to play, over the buttons of the daily panels. Its first
/// entry of a login opens the start-up panels one after the other; every entry ends with the novice guide.
class RSceneMain : public MenuScene {
public:
    static engine::Ref<RSceneMain> create(RGame* game);
    bool init(RGame* game);

    EScene getSceneModel() const override { return EScene_Main; }
    void scheduleFuncsBegin() override;
    void addSpriteFrameCache() override;
    void afterSceneTransOver() override;
    void update(float seconds) override;

    /// Runs the next start-up step, if one is left. Each start-up panel calls this when it closes.
    void popNextBox();
    /// Turns the carousel to the mode that was entered last.
    void scrollToLastChoice();

protected:
    void onEnterFinished() override;

private:
    enum class GuideCheck { OnEntry, ForMail };

    void initModePages();
    void bindModePage(const char* name, EScene target);
    /// A page at the side opens nothing.
    void turnToScene(engine::Widget* page, EScene target);
    void onPageEvent(engine::PageEvent event);
    void addXianLiang();
    void initButtons();

    void showLoginAward();
    void showFirstWeekAward();
    void showAnnounces();
    void showRanking();

    /// Notes which steps of the guide have become due.
    void guidePosition(GuideCheck check);
    void showGuide();

    engine::PageView* _modePages = nullptr;
    engine::Ref<UserInfoDisplay> _userBar;
    std::optional<GuideCharacter> _guideCharacter;
    /// The panels are made on first use and then kept.
    engine::Ref<RLayerMonthCard> _monthCardPanel;
    engine::Ref<RLayerLoginAward> _signInPanel;
    engine::Ref<RLayerChest> _chestPanel;
    std::shared_ptr<RankingWindow> _rankingWindow;
    std::deque<std::function<void()>> _startQueue;
    bool _musicPending = false;
    bool _startDone = false;
};
