/*
 * Holds the state of one mouse gesture at a time and sends it as presses, moves and releases of
 * two fixed finger ids. The left and right gestures exclude each other, and every press has to be
 * matched by a release through ButtonUp, ModifierChanged or ReleaseAll.
 */
#include "app/PointerFingers.h"

#include <algorithm>
#include <cmath>

#include "platform/touch/Fingers.h"

namespace App {

PointerFingers::PointerFingers()
    : sink_{&Touch::Fingers::QueuePress, &Touch::Fingers::QueueMove, &Touch::Fingers::QueueRelease,
            &Touch::Fingers::QueueWheel} {}

void PointerFingers::ButtonDown(Button button, Engine::Vector2 position, bool modifierHeld) {
    position_ = position;
    if (left_ || right_)
        return;  // one gesture at a time
    if (button == Button::Left) {
        left_ = true;
        sink_.press(PrimaryId, position);
        // On a 540x960 screen a press at (100, 200) puts the second finger at (440, 760).
        if (modifierHeld)
            ModifierChanged(true);
        return;
    }
    right_ = true;
    pivot_ = position;
    radius_ = StartRadius;
    // Starting from the press position makes the first angle zero, so the fingers land 80 pixels
    // left and right of the pivot.
    startX_ = position.x;
    PlaceSpread(true);
}

void PointerFingers::ButtonUp(Button button, Engine::Vector2 position) {
    position_ = position;
    if (button == Button::Left && left_) {
        left_ = false;
        sink_.release(PrimaryId, position);
        if (mirrored_)
            sink_.release(SecondId, Mirror(position));
        mirrored_ = false;
    } else if (button == Button::Right && right_) {
        ReleaseAll();
    }
}

void PointerFingers::Move(Engine::Vector2 position) {
    position_ = position;
    if (left_) {
        sink_.move(PrimaryId, position);
        if (mirrored_)
            sink_.move(SecondId, Mirror(position));
    } else if (right_) {
        PlaceSpread(false);
    }
}

void PointerFingers::ModifierChanged(bool held) {
    if (!left_ || held == mirrored_)
        return;
    mirrored_ = held;
    if (held) {
        sink_.press(SecondId, Mirror(position_));
    } else {
        sink_.release(SecondId, Mirror(position_));
    }
}

void PointerFingers::Wheel(float steps) {
    if (steps == 0.0f)
        return;
    // Without the right gesture the steps go to the wheel sink, which may be empty, and calling an
    // empty std::function would throw.
    if (!right_) {
        if (sink_.wheel)
            sink_.wheel(position_, steps);
        return;
    }
    // One step up takes 80 to 88; the clamp keeps the fingers from meeting or running away.
    radius_ = std::clamp(radius_ * std::pow(WheelFactor, steps), 8.0f, 4000.0f);
    PlaceSpread(false);
}

void PointerFingers::ReleaseAll() {
    if (left_) {
        sink_.release(PrimaryId, position_);
        if (mirrored_)
            sink_.release(SecondId, Mirror(position_));
    }
    if (right_) {
        const Engine::Vector2 offset = SpreadOffset();
        sink_.release(PrimaryId, pivot_ - offset);
        sink_.release(SecondId, pivot_ + offset);
    }
    // With the flags cleared, the button's own later release sends nothing twice.
    left_ = right_ = mirrored_ = false;
}

Engine::Vector2 PointerFingers::SpreadOffset() const {
    // Moving 180 pixels right turns the pair by 90 degrees, which puts the second finger straight
    // above the pivot.
    const float angle = (position_.x - startX_) * TwistPerPixel * Engine::Mathf::Deg2Rad;
    return Engine::Vector2(std::cos(angle) * radius_, std::sin(angle) * radius_);
}

void PointerFingers::PlaceSpread(bool press) {
    const Engine::Vector2 offset = SpreadOffset();
    auto& send = press ? sink_.press : sink_.move;
    send(PrimaryId, pivot_ - offset);
    send(SecondId, pivot_ + offset);
}

}  // namespace App
