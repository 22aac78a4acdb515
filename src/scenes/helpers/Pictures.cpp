/*
 * Turns tags and ids into the paths of downloaded pictures, shows such pictures, and registers the
 * atlases that hold shared frames. The id variants fetch an entry's tag from the game's caches and
 * pass it to the tag variants, which build the path through documentPath. An empty string means
 * "no picture" all along this way, and pictureExists answers false for it.
 */
#include "scenes/helpers/Pictures.h"

#include "base/Files.h"
#include "core/RGame.h"
#include "core/util/Tools.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ImageView.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/PropCache.h"

namespace {

std::string pictureOfTag(const char* folder, const std::string& tag) {
    // Without this test an empty tag would name a file called just ".png". The tag "a1" with the
    // folder "HeadImage/" gives "HeadImage/a1.png" below the document directory.
    return tag.empty() ? "" : documentPath(folder + tag + ".png");
}

GameCache& stores() {
    return *RGame::getInstance()->getGameCache();
}

void addAtlas(const std::string& path) {
    engine::SpriteFrameCache::getInstance().addAtlas(path);
}

}  // namespace

std::string documentPath(std::string_view name) {
    return base::joinInside(RGame::getInstance()->getDocumentDir(), name).value_or("");
}

std::string headImagePicture(const std::string& tag) {
    return pictureOfTag("HeadImage/", tag);
}

std::string equipPicture(const std::string& tag) {
    return pictureOfTag("Equips/Images/", tag);
}

std::string propPicture(const std::string& tag) {
    return pictureOfTag("PropImages/", tag);
}

std::string songPicture(const std::string& tag) {
    return pictureOfTag("MusicSelectPic/", tag);
}

std::string headImagePicture(int headImageId) {
    // The entry is used without a null test, so this relies on the cache returning one for an
    // unknown id as well.
    return headImagePicture(stores().getHeadImageCache()->getHeadImageById(headImageId)->getTag());
}

std::string equipPicture(int equipId) {
    return equipPicture(stores().getEquipCache()->getEquipById(equipId)->getTag());
}

std::string propPicture(int propId) {
    return propPicture(stores().getPropCache()->getPropByID(propId)->getTag());
}

bool pictureExists(const std::string& file) {
    return !file.empty() && engine::FileUtils::getInstance().fileExists(file);
}

void showPictureIfPresent(engine::ImageView* view, const std::string& file) {
    const bool exists = pictureExists(file);
    view->setVisible(exists);
    // Loading the empty name clears the view, so one that is used again does not keep the picture
    // of its earlier entry.
    view->loadTexture(exists ? file : std::string());
}

std::string whiteTitleFrame(const std::string& tag) {
    return "Music_info/white_music_name/" + tag + ".png";
}

std::string qualityFrame(std::string_view quality) {
    return "evaluation/zimu_" + Tools::qualityLetterToNumberSuffix(quality) + ".png";
}

void addAwardAtlas() {
    // This atlas has a relative path, while the three below are read from the document directory.
    addAtlas("commom/panel_award/award_resource.plist");
}

void addEvaluationAtlas() {
    addAtlas(documentPath("evaluations/evaluation.plist"));
}

void addSongNameAtlas() {
    addAtlas(documentPath("MusicName/music_info_plist.plist"));
}

void addHeadFrameAtlas() {
    addAtlas(documentPath("HeadImage/headframe_infos.plist"));
}
