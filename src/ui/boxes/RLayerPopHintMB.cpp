/*
 * Floats a short text up the running scene and lets it fade away without any button. The box's own
 * content serves as a pattern: each showing writes the text into it, fits its size and puts a
 * clone on the scene. An action on the clone then runs the whole appearance, removes the clone and
 * calls back.
 */
#include "ui/boxes/RLayerPopHintMB.h"

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "scenes/helpers/UIUtils.h"

namespace {

constexpr const char* kSheet = "UI/popup/popup_plist.plist";
constexpr const char* kBackFrame = "popup/whitebackground.png";
constexpr engine::Color kBackColor{51, 70, 80};
constexpr engine::Size kMargins{80, 20};
constexpr float kWidestText = 960;
constexpr float kStartHeightShare = 0.8F;
constexpr float kTextHeightShare = 0.55F;
constexpr float kRiseInHeights = 1.2F;
constexpr float kFadeInSeconds = 0.5F;
constexpr float kRiseSeconds = 1.5F;
constexpr float kRestSeconds = 0.8F;

}  // namespace

bool RLayerPopHintMB::init() {
    initContent("popup_waiting/popup_back");
    initDescription();
    const engine::Size screen = UIUtils::getScreenDesignSize();
    getContent()->setPosition(screen.width / 2, screen.height * kStartHeightShare);
    // The nine-slice background needs an image widget; any other kind keeps its looks from the
    // layout.
    if (auto* back = dynamic_cast<engine::ImageView*>(getContent())) {
        engine::SpriteFrameCache::getInstance().addAtlas(kSheet);
        back->setNineSliceEnabled(true);
        back->loadTexture(kBackFrame, engine::PictureSource::Frame);
    }
    getDescription()->setTextColor(engine::kWhite);
    // Before the text is measured, which the outline widens.
    getDescription()->setOutline(engine::kBlack, 1);
    return true;
}

void RLayerPopHintMB::setStringContent(const std::string& text, Alignment alignment) {
    RLayerPopPrivateMB::setStringContent(text, alignment);
    engine::Text* description = getDescription();
    // An empty size frees the text from the width of the previous hint, so that its natural size
    // can be measured.
    description->setContentSize({});
    if (description->getContentSize().width > kWidestText) {
        // Fixes the width and leaves the height open, so that a long text wraps.
        description->setContentSize({kWidestText, 0});
    }
    const engine::Size textSize = description->getContentSize();
    // A text of 500 by 30 gives a box of 580 by 50, with the text at (290, 27.5), a little above
    // the middle.
    const engine::Size size{textSize.width + kMargins.width, textSize.height + kMargins.height};
    getContent()->setContentSize(size);
    description->setPosition(size.width / 2, size.height * kTextHeightShare);
}

void RLayerPopHintMB::show(const std::string& text, StatusCallback callback, Alignment alignment) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // With no scene to float over, the hint is dropped and the callback is not called.
    if (!scene) {
        return;
    }
    setStringContent(text, alignment);
    engine::SpriteFrameCache::getInstance().addAtlas(kSheet);
    // Each hint is a clone of its own, so a new one doesn't change the text of one still floating.
    const auto hint = engine::cloneOf(*getContent());
    hint->setColor(kBackColor);
    scene->addChild(hint);
    UIUtils::adaptNode(hint);
    hint->setOpacity(0);

    const engine::Vec2 rise{0, kRiseInHeights * hint->getContentSize().height};
    // The raw pointer holds because the hint itself runs this action. Tag 0 is not kBoxYes, so a
    // callback made by ifYes does nothing here.
    const auto finish = [floating = hint.get(), callback = std::move(callback)] {
        UIUtils::removeNodeFadeOut(floating);
        callIfSet(callback, 0);
    };
    // Fading in and rising start together, and the longer rise sets the pace: the hint begins to
    // go after 1.5 + 0.8 = 2.3 seconds.
    hint->run(engine::sequence(engine::spawn(engine::fadeIn(kFadeInSeconds), engine::moveBy(kRiseSeconds, rise)),
                               engine::delay(kRestSeconds), engine::call(finish)));
}
