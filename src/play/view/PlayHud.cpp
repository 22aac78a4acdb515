/*
 * Shows the score keeper's figures and the judgements on widgets found in the play's panel. The
 * score keeper is only read, so it must have counted a judgement before showBooking is called for
 * it. Each result word is a new sprite that removes itself, while the combo is one widget whose
 * animation starts over. The life bar moves only when refreshHPLoadingBar is called, one step at a
 * time, and the caller likewise supplies the time.
 */
#include "play/view/PlayHud.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/FontCache.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "play/modifiers/GameFactor.h"
#include "play/rules/ScoreKeeper.h"
#include "play/view/PlayLabels.h"
#include "play/view/PlayNodes.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/rules/WholeNumbers.h"

using namespace engine;

namespace {

constexpr int kResultZOrder = 300'001;
constexpr int kComboZOrder = 900'000;
constexpr int kLifeBarZOrder = 1'000'001;
constexpr int kScoreZOrder = 1'000'002;
constexpr Vec2 kAboveFinger{0, 100};
constexpr float kResultGrowth = 1.5f;
constexpr float kFullLifeBar = 99;
// At this step the bar needs about 60 calls to go from empty to full.
constexpr float kLifeBarStep = 5.f / 3;
constexpr float kFullTimeBar = 99.5f;

// A miss looks the same with or without a flower, and fever changes only a Perfect1 with a flower.
// The others add "_grey" when there is no flower, so a great without one gives
// "Style/great_grey.png".
std::string resultFrame(EOperationResult result, bool withFlower, bool inFever) {
    if (result == EOperationResult_Miss) {
        return "Style/miss.png";
    }
    if (result == EOperationResult_Perfect1 && withFlower) {
        return inFever ? "Style/perfect_fever.png" : "Style/perfect_1.png";
    }
    const std::string word = result == EOperationResult_Bad     ? "Style/bad"
                             : result == EOperationResult_Great ? "Style/great"
                                                                : "Style/perfect";
    return word + (withFlower ? "" : "_grey") + ".png";
}

/// A word over a flower near the edge moves inwards, so that it is still whole once grown.
Vec2 keptOnScreen(Vec2 point, const Sprite& word, float screenWidth) {
    // A word 200 wide grows to 300, so on a screen 1000 wide its centre is kept between 150 and
    // 850.
    const float halfWidth = word.getContentSize().width * kResultGrowth / 2;
    // For a word wider than the screen the lower bound would exceed the upper one, which
    // std::clamp does not allow.
    if (screenWidth > 2 * halfWidth) {
        point.x = std::clamp(point.x, halfWidth, screenWidth - halfWidth);
    }
    return point;
}

// Must stay in falling order, because the first entry that the combo reaches wins: 230 passes over
// 300 and takes the gold font.
constexpr std::array<std::pair<int, const char*>, 5> kComboFonts{{{300, "commom/FNT/combo_red.fnt"},
                                                                  {200, "commom/FNT/combo_gold.fnt"},
                                                                  {100, "commom/FNT/combo_green.fnt"},
                                                                  {50, "commom/FNT/combo_blue.fnt"},
                                                                  {0, "commom/FNT/combo.fnt"}}};

const char* comboFont(int combo) {
    const auto* const font = std::find_if(kComboFonts.begin(), kComboFonts.end(),
                                          [combo](const auto& entry) { return combo >= entry.first; });
    // Only a negative combo finds no entry; it gets the plain font.
    return font == kComboFonts.end() ? kComboFonts.back().second : font->second;
}

// The kind names three things: "gold" is the image widget, part of the file name "buff_gold.png",
// and, as "gold_text", the widget that marks where the label goes.
void showBonus(Node* panel, const std::string& kind, float factor) {
    child<ImageView>(panel, kind)->loadTexture("game_play/buff_" + kind + ".png");
    const Ref<Label> label = outlinedLabel(percentText(factor), 40, 3);
    label->setPosition(child(panel, kind + "_text")->getPosition());
    panel->addChild(label);
}

}  // namespace

