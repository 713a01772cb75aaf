// One engine frame with nothing to do, headless (the null renderer): an empty scene is the baseline, and a
// scene of 1,000 idle components (components without per-frame hooks, each on its own object) reports its
// cost as a ratio to it. A replaced operator new counts the heap allocations each frame makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "platform/base/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

// Every plain and array allocation of the process goes through these, the engine's libraries included.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr float FrameStep = 1.0f / 60.0f;

/// A component with no per-frame hooks.
class IdleComponent : public Engine::Component {};

/// Mean nanoseconds of an empty-scene frame, measured first in the run.
double emptyFrameNanos = 0.0;

/// Runs the benchmark's frames, reporting allocations and nanoseconds per frame; returns the latter.
double RunFrames(benchmark::State& state) {
    // A few frames first: the frame's own lists reach their size.
    for (int i = 0; i < 4; ++i)
        Engine::Loop::Tick(FrameStep);
    const std::size_t before = allocations.load(std::memory_order_relaxed);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        Engine::Loop::Tick(FrameStep);
    const auto end = std::chrono::steady_clock::now();
    const auto frames = static_cast<double>(state.iterations());
    const double nanos = std::chrono::duration<double, std::nano>(end - start).count() / frames;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.load(std::memory_order_relaxed) - before) / frames;
    state.counters["ns_per_frame"] = nanos;
    return nanos;
}

void BM_EmptySceneFrame(benchmark::State& state) {
    Base::Log::SetConsoleEnabled(false);
    Engine::Loop::Reset();
    emptyFrameNanos = RunFrames(state);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_IdleSceneFrame(benchmark::State& state) {
    Base::Log::SetConsoleEnabled(false);
    Engine::Loop::Reset();
    auto* root = Engine::GameObject::Create("Idle");
    for (int i = 0; i < state.range(0); ++i)
        Engine::GameObject::Create("Idle", root->GetTransform())->AddComponent<IdleComponent>();
    const double nanos = RunFrames(state);
    if (emptyFrameNanos > 0.0)
        state.counters["ratio_to_empty"] = nanos / emptyFrameNanos;
    Engine::Loop::Reset();
}
BENCHMARK(BM_IdleSceneFrame)->ArgName("components")->Arg(1000);

}  // namespace
