#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Mvvm {

/// The framework's task runner: one component on an object kept across scene changes, made on first use.
/// It hosts routines that must outlive the screens that start them (asynchronous loads) and steps the
/// window transitions once per frame, in the update phase, by the unscaled frame time.
class Executors : public Engine::Component {
public:
    /// Called once per frame with the unscaled frame time until it returns true.
    using Stepper = std::function<bool(float deltaSeconds)>;

    static Executors& Instance();

    /// Starts a routine on the executor (its first step runs inside this call).
    static Engine::Coroutine RunOnCoroutine(Engine::Routine routine);
    /// Adds a stepper; it is first called in the frame after the one it was added in.
    static void AddStepper(Stepper stepper);
    /// Runs an action at the start of the next update phase.
    static void RunNextFrame(std::function<void()> action);

    void Update() override;

private:
    struct Entry {
        Stepper step;
        std::int64_t addedInFrame;
    };
    std::vector<Entry> steppers_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace Mvvm