PlayHud::PlayHud(const PlayNodes& nodes, const ScoreKeeper& scores)
    : _nodes(nodes),
      _scores(scores),
      _lifeBar(child<LoadingBar>(nodes.panel, "hp_back/hp_loadingbar")),
      _timeBar(child<LoadingBar>(nodes.panel, "time_bar_back/time_bar")),
      _score(child<Text>(nodes.panel, "score")),
      _combo(child<BitmapText>(nodes.panel, "combo")) {
    Widget* lifeBack = child(nodes.panel, "hp_back");
    lifeBack->setLocalZOrder(kLifeBarZOrder);
    UIUtils::adaptNode(lifeBack);
    _score->setLocalZOrder(kScoreZOrder);
    nodes.moveOntoNoteLayer(*_combo, kComboZOrder);
    // Read after the move to the note layer, since the position counts from the parent.
    _comboHome = _combo->getPosition();
    for (const EOperationSide side : kBothSides) {
        Widget* place = child(nodes.panel, side == EOperationSide_Left ? "perfect0" : "perfect1");
        // The widget only marks a place: it is hidden and its position is kept.
        place->setVisible(false);
        _resultPlaces[side] = nodes.positionOf(*place);
    }
    // Their pictures are decoded while the play is being set up, not in the frame of the combo that calls for one.
    for (const auto& [fromCombo, font] : kComboFonts) {
        FontCache::getInstance().getBitmap(font);
    }
    refreshHPLoadingBar();
    showTime(0);
}

void PlayHud::showBooking(const Judgement& judgement, EOperationResult result, bool inFever) {
    // A broken combo shows no zero; the last number is left to fade out.
    if (_scores.combo() > 0) {
        jumpCombo(_scores.combo());
    }
    jumpResult(judgement, result, inFever);
    // The score text changes only with a final judgement, though every booking shows a result
    // word.
    if (judgement.isFinal) {
        _score->setString(std::to_string(wholePart(_scores.multipleScore())));
    }
}

void PlayHud::jumpResult(const Judgement& judgement, EOperationResult result, bool inFever) {
    const Ref<Sprite> word = Sprite::createWithFrame(resultFrame(result, judgement.withFlower, inFever));
    // A position of exactly (0, 0) stands for a judgement without a finger, which uses the fixed
    // place of its side.
    word->setPosition(judgement.position == Vec2() ? _resultPlaces[judgement.side]
                                                   : keptOnScreen(judgement.position + kAboveFinger, *word,
                                                                  _nodes.noteLayer->getContentSize().width));
    _nodes.underLayer->addChild(word, kResultZOrder);
    // Rising and growing take 0.2 seconds and the fade 0.3, all starting together. ExpoIn keeps
    // the word nearly opaque until late in the fade. Removal comes last, so words do not pile up
    // in the layer.
    word->run(sequence(spawn(eased(Easing::QuintOut, moveBy(0.2f, {0, 90})), scaleBy(0.2f, kResultGrowth),
                             eased(Easing::ExpoIn, fadeOut(0.3f))),
                       removeSelf()));
}

void PlayHud::jumpCombo(int combo) {
    _combo->setFont(comboFont(combo));
    _combo->setString(std::to_string(combo));
    _combo->setVisible(true);
    _combo->setOpacity(0);
    // A quick next hit can interrupt the rise. Without going back home and stopping the old
    // actions, the number would climb a further 50 from wherever it was, with two animations at
    // work on it.
    _combo->setPosition(_comboHome);
    _combo->stopAllActions();
    _combo->run(sequence(spawn(eased(Easing::QuintOut, moveBy(0.2f, {0, 50})), fadeIn(0.02f)),
                         eased(Easing::ExpoIn, fadeOut(2))));
}

void PlayHud::refreshHPLoadingBar() {
    // A life of 50 out of 200 gives 25. A maximum of zero gives an empty bar instead of a division
    // by zero.
    const float target = _scores.maxHp() > 0 ? std::min(_scores.hp() / _scores.maxHp() * 100, kFullLifeBar) : 0;
    if (shownLife < target) {
        shownLife += kLifeBarStep;
    }
    // Not an else: a step up that passes the target is taken back in the same call, so the bar
    // rests instead of trembling. With a target of 25 and 24 shown, 25.67 returns to 24. It can
    // therefore rest up to one step below the target.
    if (shownLife > target) {
        shownLife -= kLifeBarStep;
    }
    // A step down from 1 towards 0 would give a negative percentage.
    shownLife = std::clamp(shownLife, 0.f, kFullLifeBar);
    _lifeBar->setPercent(shownLife);
}

void PlayHud::showTime(float percent) {
    _timeBar->setPercent(std::min(percent, kFullTimeBar));
}

void PlayHud::showGoldExpBuff(const GameFactor& factor) {
    // Sets the flag and tests its old value in one go. The notice removes itself at the end, so a
    // second run would look for a widget that is gone.
    if (std::exchange(_bonusShown, true)) {
        return;
    }
    Widget* notice = child(_nodes.panel, "you_will_gain");
    Widget* panel = child(notice, "you_will_gain_panel");
    showBonus(panel, "gold", factor.gold_factor);
    showBonus(panel, "exp", factor.exp_factor);
    notice->setVisible(true);
    notice->setOpacity(0);
    notice->run(sequence(fadeIn(0.2f), delay(1.5f), fadeOut(0.5f), removeSelf()));
}
