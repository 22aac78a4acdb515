/*
 * Hides the two teaching cards of the layout and later fills and shows them once. The constructor
 * finds the cards, gives each an empty label and adds the hands if asked. showTeachInfo then looks
 * the gate up in a table, sets the title and the texts, and fades the cards in one after the
 * other. Cards and labels are held as plain pointers, so they can be used only while the layout
 * keeps them.
 */
#include "play/scene/TeachingCards.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "play/view/PlayLabels.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSecondCardDelaySeconds = 2;

struct Lesson {
    const char* title;
    MultiLanguage::EDescriptionType left;
    MultiLanguage::EDescriptionType right;
};

/// By gate, from 1.
constexpr std::array<Lesson, 7> kLessons{{
    {"game_play/danji.png", MultiLanguage::EClickOnceLeft, MultiLanguage::EClickOnceRight},
    {"game_play/changyin.png", MultiLanguage::EClickLongTimeLeft, MultiLanguage::EClickLongTimeRight},
    {"game_play/huaduodanji.png", MultiLanguage::EFlowerOnceLeft, MultiLanguage::EFlowerOnceRight},
    {"game_play/huaduo.png", MultiLanguage::EFlowerLongTimeLeft, MultiLanguage::EFlowerLongTimeRight},
    {"game_play/huadong.png", MultiLanguage::ESlideLeft, MultiLanguage::ESlideRight},
    {"game_play/guiji.png", MultiLanguage::EPathLeft, MultiLanguage::EPathRight},
    {"game_play/lianyin.png", MultiLanguage::EChainLeft, MultiLanguage::EChainRight},
}};

/// Hides the card and returns the label for its text.
Label* prepareCard(Widget& card, float textHeightShare) {
    const Ref<Label> text = playLabel("", 24, {37, 73, 85});
    text->setName("lesson");
    text->setMaxLineWidth(300);
    text->setLineHeight(30);
    text->setPosition(card.getContentSize().width * 0.52f, card.getContentSize().height * textHeightShare);
    // The card keeps the label alive once the local Ref is gone, so the plain pointer can be
    // returned.
    card.addChild(text);
    card.setVisible(false);
    UIUtils::adaptNode(&card);
    return text;
}

void addHand(Widget& root, bool isLeft) {
    const Size screen = UIUtils::getScreenDesignSize();
    const Ref<Sprite> hand = Sprite::createWithFrame("game_play/hand.png");
    hand->setName(isLeft ? "handleft" : "handright");
    hand->setFlippedX(isLeft);
    hand->setPosition(screen.width * (isLeft ? 0.25f : 0.75f), screen.height * 0.3f);
    root.addChild(hand);
    UIUtils::adaptNode(hand);
}

void fadeInAfter(Widget& card, float delaySeconds) {
    card.setVisible(true);
    // The card is already visible during the delay, so without this it would show in full before
    // its fade begins.
    card.setOpacity(0);
    card.run(sequence(delay(delaySeconds), fadeIn(kFadeSeconds)));
}

}  // namespace

// Members are initialised in the order of their declaration, which puts the cards before the
// labels that prepareCard adds to them.
TeachingCards::TeachingCards(Widget& root, bool withHands)
    : _left(child(&root, "image_teach_left")),
      _right(child(&root, "image_teach_right")),
      _leftText(prepareCard(*_left, 0.405f)),
      _rightText(prepareCard(*_right, 0.5f)) {
    if (withHands) {
        addHand(root, true);
        addHand(root, false);
    }
}

void TeachingCards::removeFrom(Widget& root) {
    root.removeChildByName("image_teach_left");
    root.removeChildByName("image_teach_right");
}

void TeachingCards::showTeachInfo(int gateNumber) {
    // The flag is set before the gate is checked, so a call with a gate outside 1 to 7 also uses
    // up the only showing. Gate 1 reads index 0 and gate 7 index 6.
    if (std::exchange(_isShown, true) || gateNumber < 1 || gateNumber > std::ssize(kLessons)) {
        return;
    }
    const Lesson& lesson = kLessons[static_cast<std::size_t>(gateNumber - 1)];
    child<ImageView>(_left, "title")->loadTexture(lesson.title);
    _leftText->setString(describe(lesson.left));
    _rightText->setString(describe(lesson.right));
    fadeInAfter(*_left, 0);
    // The left card is fully shown after 0.5 seconds. The right one starts at 2 and is complete at
    // 2.5.
    fadeInAfter(*_right, kSecondCardDelaySeconds);
}
