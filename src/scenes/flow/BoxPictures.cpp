#include "scenes/flow/BoxPictures.h"

#include <map>
#include <string>
#include <vector>

#include "core/RGame.h"
#include "net/stores/AlbumCache.h"
#include "net/stores/ChallengeCache.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/GiftBagCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/PropCache.h"
#include "scenes/helpers/Pictures.h"

namespace {

using enum SceneIds::EScene;

/// The layouts, and the atlases that their code adds, of the boxes and tabs that each scene can open.
const std::map<SceneIds::EScene, std::vector<std::string>>& boxLayouts() {
    // A chart's board marks each player with the friend actions of the ranking atlas.
    static const std::vector<std::string> kSongBoxes = {"music_property/music_property.csb",
                                                        "ranking/ranklist_layout.csb",
                                                        "ranking/ranking.plist",
                                                        "select_prop/select_prop.csb",
                                                        "popup/popup.csb",
                                                        "commom/panel_award/award_resource.plist"};
    static const std::vector<std::string> kRunBoxes = {"select_prop/select_prop.csb", "popup/popup.csb",
                                                       "commom/panel_award/award_resource.plist"};
    static const std::map<SceneIds::EScene, std::vector<std::string>> kLayouts = {
        {EScene_WelcomePage, {"welcome/updateres.csb", "popup/popup.csb"}},
        {EScene_Main,
         {"announce/announce.csb",
          "login_award/login_award.csb",
          "fisrt_week_login_award/first_week_login_award.csb",
          "mouth_card/mouth_card.csb",
          "recharge/recharge.csb",
          "popup/popup.csb",
          "chest/chest_layer.csb",
          "chest/chestresult.csb",
          "Flash/popwindow/popwindow.atlas",
          "Flash/baoxiang/baoxiang.atlas",
          "ranking/ranking.csb",
          "ranking/ranking.plist",
          "userinfo_card/userinfo_card.csb",
          "shop/shop.csb",
          "shop/node_libao.csb",
          "shop/node_music.csb",
          "shop/node_comm.csb",
          "shop/vip_panel.csb",
          "quit_confirm/quit_confirm.csb",
          "commom/panel_award/award_resource.plist"}},
        {EScene_UserHome,
         {"uh_personal_info/personal_info.csb", "uh_equips/equips.csb", "user_home/headimage.csb",
          "equip_property/equip_property.csb", "uh_compose/compose.csb", "uh_pieces/pieces.csb", "uh_scores/scores.csb",
          "uh_friends/friends.csb", "uh_mails/mails.csb", "user_home/mail_info.csb", "uh_settings/settings.csb",
          "quit_confirm/quit_confirm.csb", "userinfo_card/userinfo_card.csb", "popup/popup.csb",
          "commom/panel_award/award_resource.plist"}},
        {EScene_FreeMode, kSongBoxes},
        {EScene_StoryMode, kSongBoxes},
        {EScene_ChallengeMode, kRunBoxes},
        {EScene_ActivityMode, kRunBoxes},
        {EScene_ScoreMark, {"level_up/level_up.csb", "popup/popup.csb"}},
    };
    return kLayouts;
}

/// The pictures on the device that the boxes fill in from the stores, by what they show.
enum Shows { Songs = 1, HeadImages = 2, Gear = 4, Props = 8, ShopGoods = 16 };

int storePicturesOf(SceneIds::EScene scene) {
    switch (scene) {
        case EScene_Main:
            // The cards, the boards, the shop with its VIP levels' props, and the chests.
            return Songs | HeadImages | Gear | Props | ShopGoods;
        case EScene_UserHome:
            // The tabs and cards, and the awards that a mail brings.
        case EScene_FreeMode:
        case EScene_StoryMode:
            // The song cards, the boards with each player's gear, and the props.
            return Songs | HeadImages | Gear | Props;
        case EScene_ChallengeMode:
        case EScene_ActivityMode:
            // The props, and the awards of the gate or event that a tap shows.
        case EScene_ScoreMark:
            // The awards that the reply to the result names.
            return HeadImages | Gear | Props;
        case EScene_StoryMark:
            // The songs of the chapter, which the reply to its scores names.
            return Songs;
        default:
            return 0;
    }
}

void holdStorePictures(int shows, engine::HeldPictures& held) {
    GameCache& stores = *RGame::getInstance()->getGameCache();
    if (shows & Songs) {
        for (const auto& [id, music] : *stores.getMusicCache()->getAllMusics()) {
            held.add(songPicture(music.getTag()));
        }
    }
    if (shows & HeadImages) {
        for (const auto& [id, head] : *stores.getHeadImageCache()->getHeadImages()) {
            held.add(headImagePicture(head.getTag()));
        }
    }
    if (shows & Gear) {
        for (const auto& [id, equip] : *stores.getEquipCache()->getEquipsAllInOneMap()) {
            held.add(equipPicture(equip.getTag()));
        }
    }
    if (shows & ShopGoods) {
        // The shop's albums and packs, and the whole figure of each head image.
        for (const auto& [id, album] : *stores.getAlbumCache()->getAlbums()) {
            held.add(documentPath("shop/" + album.getTag() + ".png"));
        }
        for (const auto& [id, pack] : stores.getGiftBagCahce()->getGiftBag()) {
            held.add("shop/" + pack.getTag() + ".png");
        }
        for (const auto& [id, head] : *stores.getHeadImageCache()->getHeadImages()) {
            held.add(documentPath("xianling/" + head.getTag() + ".png"));
        }
    }
    if (shows & Props) {
        for (const auto& [id, prop] : *stores.getPropCache()->getProps()) {
            held.add(propPicture(prop.getTag()));
        }
    }
}

}  // namespace

void holdBoxPictures(SceneIds::EScene scene, engine::HeldPictures& held) {
    // The guide's portraits, which any scene's guide steps and described lines may show.
    held.add("guide/guide.plist");
    if (const auto found = boxLayouts().find(scene); found != boxLayouts().end()) {
        for (const std::string& name : found->second) {
            if (name.ends_with(".csb")) {
                held.addLayout(name);
            } else {
                held.add(name);
            }
        }
        // The downloaded atlases that their lists fill in from the stores: head frames, song names and marks.
        if (scene != EScene_WelcomePage) {
            for (const char* atlas : {"HeadImage/headframe_infos.plist", "MusicName/music_info_plist.plist",
                                      "evaluations/evaluation.plist"}) {
                held.add(documentPath(atlas));
            }
        }
    }
    holdStorePictures(storePicturesOf(scene), held);
    if (scene == EScene_ChallengeMode) {
        // The gate list draws the chosen chapter's atlas and the gates' numbers.
        for (const auto& [id, chapter] : *RGame::getInstance()->getGameCache()->getChallengeCache()->getChallenges()) {
            held.add(documentPath("ChallengeMode/" + chapter.getTag() + ".plist"));
        }
        held.add(documentPath("Numbers/case_numbers.plist"));
    }
}
