#pragma once

#include <cstdint>
#include <functional>

#include "platform/math/Math.h"

namespace App {

/// Turns the mouse into touch-kit fingers. The left button is one finger. Held Ctrl during a left drag adds
/// a second finger mirrored about the screen centre, so moving the mouse pinches and twists. The right
/// button puts two fingers on either side of the pointer: the wheel spreads or closes them (pinch), sideways
/// motion turns them (twist). The wheel without the right button is the touch kit's wheel (a zoom at the
/// pointer). Positions are screen pixels, origin bottom-left.
class PointerFingers {
public:
    struct Sink {
        std::function<void(std::int64_t, Engine::Vector2)> press;
        std::function<void(std::int64_t, Engine::Vector2)> move;
        std::function<void(std::int64_t, Engine::Vector2)> release;
        /// Wheel steps at the pointer; may be empty.
        std::function<void(Engine::Vector2, float)> wheel;
    };
    enum class Button { Left, Right };

    static constexpr std::int64_t PrimaryId = -1;
    static constexpr std::int64_t SecondId = -2;
    /// Half the distance between the right button's two fingers when they go down, in pixels.
    static constexpr float StartRadius = 80.0f;
    /// Spread per wheel step.
    static constexpr float WheelFactor = 1.1f;
    /// Twist per pixel of sideways motion, in degrees.
    static constexpr float TwistPerPixel = 0.5f;

    /// Sends to the touch kit's queue.
    PointerFingers();
    explicit PointerFingers(Sink sink) : sink_(std::move(sink)) {}

    void SetScreenSize(float width, float height) { centre_ = Engine::Vector2(width * 0.5f, height * 0.5f); }
    void ButtonDown(Button button, Engine::Vector2 position, bool modifierHeld);
    void ButtonUp(Button button, Engine::Vector2 position);
    void Move(Engine::Vector2 position);
    void ModifierChanged(bool held);
    void Wheel(float steps);
    /// Lifts every finger the mouse holds (focus lost).
    void ReleaseAll();

private:
    Engine::Vector2 Mirror(Engine::Vector2 p) const { return centre_ * 2.0f - p; }
    /// The right button's second finger from the pivot (the first sits opposite), turned by the sideways
    /// motion since the press.
    Engine::Vector2 SpreadOffset() const;
    void PlaceSpread(bool press);

    Sink sink_;
    Engine::Vector2 centre_{270.0f, 480.0f};
    Engine::Vector2 position_;
    bool left_ = false;
    bool mirrored_ = false;
    bool right_ = false;
    Engine::Vector2 pivot_;
    float radius_ = StartRadius;
    float startX_ = 0.0f;
};

}  // namespace App
