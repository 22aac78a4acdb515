#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of everything held through `Ref`. Game thread only. A copy starts a life of its own.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    int getReferenceCount() const { return _references; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class WeakRef;

    void retain() const { ++_references; }
    void release() const;
    std::weak_ptr<void> lifetime() const;

    // Starts at one, which `makeRef` adopts, so that a constructor may hand out `this`.
    mutable int _references = 1;
    mutable std::shared_ptr<void> _lifetime;
};

/// The one owning pointer for nodes and other engine objects. A raw pointer is a borrow and converts to a `Ref` at
/// any time. A named `Ref` converts back; a temporary one does not, as the borrow would dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _counted(object) { retain(); }
    Ref(const Ref& other) : _object(other._object), _counted(other._counted) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(Ref<U> other)
    noexcept : _object(std::exchange(other._object, nullptr)), _counted(std::exchange(other._counted, nullptr)) {}
    ~Ref() {
        if (_counted) {
            _counted->release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const& { return _object; }
    operator T*() const&& = delete;
    explicit operator bool() const& { return _object != nullptr; }
    explicit operator bool() const&& { return _object != nullptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _object == other.get();
    }
    template <class U>
    bool operator==(U* other) const {
        return _object == other;
    }
    bool operator==(std::nullptr_t) const { return _object == nullptr; }

    void reset() { *this = nullptr; }

private:
    template <class>
    friend class Ref;
    template <class U, class... Arguments>
    friend Ref<U> makeRef(Arguments&&...);

    void retain() const {
        if (_counted) {
            _counted->retain();
        }
    }
    void swap(Ref& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
    }

    T* _object = nullptr;
    // Kept beside the object so that a `Ref` member needs only a forward declaration of its type.
    const RefCounted* _counted = nullptr;
};

template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    Ref<T> made;
    made._object = new T(std::forward<Arguments>(arguments)...);
    made._counted = made._object;
    return made;
}

/// The body of a static `create`: makes a `T`, runs its `init(arguments...)` and yields null when that fails.
template <class T, class... Arguments>
Ref<T> makeInitialised(Arguments&&... arguments) {
    Ref<T> made = makeRef<T>();
    return made->init(std::forward<Arguments>(arguments)...) ? made : Ref<T>();
}

/// Null when the object is not a `T`.
template <class T, class U>
Ref<T> refCast(const Ref<U>& object) {
    return dynamic_cast<T*>(object.get());
}

/// Watches an object without keeping it alive.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : _object(object) {
        if (object) {
            _lifetime = static_cast<const RefCounted*>(object)->lifetime();
        }
    }
    WeakRef(const Ref<T>& object) : WeakRef(object.get()) {}

    /// Null once the object has gone.
    T* get() const { return _lifetime.expired() ? nullptr : _object; }
    Ref<T> lock() const { return get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _lifetime;
};

namespace detail {
template <class Weak, class Callback>
auto guarded(Weak owner, Callback callback) {
    return [ owner = std::move(owner), callback = std::move(callback) ](
               auto&&... arguments) mutable -> void requires std::invocable<Callback&, decltype(arguments)...> {
        if (const auto held = owner.lock()) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}
}  // namespace detail

/// Ties a callback to its owner: it is dropped once the owner has gone, and holds the owner while it runs.
template <std::derived_from<RefCounted> T, class Callback>
auto whileAlive(T* owner, Callback callback) {
    return detail::guarded(WeakRef<T>(owner), std::move(callback));
}
template <class T, class Callback>
auto whileAlive(const Ref<T>& owner, Callback callback) {
    return detail::guarded(WeakRef<T>(owner), std::move(callback));
}
template <class T, class Callback>
auto whileAlive(const std::shared_ptr<T>& owner, Callback callback) {
    return detail::guarded(std::weak_ptr<T>(owner), std::move(callback));
}
template <class T, class Callback>
auto whileAlive(std::weak_ptr<T> owner, Callback callback) {
    return detail::guarded(std::move(owner), std::move(callback));
}
/// For `this` of a shared object; not in its constructor, where nothing owns it yet.
template <class T, class Callback>
requires requires(T* shared) {
    shared->weak_from_this();
}
auto whileAlive(T* owner, Callback callback) {
    return detail::guarded(owner->weak_from_this(), std::move(callback));
}

/// Erases the entries of a map to `Ref`s whose object nothing else holds, and tells how many there were.
template <class Map>
std::size_t eraseUnshared(Map& cache) {
    return erase_if(cache, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

/// Holds an object until the director has finished the current frame.
void keepUntilFrameEnd(Ref<RefCounted> object);
/// Lets go of what `keepUntilFrameEnd` holds; the director's job.
void releaseKeptObjects();

/// The process-wide `T`. It is never destroyed, so objects that die at exit may still use it.
template <class T>
T& immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace engine
