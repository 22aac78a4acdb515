/*
 * Drives the figure on the hub and the label in its dialog. The constructor hides the figure,
 * picks its picture and swaps the layout's text for a label; appear then fades it in with a new
 * line, and fadeOut makes it transparent again. The line index runs in a circle through the keys
 * from kFirstLine to kLastLine.
 */
#include "scenes/hub/GuideCharacter.h"

#include "core/RGame.h"
#include "core/util/Random.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/Lookup.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "scenes/helpers/Texts.h"

namespace {

constexpr int kFirstLine = MultiLanguage::ECharacterLine_SceneMain1;
constexpr int kLastLine = MultiLanguage::ECharacterLine_SceneMain3;
constexpr float kFontSize = 20;
constexpr float kLineWidth = 360;
constexpr float kFadeInSeconds = 0.4F;
constexpr float kFadeOutSeconds = 0.2F;

std::string figureFrame(const RGame& game) {
    const auto* worn =
        store::find(*game.getGameCache()->getHeadImageCache()->getHeadImages(), game.getUser().getCurrentHeadImage());
    const std::string frame = worn ? "guide/" + worn->getTag() + ".png" : std::string();
    // The default picture is used when the atlas has no frame named after the tag of the current
    // head image.
    return engine::SpriteFrameCache::getInstance().find(frame) ? frame : "guide/headimage_rozid.png";
}

}  // namespace

GuideCharacter::GuideCharacter(RGame& game, engine::ImageView& figure)
    : _game(game), _figure(figure), _wordsIndex(Random::GetRandIntBetween(kFirstLine, kLastLine + 1)) {
    _figure.setVisible(false);
    _figure.setOpacity(0);
    _figure.loadTexture(figureFrame(game));
    addLabel();
}

void GuideCharacter::addLabel() {
    auto* dialog = engine::child(&_figure, "dialog");
    const auto label = engine::Label::create({}, kGameFont, kFontSize);
    label->setName("desc_label");
    // The layout's own text is taken out and serves only to tell where the new label goes.
    label->setPosition(engine::takeChild(dialog, "desc")->getPosition());
    label->setMaxLineWidth(kLineWidth);
    label->setLineHeight(kFontSize);
    label->setTextColor(kInkColor);
    dialog->addChild(label);
    // A plain pointer is enough, because the dialog holds the label as its child after the local
    // reference ends.
    _label = label;
}

void GuideCharacter::appear() {
    // Stops a fade that is still running, which would otherwise change the opacity at the same
    // time as the new one.
    _figure.stopAllActions();
    _figure.setVisible(true);
    _figure.run(engine::fadeIn(kFadeInSeconds));
    changeXianLingWords();
}

void GuideCharacter::fadeOut() {
    _figure.stopAllActions();
    _figure.run(engine::fadeOut(kFadeOutSeconds));
}

void GuideCharacter::changeXianLingWords() {
    // Moves on before showing, so the random index from the constructor is where the circle
    // starts, not the first line shown. After kLastLine comes kFirstLine.
    _wordsIndex = _wordsIndex == kLastLine ? kFirstLine : _wordsIndex + 1;
    _label->setString(_game.getSpecialPeopleWords(_game.getUser().getCurrentHeadImage())[_wordsIndex]);
}
