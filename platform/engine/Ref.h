#pragma once

#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

namespace Engine {

/// Weak handle to an engine object: reads as empty once the object is destroyed (from the end of the frame in
/// which Destroy was called). Holding one never keeps the object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object)
            life_ = object->Life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : object_(other.Get()) {
        if (object_)
            life_ = other.Life();
    }

    T* Get() const {
        auto life = life_.lock();
        return life && life->alive ? object_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The handle as another type when the object is one, else empty.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        object_ = nullptr;
        life_.reset();
    }

    std::weak_ptr<LifeToken> Life() const { return life_; }

    /// Compares identity; two empty handles are equal, and a handle to a destroyed object equals empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    std::weak_ptr<LifeToken> life_;
};

}  // namespace Engine
