#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/widgets/Widget.h"

// A path is one name or several joined by "/". Each name is a child of the node before it or, failing that, lies at any
// depth below it; a lone name may also be the root's own. A null root holds nothing.

namespace engine {

namespace detail {
Node* nodeAtPath(Node* root, std::string_view path);
Node* reportAndStandIn(Node* root, std::string_view path, const std::type_info& type, Ref<Node> (*make)());
}  // namespace detail

/// For a node that may be absent: null when there is none or it is not a `T`.
template <class T = Widget>
T* findChild(Node* root, std::string_view path) {
    return dynamic_cast<T*>(detail::nodeAtPath(root, path));
}

/// For a node that must be there: never null. When it is absent or not a `T`, that is reported as a missing resource
/// and the result is a blank `T` outside the scene, which lives for ever.
template <class T = Widget>
T* child(Node* root, std::string_view path) {
    if (T* found = findChild<T>(root, path)) {
        return found;
    }
    const auto make = []() -> Ref<Node> { return makeRef<T>(); };
    return static_cast<T*>(detail::reportAndStandIn(root, path, typeid(T), make));
}

/// Takes `child<T>(root, path)` out of its layout, to serve as a template or to be shown elsewhere.
template <class T = Widget>
Ref<T> takeChild(Node* root, std::string_view path) {
    Ref<T> taken = child<T>(root, path);
    taken->removeFromParent();
    return taken;
}

/// A deep copy that keeps its type.
template <class T>
Ref<T> cloneOf(const T& original) {
    return refCast<T>(original.clone());
}

}  // namespace engine
