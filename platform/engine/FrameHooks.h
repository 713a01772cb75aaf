#pragma once

#include <type_traits>

namespace Engine {

class Component;

/// The per-frame hooks (Update, LateUpdate) a component type overrides: the frame loop calls a hook only on
/// components whose type has it, so idle components cost a frame nothing. Worked out from the type where it
/// is made; a type whose override cannot be seen from here (a private one), or a component made without its
/// type at hand, counts as having both.
struct FrameHooks {
    bool update = true;
    bool lateUpdate = true;

    template <class T>
    static constexpr FrameHooks Of() {
        // `&T::Update` has the type of the class that declares the hook T inherits: the base's own type
        // when nothing on the way down overrides it.
        using Hook = void (Component::*)();
        FrameHooks hooks;
        if constexpr (requires { &T::Update; })
            hooks.update = !std::is_same_v<decltype(&T::Update), Hook>;
        if constexpr (requires { &T::LateUpdate; })
            hooks.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Hook>;
        return hooks;
    }
};

}  // namespace Engine
