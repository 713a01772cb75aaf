#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/touch/Finger.h"
#include "platform/touch/FingerEvent.h"

namespace Touch {

/// The touch kit's finger list. The front end queues the platform's touches between frames; the engine's
/// input step turns them into fingers for the frame. Fingers are reported, and taps raised, only while an
/// input component (`TouchInput`) is active and enabled; switched off, the list is empty. A finger keeps its
/// index and id from the frame it goes down to the frame it lifts; a tap is raised in the frame its finger
/// lifts, while that finger is still in the list (marked `up`). The desktop's mouse wheel is reported beside
/// the fingers, as steps per frame.
class Fingers {
public:
    /// A press shorter than this (seconds) can be a tap...
    static constexpr float TapThreshold = 0.2f;
    /// ...when the finger moved no further than this, in scaled pixels.
    static constexpr float SwipeThreshold = 50.0f;
    /// Screen density at which scaled movement equals pixels.
    static constexpr float ReferenceDpi = 200.0f;

    // Front end: touches in screen pixels, origin bottom-left, applied at the next input step in this order.
    static void QueuePress(std::int64_t id, Engine::Vector2 position);
    static void QueueMove(std::int64_t id, Engine::Vector2 position);
    static void QueueRelease(std::int64_t id, Engine::Vector2 position);
    /// Mouse-wheel steps at a screen point (positive: away from the user); the steps of one frame add up.
    static void QueueWheel(Engine::Vector2 position, float steps);

    /// Hooks the finger update into the engine's input step (again after an engine reset); idempotent.
    static void Install();

    /// This frame's fingers: those on the screen and those lifted in this frame (`up`), by index.
    static const std::vector<Finger>& All();
    /// The fingers on the screen now (lifted ones left out), by index.
    static std::vector<Finger> Touching();
    /// The finger with this index on the screen now, or null.
    static const Finger* FindByIndex(int index);

    /// This frame's mouse-wheel steps (0 without any) and where the pointer was for the last of them.
    static float WheelSteps();
    static Engine::Vector2 WheelPosition();

    /// Raised in the input step for every finger that tapped in this frame.
    static FingerEvent& OnFingerTap();

    /// The UI layer's answer to "is this screen point over UI"; none means never.
    static void SetOverUiTest(std::function<bool(Engine::Vector2)> test);
    static bool IsOverUi(Engine::Vector2 screenPoint);

    /// Pixels to scaled pixels at the screen's density.
    static float ScalingFactor();

    /// True while an input component is active and enabled.
    static bool IsReporting();

    /// Applies the queued touches (the input step).
    static void Update();
    /// Forgets fingers, queued touches, tap handlers and the UI test (tests).
    static void Reset();
};

}  // namespace Touch
