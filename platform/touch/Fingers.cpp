/*
 * Turns touches queued between frames into one frame's list of fingers. All of it works on a
 * single shared state: the queue functions fill it, and Update, run as the engine's input step,
 * ages the tracked fingers, applies the queue in order, publishes a copy and then raises taps.
 * Readers of the fingers see only the published copy, so queued touches do not show before the
 * next update.
 */
#include "platform/touch/Fingers.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/touch/TouchInput.h"

namespace Touch {
namespace {

struct Queued {
    enum class Kind { Press, Move, Release } kind;
    std::int64_t id;
    Engine::Vector2 position;
};

struct State {
    std::vector<Queued> queue;
    std::vector<Finger> tracked;    // what the platform reports, reported or not
    std::vector<Finger> published;  // what the game sees this frame
    FingerEvent tap;
    std::function<bool(Engine::Vector2)> overUi;
    float queuedWheel = 0.0f;
    Engine::Vector2 queuedWheelAt;
    float wheel = 0.0f;
    Engine::Vector2 wheelAt;
    int stepId = 0;
};

State& Kit() {
    static State state;
    return state;
}

// Skips a lifted finger, so a release and a new press of the same id within one frame give two
// entries: the old one marked up and a fresh one.
Finger* Tracked(std::int64_t id) {
    for (Finger& f : Kit().tracked) {
        if (f.id == id && !f.up)
            return &f;
    }
    return nullptr;
}

// Fingers lifted in this update still hold their index, so no two entries share one. With 0 and 2
// taken, the result is 1.
int FreeIndex() {
    int index = 0;
    auto& tracked = Kit().tracked;
    while (
        std::any_of(tracked.begin(), tracked.end(), [index](const Finger& f) { return f.index == index; })) {
        ++index;
    }
    return index;
}

}  // namespace

void Fingers::QueuePress(std::int64_t id, Engine::Vector2 position) {
    Kit().queue.push_back({Queued::Kind::Press, id, position});
}

void Fingers::QueueMove(std::int64_t id, Engine::Vector2 position) {
    auto& queue = Kit().queue;
    // Only the last position between two frames matters.
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
        if (it->id != id)
            continue;
        if (it->kind == Queued::Kind::Move) {
            it->position = position;
            return;
        }
        // The latest entry of this id is a press or release, and merging into a move before it
        // would change the order, so a new move is queued.
        break;
    }
    queue.push_back({Queued::Kind::Move, id, position});
}

void Fingers::QueueRelease(std::int64_t id, Engine::Vector2 position) {
    Kit().queue.push_back({Queued::Kind::Release, id, position});
}

void Fingers::QueueWheel(Engine::Vector2 position, float steps) {
    Kit().queuedWheel += steps;
    Kit().queuedWheelAt = position;
}

float Fingers::WheelSteps() {
    return Kit().wheel;
}

Engine::Vector2 Fingers::WheelPosition() {
    return Kit().wheelAt;
}

void Fingers::Install() {
    auto& kit = Kit();
    if (kit.stepId)
        Engine::Loop::RemoveInputStep(kit.stepId);
    kit.stepId = Engine::Loop::AddInputStep([] { Fingers::Update(); });
}

const std::vector<Finger>& Fingers::All() {
    return Kit().published;
}

std::vector<Finger> Fingers::Touching() {
    std::vector<Finger> out;
    for (const Finger& f : Kit().published) {
        if (!f.up)
            out.push_back(f);
    }
    return out;
}

const Finger* Fingers::FindByIndex(int index) {
    for (const Finger& f : Kit().published) {
        if (f.index == index && !f.up)
            return &f;
    }
    return nullptr;
}

FingerEvent& Fingers::OnFingerTap() {
    return Kit().tap;
}

void Fingers::SetOverUiTest(std::function<bool(Engine::Vector2)> test) {
    Kit().overUi = std::move(test);
}

bool Fingers::IsOverUi(Engine::Vector2 screenPoint) {
    const auto& test = Kit().overUi;
    return test && test(screenPoint);
}

float Fingers::ScalingFactor() {
    float dpi = Engine::Screen::Dpi();
    return dpi > 0.0f ? ReferenceDpi / dpi : 1.0f;
}

bool Fingers::IsReporting() {
    const auto& inputs = TouchInput::Instances();
    return std::any_of(inputs.begin(), inputs.end(), [](TouchInput* t) { return t->IsActiveAndEnabled(); });
}

void Fingers::Update() {
    auto& kit = Kit();
    const float dt = Engine::Time::GetUnscaledDeltaTime();
    // Fingers lifted in the previous update have had their frame; dropping them first frees their
    // indices for new presses.
    std::erase_if(kit.tracked, [](const Finger& f) { return f.up; });
    for (Finger& f : kit.tracked) {
        f.down = false;
        f.tap = false;
        f.lastScreenPosition = f.screenPosition;
        f.age += dt;
    }
    // The queue is taken out before it is applied, so a touch queued by the UI test called below
    // waits for the next update.
    auto queue = std::move(kit.queue);
    kit.queue.clear();
    for (const Queued& e : queue) {
        Finger* f = Tracked(e.id);
        switch (e.kind) {
            case Queued::Kind::Press:
                // A second press of a finger still down only moves it; its start, age and index
                // stay.
                if (f) {
                    f->screenPosition = e.position;
                    break;
                }
                {
                    Finger added;
                    added.index = FreeIndex();
                    added.id = e.id;
                    added.screenPosition = added.lastScreenPosition = added.startScreenPosition = e.position;
                    added.down = true;
                    added.startedOverGui = IsOverUi(e.position);
                    kit.tracked.push_back(added);
                }
                break;
            case Queued::Kind::Move:
                if (f)
                    f->screenPosition = e.position;
                break;
            case Queued::Kind::Release:
                if (!f)
                    break;
                f->screenPosition = e.position;
                f->up = true;
                // Age grows only once per update, so a press and release in one batch has age 0.
                // At a scaling of 0.5, a finger 100 pixels from its start is still within the
                // limit of 50. Only the end point is compared, not the path.
                f->tap =
                    f->age <= TapThreshold &&
                    (e.position - f->startScreenPosition).Magnitude() * ScalingFactor() <= SwipeThreshold;
                break;
        }
    }
    std::stable_sort(kit.tracked.begin(), kit.tracked.end(),
                     [](const Finger& a, const Finger& b) { return a.index < b.index; });
    kit.wheel = std::exchange(kit.queuedWheel, 0.0f);
    kit.wheelAt = kit.queuedWheelAt;
    // Tracking goes on while nothing reports, so a finger held across the switch-on appears with
    // its true start and age, but taps and wheel steps from that time are dropped.
    if (!IsReporting()) {
        kit.published.clear();
        kit.wheel = 0.0f;
        return;
    }
    kit.published = kit.tracked;
    // A copy is looped over because a handler may change the published list, for instance through
    // Reset.
    for (const Finger& f : std::vector<Finger>(kit.published)) {
        if (f.tap)
            kit.tap.Raise(f);
    }
}

void Fingers::Reset() {
    auto& kit = Kit();
    if (kit.stepId)
        Engine::Loop::RemoveInputStep(kit.stepId);
    kit.queue.clear();
    kit.tracked.clear();
    kit.published.clear();
    kit.tap.Clear();
    kit.overUi = nullptr;
    kit.queuedWheel = kit.wheel = 0.0f;
    kit.stepId = 0;
}

}  // namespace Touch
