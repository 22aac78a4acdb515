#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "scenes/helpers/LayoutPanel.h"
#include "ui/shop/ShopDetails.h"
#include "ui/shop/ShopStock.h"
#include "ui/shop/VipPanel.h"

namespace engine {
class PageView;
enum class PageEvent;
}  // namespace engine

/// The shop of the menu scenes: a page for each kind of goods, beside the details of the chosen one. It has no close
/// button: the user bar opens and closes it.
class RShop : public LayoutPanel {
public:
    static engine::Ref<RShop> create();
    bool init();

    /// Turns to the gift packs.
    void show();
    /// Ends an audition and gives the scene its music back.
    void hide();
    /// At the page where it was left. That is built anew if the player has come by one of its items meanwhile.
    void showAgain();
    void update(float seconds) override;

private:
    void initClickEvent();
    void pauseSceneMusic();
    void selectPage(GoodsType page);
    void loadPageLayout();
    void guideLayout();
    void showPageHint() const;

    void clearData();
    /// Builds the current page anew from the stores.
    void refreshWidget();
    void refreshLiBaoLayout();
    void refreshMusicLayout();
    void refreshCommLayout();
    engine::Widget* addPage() const;
    void openCard(const model::Goods& goods) const;

    void onPageViewScorllEnd(engine::PageEvent event);
    void onBtnClicked(engine::Widget* view);
    void resetChoosenPanel() const;
    void choosePanel(engine::Widget* view);
    void showPageIndex(int number) const;
    void buyItem();
    /// Null for the end marker.
    const ShopItem* itemOf(const engine::Widget* view) const;

    RGame* _game = nullptr;
    /// What played before the shop was opened.
    std::shared_ptr<Sound> _sceneMusic;
    std::optional<ShopDetails> _details;
    std::optional<VipPanel> _vipPanel;
    /// Top-ups have no page, so their type stands for none.
    GoodsType _page = GoodsType_Recharge;
    std::vector<ShopItem> _stock;
    engine::PageView* _pageView = nullptr;
    engine::Ref<engine::Widget> _pageTemplate;
    /// Tagged with its goods id; null when nothing is chosen.
    engine::Ref<engine::Widget> _chosenView;
};
