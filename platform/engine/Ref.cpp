#include "engine/Ref.h"

#include <vector>

namespace engine {
namespace {

struct KeptObjects {
    std::vector<Ref<RefCounted>> objects;
};

}  // namespace

void RefCounted::release() const {
    if (--_references > 0) {
        return;
    }
    // Watchers see the object as gone before its destructors run, and a destructor that briefly holds `this` does
    // not destroy it a second time.
    _lifetime.reset();
    _references = 1;
    delete this;
}

std::weak_ptr<void> RefCounted::lifetime() const {
    if (!_lifetime) {
        _lifetime = std::make_shared<char>();
    }
    return _lifetime;
}

void keepUntilFrameEnd(Ref<RefCounted> object) {
    immortal<KeptObjects>().objects.push_back(std::move(object));
}

void releaseKeptObjects() {
    // One at a time, because a destructor may add more.
    auto& objects = immortal<KeptObjects>().objects;
    while (!objects.empty()) {
        const Ref<RefCounted> last = std::move(objects.back());
        objects.pop_back();
    }
}

}  // namespace engine
