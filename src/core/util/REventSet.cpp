/*
 * Keeps a map from ids to events, each holding its subscribers in the order they came. Firing
 * calls a snapshot of that list, and unsubscribing only sets a mark, which the end of a firing
 * acts on. Shared ownership of events and subscribers lets callbacks subscribe, unsubscribe, fire
 * again or remove events while a firing is under way.
 */
#include "core/util/REventSet.h"

#include <unordered_map>
#include <vector>

class RSubscriber {
public:
    explicit RSubscriber(REventSet::Callback action) : callback(std::move(action)) {}

    REventSet::Callback callback;
    // Set by `unsubscribe`. Until a firing ends and drops the subscriber, it stays in the list and
    // is still called.
    bool isLeaving = false;
};

namespace {

class REvent {
public:
    RSubscriber* subscribe(REventSet::Callback callback) {
        return _subscribers.emplace_back(std::make_shared<RSubscriber>(std::move(callback))).get();
    }

    void unsubscribe(const RSubscriber* leaving) {
        for (const auto& subscriber : _subscribers) {
            // The handle is compared but not dereferenced, so null or the handle of another
            // event's subscriber marks nobody. A mark once set stays.
            subscriber->isLeaving = subscriber->isLeaving || subscriber.get() == leaving;
        }
    }

    void fire(const REventArgs& arguments) {
        // A callback may add to the list, or drop subscribers from it by firing the same event
        // again. The copy keeps the iteration valid and the callback objects alive.
        const auto present = _subscribers;
        for (const auto& subscriber : present) {
            subscriber->callback(arguments);
        }
        std::erase_if(_subscribers, [](const auto& subscriber) { return subscriber->isLeaving; });
    }

private:
    std::vector<std::shared_ptr<RSubscriber>> _subscribers;
};

}  // namespace

struct REventSet::Impl {
    /// Shared, so that an event outlives a callback that removes it.
    std::shared_ptr<REvent> find(unsigned id) const {
        const auto found = events.find(id);
        return found == events.end() ? nullptr : found->second;
    }

    std::unordered_map<unsigned, std::shared_ptr<REvent>> events;
};

std::shared_ptr<REventSet> REventSet::create() {
    return std::make_shared<REventSet>();
}

REventSet::REventSet() : _impl(std::make_unique<Impl>()) {}

// Defined here because `Impl` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
REventSet::~REventSet() = default;

void REventSet::addEvent(unsigned id) {
    _impl->events[id] = std::make_shared<REvent>();
}

void REventSet::removeEvent(unsigned id) {
    _impl->events.erase(id);
}

void REventSet::removeAllEvents() {
    _impl->events.clear();
}

bool REventSet::isEventPresent(unsigned id) const {
    return _impl->events.contains(id);
}

RSubscriber* REventSet::subscribeEvent(unsigned id, Callback callback) {
    if (!isEventPresent(id)) {
        addEvent(id);
    }
    // An empty callback would throw when fired, so it is not stored; the event has been added all
    // the same.
    return callback ? _impl->find(id)->subscribe(std::move(callback)) : nullptr;
}

void REventSet::unsubcribeEvent(unsigned id, const RSubscriber* subscriber) {
    if (const auto event = _impl->find(id)) {
        event->unsubscribe(subscriber);
    }
}

bool REventSet::fireEvent(unsigned id, const REventArgs& arguments) {
    const auto event = _impl->find(id);
    if (event) {
        event->fire(arguments);
    }
    return event != nullptr;
}
