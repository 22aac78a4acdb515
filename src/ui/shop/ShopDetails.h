#pragma once

#include <map>
#include <memory>

#include "engine/widgets/Widget.h"

class RGame;
class Sound;
struct ShopItem;

/// The side of the shop that presents the chosen item, with an album's audition and the buy button.
class ShopDetails {
public:
    /// The layout must outlive it.
    ShopDetails(RGame& game, engine::Widget* layout);
    ShopDetails(const ShopDetails&) = delete;
    ShopDetails& operator=(const ShopDetails&) = delete;

    /// Presents nothing, and releases the auditions.
    void clear();
    void show(const ShopItem& item);
    void loadAudition(const ShopItem& album);
    void stopAudition();

private:
    void showHeadImage(const ShopItem& item) const;
    void showPicture(const ShopItem& item) const;
    void showAlbum(const ShopItem& item);
    void onPlayBtnClicked();
    void showPlaying(bool playing);
    void enableBuying(bool enabled) const;

    RGame& _game;
    engine::Widget* _layout;
    /// By album id.
    std::map<int, std::shared_ptr<Sound>> _auditions;
    int _albumId = 0;
    bool _isPlaying = false;
};
