/*
 * Helpers that dress up existing layouts: they look up a named placeholder and put an animation
 * where it stands, or swap the shader, touch handler or pictures of a widget. The flash helpers
 * share two steps, one that adds and centres the animation and one that also starts it and blanks
 * the placeholder. New animations become children of the given parent or of the current scene, and
 * callers get plain pointers that are good only while the animation lives.
 */
#include "scenes/helpers/CommonUIHelper.h"

#include "core/RGame.h"
#include "core/sound/SoundEffectHelper.h"
#include "engine/render/Program.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "scenes/flow/RScene.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/UIUtils.h"

namespace {

using Flash = CommonUIHelper::Flash;

constexpr const char* kSkeletonAnimation = "animation";

// The placeholder's position is used unconverted, so it must be in the coordinates of `parent`.
Flash* addFlash(engine::Node* parent, const engine::Node* placeholder, const std::string& file) {
    const auto flash = Flash::create(file);
    parent->addChild(flash);
    flash->centerOn(placeholder->getPosition());
    return flash;
}

// Adds a flash and starts it at once. The placeholder is made transparent only at the end, and its
// position is still read after the flash has been added.
Flash* startFlash(engine::Node* parent, std::string_view name, const std::string& file, bool looped, bool adapt) {
    auto* placeholder = engine::child(parent, name);
    Flash* flash = addFlash(parent, placeholder, file);
    flash->setLooped(looped);
    flash->start();
    if (adapt) {
        UIUtils::adaptNode(flash);
        // The first centring came before the adaptation, so the flash is put back on the
        // placeholder afterwards.
        flash->centerOn(placeholder->getPosition());
    }
    placeholder->setOpacity(0);
    return flash;
}

struct HeadFrames {
    std::string back;
    std::string frame;
};

// The levels are tested from the highest down, so each test needs only its lower bound: level 5
// fails 10 and 7 and takes the 4 to 6 frames. A level below 1 falls through to the month card,
// then to the quality.
HeadFrames headFramesOf(int vipLevel, bool hasMonthCard, const std::string& quality) {
    if (vipLevel >= 10) {
        return {"headframes/headframe_vipback_10.png", "headframes/headframe_vip_10.png"};
    }
    if (vipLevel >= 7) {
        return {"headframes/headframe_vipback_7_9.png", "headframes/headframe_vip_7_9.png"};
    }
    if (vipLevel >= 4) {
        return {"headframes/headframe_vipback_4_6.png", "headframes/headframe_vip_4_6.png"};
    }
    if (vipLevel >= 1) {
        return {"headframes/headframe_vipback_1_3.png", "headframes/headframe_vip_1_3.png"};
    }
    if (hasMonthCard) {
        return {"headframes/headframe_month_back.png", "headframes/headframe_month_card.png"};
    }
    // A head image whose quality is not known wears the plainest frame.
    const std::string ending = (quality.empty() ? "D" : quality) + ".png";
    // The quality is part of the file name: an empty one gives "headframe_comm_D.png". Any other
    // text is used as it is, so it must match an existing picture.
    return {"headframes/headframe_commback_" + ending, "headframes/headframe_comm_" + ending};
}

}  // namespace

void CommonUIHelper::graySprite(engine::Widget* widget, bool gray) {
    // A widget without a renderer is left alone.
    if (engine::Sprite* sprite = widget->getRenderer()) {
        auto& programs = engine::ProgramCache::getInstance();
        // Turning gray off sets the standard sprite program, not the one the sprite had before, so
        // a custom program is lost.
        sprite->setProgram(gray ? programs.load("shaders/gray.vsh", "shaders/gray.fsh")
                                : programs.find(engine::kSpriteProgram));
    }
}

void CommonUIHelper::setWidgetTouchEventCallback(engine::Node* root, std::string_view name,
                                                 engine::TouchCallback callback) {
    engine::child(root, name)->setTouchCallback(std::move(callback));
}

Flash* CommonUIHelper::setFlashPlayForever(engine::Node* parent, std::string_view placeholder, const std::string& file,
                                           bool adapt) {
    return startFlash(parent, placeholder, file, true, adapt);
}

Flash* CommonUIHelper::setFlashPlayOnce(engine::Node* parent, std::string_view placeholder, const std::string& file,
                                        Flash::FrameCallback onFrame, bool adapt) {
    Flash* flash = startFlash(parent, placeholder, file, false, adapt);
    // The callback is attached after the flash has started, so it hears nothing of what happens
    // within `start` itself.
    flash->setFrameCallback(std::move(onFrame));
    return flash;
}

// Unlike setFlashPlayOnce, this leaves the placeholder as it is and does not start the flash. The
// callback is in place before the caller starts it.
Flash* CommonUIHelper::addOncePlayFlash(engine::Node* parent, std::string_view placeholder, const std::string& file,
                                        Flash::FrameCallback onFrame) {
    Flash* flash = addFlash(parent, engine::child(parent, placeholder), file);
    flash->setVisible(false);
    flash->setLooped(false);
    flash->setFrameCallback(std::move(onFrame));
    return flash;
}

animation::SkeletonAnimation* CommonUIHelper::addSpine(engine::Node* parent, std::string_view placeholder,
                                                       const std::string& skeletonFile, const std::string& atlasFile) {
    auto* place = engine::child(parent, placeholder);
    const auto skeleton = animation::SkeletonAnimation::create(skeletonFile, atlasFile);
    parent->addChild(skeleton);
    place->setVisible(false);
    skeleton->setPosition(place->getPosition());
    // Track 0 loops the animation named "animation", which the skeleton file must therefore
    // contain.
    skeleton->setAnimation(0, kSkeletonAnimation, true);
    return skeleton;
}

// Adds the skeleton to the scene that is current at the time of the call, so a game and a current
// scene must exist. It needs no cleanup by the caller, as it leaves the scene when its animation
// completes.
void CommonUIHelper::addFullScreenSpine(const std::string& skeletonFile, const std::string& atlasFile,
                                        animation::SkeletonAnimation::CompletionCallback finished) {
    RScene* scene = RGame::getInstance()->getCurrentScene();
    const auto skeleton = animation::SkeletonAnimation::create(skeletonFile, atlasFile);
    scene->addChild(skeleton);
    const engine::Node* mark = scene->find("Scene/check_pos");
    // Not every scene has the mark, so the middle of the design size stands in for it.
    skeleton->setPosition(mark ? mark->getPosition() : UIUtils::getScreenDesignSize().center());
    // The callback holds a plain pointer, since an owning one would make the skeleton keep itself
    // alive. The skeleton is taken off the scene before `finished` hears of it.
    skeleton->setCompletionCallback([played = skeleton.get(), finished = std::move(finished)](int track) {
        played->removeFromParent();
        callIfSet(finished, track);
    });
    // Not looped, and started only once the completion callback is set.
    skeleton->setAnimation(0, kSkeletonAnimation, false);
    SoundEffectHelper::playEffect(EnumSoundEffects_TreasureFlash);
}

void CommonUIHelper::setHeadFrameAndHeadFrameBack(RGame* /*game*/, int vipLevel, bool hasMonthCard,
                                                  const std::string& quality, engine::ImageView* frame,
                                                  engine::ImageView* back) {
    // The atlas is added before the two pictures are loaded by their names. Both come from one
    // HeadFrames, so the frame and its back match.
    addHeadFrameAtlas();
    const HeadFrames frames = headFramesOf(vipLevel, hasMonthCard, quality);
    back->loadTexture(frames.back);
    frame->loadTexture(frames.frame);
}
