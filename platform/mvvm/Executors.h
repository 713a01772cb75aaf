#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace Mvvm {

/// Steps the window transitions and hosts the routine executors' routines: one component on an object kept
/// across scene changes, made on first use, that calls its steppers once per frame in the update phase with
/// the unscaled frame time (so a wait on a transition, checked in the routine phase, ends in the frame its
/// animation ends).
class Executors : public Engine::Component {
public:
    /// Called once per frame with the unscaled frame time until it returns true.
    using Stepper = std::function<bool(float deltaSeconds)>;

    static Executors& Instance();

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
