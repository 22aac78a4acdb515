#pragma once

#include <functional>
#include <optional>

#include "core/MsgManager.h"
#include "core/text/MultiLanguage.h"
#include "model/Enums.h"
#include "model/RecordsFwd.h"
#include "net/stores/PieceCache.h"
#include "ui/home/RLayerUserHomeBase.h"
#include "ui/home/pieces/PieceCustom.h"

namespace engine {
class ListView;
}
class RLayerUHCompose;
struct PieceOffer;

/// What the equipment and head-image tabs share: a row of cards for the items that the player owns or collects pieces
/// for, with its filter and order, wearing by a tap, and the ways to unlock an item.
class RLayerUHPieces : public RLayerUserHomeBase {
public:
    enum PieceSelectedQualityEnum : int {
        PieceSelectedQualityEnum_All = 0,
        PieceSelectedQualityEnum_S = 1,
        PieceSelectedQualityEnum_A = 2,
        PieceSelectedQualityEnum_B = 3,
        PieceSelectedQualityEnum_C = 4,
        PieceSelectedQualityEnum_D = 5,
        /// Leaves each entry shown or hidden as it is.
        PieceSelectedQualityEnum_Keep = 6,
    };

    /// Builds the entries anew, and turns pieces that are of no more use into gold.
    void updateWindow() override;

protected:
    /// What tells the two collections apart.
    struct Kind {
        PieceCache::PieceType pieceType;
        GoodsType goodsType;
        MsgManager::EMSG pieceNotice;
        /// How the names of the filter bar's buttons and marks begin.
        std::string filterPrefix;
    };

    /// What a card shows beyond its entry.
    struct Face {
        std::string picture;
        std::string name;
        std::string effect;
        bool raisesEffect = false;
        /// The bar with the count and the light.
        bool showsProgress = false;
        /// The plate and the piece icon round that bar, which mark an item that pieces unlock.
        bool showsPiecePlate = false;
        bool showsBuy = false;
        bool showsUpgrade = false;
    };

    explicit RLayerUHPieces(Kind kind) : _kind(std::move(kind)) {}

    /// Adds the list, `shiftX` points right of its place in the layout and `narrowing` points narrower.
    void initPieceListView(float shiftX, float narrowing);
    void initFilterBar(engine::Widget* bar);
    void markFilter(PieceSelectedQualityEnum filter);
    /// Filters and orders the entries, and shows them.
    void sortPieceData(PieceSelectedQualityEnum filter);
    void scrollToStart();

    /// Asks the offer's question. A yes runs `step` or opens the top-up window, as the offer says.
    static void present(const PieceOffer& offer, std::function<void()> step);
    /// Offers the goods that sell the item.
    void offerPurchase(const PieceCustom& entry, MultiLanguage::EDescriptionType question);
    void sendUnlock(const PieceCustom& entry);
    static void showComposeLayer(const engine::Ref<RLayerUHCompose>& card);
    /// Brings the entry up to date after a step that the stores have booked.
    void pieceDataUpdate(int id);

    virtual std::vector<int> ownedIds() const = 0;
    /// Fills in what the catalogue and the player's belongings say. False for an item that the catalogue lacks.
    virtual bool setPieceCustomData(PieceCustom& entry) const = 0;
    virtual bool isListed(const PieceCustom& /*entry*/) const { return true; }
    virtual Face faceOf(const PieceCustom& entry) const = 0;
    virtual int wornItemId() const = 0;
    virtual bool canTakeStep(const PieceCustom& entry) const = 0;
    virtual bool arePiecesSpare(const PieceCustom& entry) const = 0;

    virtual void orderItems(PieceSelectedQualityEnum filter) = 0;
    virtual void changeUserItem(int id) = 0;
    /// The buttons at the foot of a card.
    virtual void buyItem(const PieceCustom& entry) = 0;
    /// The light at the end of a full progress bar.
    virtual void upgradeItem(const PieceCustom& entry) = 0;
    /// The item has become the player's, by pieces or by purchase. The entry is as it was before.
    virtual void doUnlock(const PieceCustom& entry) = 0;

    PieceSelectedQualityEnum _qualityFilter = PieceSelectedQualityEnum_Keep;

private:
    void initData();
    void appendUnlockButNoPieceItem();
    void appendItem(int id);
    /// As the stores have it now. Nothing for an item that the catalogue lacks.
    std::optional<PieceCustom> createPieceCustom(int id) const;
    PieceCustom* getPieceByID(int id);
    int getCurPieceNumber(int id) const;
    bool isItemUnlocked(int id) const;
    /// Turns the pieces that are of no more use into gold.
    void updatePieceNumber() const;
    void updateListView();
    void setItem(engine::Widget* item, const PieceCustom& entry);
    void selectItem(const PieceCustom& entry);
    void showItemCard(int id) const;
    void checkPieceNotice() const;

    Kind _kind;
    std::vector<PieceCustom> _items;
    engine::Widget* _panel = nullptr;
    engine::Widget* _filterBar = nullptr;
    engine::ListView* _list = nullptr;
    float _desBaseY = 0;
    int _selectedItemId = 0;
};
