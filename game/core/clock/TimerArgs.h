#pragma once

namespace GameFramework {

/// The argument of the clock's per-frame event: the real seconds since the previous frame.
class TimerArgs {
public:
    explicit TimerArgs(float myDeltaTime) : deltaTime_(myDeltaTime) {}
    float deltaTime() const { return deltaTime_; }
    void Update(float myDeltaTime) { deltaTime_ = myDeltaTime; }

private:
    float deltaTime_;
};

}  // namespace GameFramework
