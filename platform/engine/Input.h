#pragma once

#include <array>
#include <vector>

#include "platform/math/Math.h"

namespace Engine {

enum class KeyCode { None, Escape, Return, Space, Backspace, F1, F2, F3, Count };

/// Keys and the mouse as the front end reports them. Events queued between frames take effect at the input
/// step of the next frame: a key pressed then is "down" for exactly that frame. Android's back key arrives
/// as Escape.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Pointer position in pixels, origin bottom-left.
    static Vector2 MousePosition() { return mousePosition_; }

    // Front end.
    static void QueueKey(KeyCode key, bool down);
    static void QueueMouseButton(int button, bool down);
    static void SetMousePosition(Vector2 position) { mousePosition_ = position; }

    /// Applies the queued events (the frame loop's input step).
    static void BeginFrame();
    static void Reset();

private:
    struct Event {
        bool isKey;
        int code;
        bool down;
    };
    static constexpr int KeyCount = static_cast<int>(KeyCode::Count);
    static constexpr int ButtonCount = 3;
    static inline std::vector<Event> queued_;
    static inline std::array<bool, KeyCount> held_{}, pressed_{}, released_{};
    static inline std::array<bool, ButtonCount> buttonHeld_{}, buttonPressed_{}, buttonReleased_{};
    static inline Vector2 mousePosition_{};
};

}  // namespace Engine
