#pragma once

#include <memory>

#include "platform/engine/Ref.h"

/// Tests on handles of engine objects.
class EngineObjectExtensions {
public:
    /// The handle was never set (or was reset).
    template <class T>
    static bool IsNull(const Engine::Ref<T>& obj) {
        return !HasTarget(obj);
    }
    /// The handle is set and its object still exists. True for a live object despite the name: that is the
    /// operation's contract, so the name and the answer both stay.
    template <class T>
    static bool IsFakeNull(const Engine::Ref<T>& obj) {
        return HasTarget(obj) && static_cast<bool>(obj);
    }
    /// The object exists (false for an empty handle and for a destroyed object).
    template <class T>
    static bool IsAssigned(const Engine::Ref<T>& obj) {
        return static_cast<bool>(obj);
    }

private:
    /// Whether the handle refers to some object, destroyed or not.
    template <class T>
    static bool HasTarget(const Engine::Ref<T>& obj) {
        std::weak_ptr<Engine::LifeToken> life = obj.Life();
        std::weak_ptr<Engine::LifeToken> none;
        return life.owner_before(none) || none.owner_before(life);
    }
};
