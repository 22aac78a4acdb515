#pragma once

#include <functional>
#include <memory>

/// The base of what an event passes to its subscribers.
struct REventArgs {
    virtual ~REventArgs() = default;
};

/// The handle of one subscription. It belongs to its event.
class RSubscriber;

/// Events by id, each with its subscribers. A callback may use the set freely: whoever subscribes during a firing is
/// first called by the next one.
class REventSet {
public:
    using Callback = std::function<void(const REventArgs&)>;

    static std::shared_ptr<REventSet> create();
    REventSet();
    ~REventSet();

    /// Replaces the event, with its subscribers, if it exists.
    void addEvent(unsigned id);
    void removeEvent(unsigned id);
    void removeAllEvents();
    bool isEventPresent(unsigned id) const;

    /// Adds the event when it is missing. Null for an empty callback.
    RSubscriber* subscribeEvent(unsigned id, Callback callback);
    /// Takes effect at the end of the event's next firing, or of the one that is running.
    void unsubcribeEvent(unsigned id, const RSubscriber* subscriber);
    /// False when there is no such event.
    bool fireEvent(unsigned id, const REventArgs& arguments);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
