#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/client/Callbacks.h"

class RGame;

/// The boxes in which failed requests are reported. There is one notice box and one choice box, and a box remembers
/// one callback, so everything that waits for the player's answer is collected here.
class ErrorBoxes : public std::enable_shared_from_this<ErrorBoxes> {
public:
    explicit ErrorBoxes(RGame& game) : _game(game) {}

    void showHint(const std::string& text);
    /// `closed` runs once neither the notice nor the question about a retry is open.
    void showNotice(const std::string& text, StatusCallback closed);
    /// Asks whether to try again. One answer serves all who wait for it, in the order in which they asked.
    void offerRetry(std::function<void()> retry, FailureCallback declined);

private:
    struct Offer {
        std::function<void()> retry;
        FailureCallback declined;
    };

    void answerOffers(bool retry);
    void runWaitersWhenClosed();
    bool isNoticeOpen() const;
    bool isChoiceOpen() const;

    RGame& _game;
    std::vector<Offer> _offers;
    std::vector<StatusCallback> _waiters;
    bool _noticeShown = false;
};
