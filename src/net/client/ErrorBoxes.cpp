#include "net/client/ErrorBoxes.h"

#include <utility>

#include "core/RGame.h"
#include "core/text/MultiLanguage.h"
#include "scenes/flow/ForeverUICom.h"
#include "ui/boxes/RLayerPop.h"

void ErrorBoxes::showHint(const std::string& text) {
    _game.getForeverUICom()->getHintMB()->show(text, {});
}

void ErrorBoxes::showNotice(const std::string& text, StatusCallback closed) {
    _waiters.push_back(std::move(closed));
    _noticeShown = true;
    const auto onButton = [self = shared_from_this()](int) {
        self->_noticeShown = false;
        self->runWaitersWhenClosed();
    };
    _game.getForeverUICom()->getNoticeMidMB()->show(text, onButton);
}

void ErrorBoxes::offerRetry(std::function<void()> retry, FailureCallback declined) {
    // A question that left with its scene was never answered. A later yes must not send what it was about.
    if (!isChoiceOpen()) {
        _offers.clear();
    }
    _offers.push_back({std::move(retry), std::move(declined)});
    const auto onButton = [self = shared_from_this()](int tag) { self->answerOffers(tag == kBoxYes); };
    _game.getForeverUICom()->getChoiceMB()->show(_game.getLanguageDes(MultiLanguage::EDescriptionType_NetTimeout),
                                                 onButton);
}

void ErrorBoxes::answerOffers(bool retry) {
    for (Offer& offer : std::exchange(_offers, {})) {
        if (retry) {
            offer.retry();
        } else {
            _waiters.emplace_back([declined = std::move(offer.declined)](int) { callIfSet(declined); });
        }
    }
    runWaitersWhenClosed();
}

void ErrorBoxes::runWaitersWhenClosed() {
    if (isNoticeOpen() || isChoiceOpen()) {
        return;
    }
    for (const StatusCallback& waiter : std::exchange(_waiters, {})) {
        callIfSet(waiter, kBoxYes);
    }
}

bool ErrorBoxes::isNoticeOpen() const {
    return _noticeShown && _game.getForeverUICom()->getNoticeMidMB()->isRunning();
}

bool ErrorBoxes::isChoiceOpen() const {
    return !_offers.empty() && _game.getForeverUICom()->getChoiceMB()->isRunning();
}
