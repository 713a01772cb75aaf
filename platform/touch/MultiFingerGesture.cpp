/*
 * Reduces the frame's fingers and the mouse wheel to one gesture and keeps it, so several readers
 * in a frame get the same numbers. Current calls Measure only when the frame number or the ignore
 * switch differs from the last measurement; a change to the other settings shows from the next
 * measurement on.
 */
#include "platform/touch/MultiFingerGesture.h"

#include <cmath>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Time.h"
#include "platform/touch/Fingers.h"

namespace Touch {

REGISTER_COMPONENT(MultiFingerGesture)

const MultiFingerGesture::Gesture& MultiFingerGesture::Current() {
    // Measured again when the switch flips within the frame: whoever asks after it sees the new answer.
    const std::int64_t frame = Engine::Time::GetFrameCount();
    if (frame != measuredFrame_ || measuredIgnoring_ != ignoreUpdate_) {
        current_ = ignoreUpdate_ ? Gesture{} : Measure();
        measuredFrame_ = frame;
        measuredIgnoring_ = ignoreUpdate_;
    }
    return current_;
}

MultiFingerGesture::Gesture MultiFingerGesture::Measure() const {
    Gesture gesture;
    std::vector<const Finger*> taking;
    for (const Finger& f : Fingers::All()) {
        if (f.up || (ignoreStartedOverGui_ && f.startedOverGui))
            continue;
        taking.push_back(&f);
    }
    gesture.fingerCount = static_cast<int>(taking.size());
    if (!taking.empty()) {
        Engine::Vector2 sum;
        for (const Finger* f : taking)
            sum += f->ScaledDelta();
        gesture.scaledDelta = sum / static_cast<float>(taking.size());
    }
    // With three or more fingers, only the first two in the list decide the pinch. Fingers 200
    // pixels apart before and 250 now give 0.8; if either distance is zero, the ratio stays 1.
    if (taking.size() >= 2) {
        const float before = (taking[0]->lastScreenPosition - taking[1]->lastScreenPosition).Magnitude();
        const float now = (taking[0]->screenPosition - taking[1]->screenPosition).Magnitude();
        if (before > 0.0f && now > 0.0f)
            gesture.pinchRatio = before / now;
    }
    const float wheel = Fingers::WheelSteps();
    // The power makes steps compound: with 0.9, two steps give 0.81 and one step back gives about
    // 1.11.
    if (wheel != 0.0f && !(ignoreStartedOverGui_ && Fingers::IsOverUi(Fingers::WheelPosition())))
        gesture.pinchRatio *= std::pow(wheelZoomRatio_, wheel);
    return gesture;
}

void MultiFingerGesture::Deserialize(Engine::FieldReader& fields) {
    fields.Read("ignoreUpdate", ignoreUpdate_);
    fields.Read("ignoreStartedOverGui", ignoreStartedOverGui_);
    fields.Read("wheelZoomRatio", wheelZoomRatio_);
}

}  // namespace Touch
