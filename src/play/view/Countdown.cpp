/*
 * Shows three numbers in turn, from the highest down to 1, and then reports. The constructor moves
 * their nodes from the panel onto the note layer. start resets them through stop and then
 * schedules everything at once, with a different delay for each number. stop drops all of these
 * actions, including the one that would report.
 */
#include "play/view/Countdown.h"

#include "core/sound/SoundEffectHelper.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Lookup.h"
#include "play/view/PlayNodes.h"

using namespace engine;

namespace {

constexpr int kZOrder = 910'000;
constexpr float kAppearSeconds = 0.8f;
constexpr float kVanishSeconds = 0.05f;

}  // namespace

Countdown::Countdown(const PlayNodes& nodes) {
    for (std::size_t index = 0; index < _numbers.size(); ++index) {
        _numbers[index] = child(nodes.panel, "ready_num_" + std::to_string(index + 1));
        nodes.moveOntoNoteLayer(*_numbers[index], kZOrder);
    }
    _baseScale = _numbers.front()->getScale();
}

void Countdown::start(std::function<void()> done) {
    stop();
    auto waitSeconds = static_cast<float>(_numbers.size());
    // Three seconds plus the last fade, 3.05 in all. The action can run on number 1 because that
    // is the last to vanish.
    _numbers.front()->run(sequence(delay(waitSeconds + kVanishSeconds), call([this, done = std::move(done)] {
                                       stop();
                                       done();
                                   })));
    for (Node* number : _numbers) {
        number->setVisible(true);
        number->setScale(2 * _baseScale);
        // The delay falls by one for each number: number 1 waits 2 seconds, number 2 waits 1 and
        // number 3 none. The one-second delay inside the spawn holds a number for its full second,
        // as appearing takes only 0.8.
        number->run(sequence(delay(--waitSeconds),
                             call([] { SoundEffectHelper::playEffect(EnumSoundEffects_TimeCutdown); }),
                             spawn(eased(Easing::ExpoOut, scaleTo(kAppearSeconds, _baseScale)),
                                   eased(Easing::ExpoOut, fadeIn(kAppearSeconds)), delay(1)),
                             fadeOut(kVanishSeconds)));
    }
}

void Countdown::stop() {
    for (Node* number : _numbers) {
        number->stopAllActions();
        number->setVisible(false);
        number->setOpacity(0);
        number->setScale(_baseScale);
    }
}
