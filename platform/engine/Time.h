#pragma once

#include <cstdint>

namespace Engine {

/// Frame timing. Game time runs at the time scale; unscaled time ignores it; real time since start-up is the
/// wall clock since the engine started (the installed time source), whatever the frames did.
class Time {
public:
    static float GetTime() { return static_cast<float>(time_); }
    static double GetTimeAsDouble() { return time_; }
    static float GetUnscaledTime() { return static_cast<float>(unscaledTime_); }
    static float GetDeltaTime() { return deltaTime_; }
    static float GetUnscaledDeltaTime() { return unscaledDeltaTime_; }
    static float GetRealtimeSinceStartup() { return static_cast<float>(GetRealtimeSinceStartupAsDouble()); }
    static double GetRealtimeSinceStartupAsDouble();
    /// Frames begun since start-up; the first frame is 1.
    static std::int64_t GetFrameCount() { return frameCount_; }
    static float GetTimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    /// The longest scaled step one frame may take, in seconds.
    static float GetMaximumDeltaTime() { return maximumDeltaTime_; }

private:
    friend class Loop;
    static void BeginFrame(float unscaledDelta);
    static void Reset();

    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float timeScale_ = 1.0f;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline std::int64_t frameCount_ = 0;
    static inline double startSeconds_ = -1.0;
};

}  // namespace Engine
