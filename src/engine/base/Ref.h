#pragma once

#include <cstddef>
#include <utility>

namespace engine {

/// Base of reference-counted objects. A new one has one reference, which its creator holds.
/// Counts change only on the engine thread, or under the EngineLock.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) {}  // a copy is a new object, with a count of its own
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++m_references; }
    void release();
    /// Gives up one reference at the end of the frame.
    void autorelease();
    /// Gives up one reference when the running callback has returned; at once if there is none.
    void releaseAfterCallback();

private:
    unsigned m_references = 1;
};

/// Releases everything that was autoreleased. The director calls it last in every frame.
void drainAutoreleasePool();

/// Stands around a call into game code. Nodes that the call removes live until the scope ends,
/// so a handler may remove its own node, or the pop-up around it, and carry on.
class CallbackScope {
public:
    CallbackScope();
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

private:
    std::size_t m_heldBefore;
};

/// Holds one reference to a Ref.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object) {
        if (m_object) m_object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~RefPtr() {
        if (m_object) m_object->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

/// A new object that the returned pointer alone holds.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> object(new T(std::forward<Args>(args)...));
    object->release();
    return object;
}

/// Two-step creation: constructs, runs `init()` and autoreleases. Null when `init()` fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    if (!object->init()) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
