/*
 * Collects key and mouse button events between frames and turns them into state that stays fixed
 * for one frame. The queue functions append to one shared list and change nothing a query reads.
 * BeginFrame then drops the previous frame's pressed and released flags and replays the list in
 * arrival order.
 */
#include "platform/engine/Input.h"

namespace Engine {

namespace {
int Index(KeyCode key) {
    return static_cast<int>(key);
}
bool ValidButton(int b) {
    return b >= 0 && b < 3;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    return held_[static_cast<std::size_t>(Index(key))];
}
bool Input::GetKeyDown(KeyCode key) {
    return pressed_[static_cast<std::size_t>(Index(key))];
}
bool Input::GetKeyUp(KeyCode key) {
    return released_[static_cast<std::size_t>(Index(key))];
}
bool Input::GetMouseButton(int b) {
    return ValidButton(b) && buttonHeld_[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && buttonPressed_[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && buttonReleased_[static_cast<std::size_t>(b)];
}

// None and Count are dropped because Count, used as an index, would lie one past the end of the
// key arrays.
void Input::QueueKey(KeyCode key, bool down) {
    if (key != KeyCode::None && key != KeyCode::Count)
        queued_.push_back({true, Index(key), down});
}

void Input::QueueMouseButton(int button, bool down) {
    if (ValidButton(button))
        queued_.push_back({false, button, down});
}

void Input::BeginFrame() {
    pressed_.fill(false);
    released_.fill(false);
    buttonPressed_.fill(false);
    buttonReleased_.fill(false);
    // A down and an up queued in the same gap leave pressed and released both true and held false,
    // so a quick tap still shows for one frame.
    for (const Event& e : queued_) {
        auto i = static_cast<std::size_t>(e.code);
        if (e.isKey) {
            (e.down ? pressed_ : released_)[i] = true;
            held_[i] = e.down;
        } else {
            (e.down ? buttonPressed_ : buttonReleased_)[i] = true;
            buttonHeld_[i] = e.down;
        }
    }
    queued_.clear();
}

void Input::Reset() {
    queued_.clear();
    held_.fill(false);
    pressed_.fill(false);
    released_.fill(false);
    buttonHeld_.fill(false);
    buttonPressed_.fill(false);
    buttonReleased_.fill(false);
    mousePosition_ = Vector2();
}

}  // namespace Engine
