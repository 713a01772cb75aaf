/*
 * Drives one frame at a time by calling the engine's subsystems in a fixed order, and owns the
 * renderer slot and the list of extra input steps. Tick does nothing once the quit flag is set,
 * and Shutdown sets it after the teardown. Reset clears the shared state and lets ticking begin
 * again. The renderer is kept across a Reset.
 */
#include "platform/engine/Loop.h"

#include <utility>
#include <vector>

#include "platform/base/MainThread.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/RenderBackend.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/RoutineScheduler.h"
#include "platform/engine/detail/SceneOperations.h"
#include "platform/engine/detail/World.h"

namespace Engine {
namespace {

// Starts with a null backend, and SetRenderer replaces a null argument with another one, so
// callers can dereference the slot without a check.
std::shared_ptr<RenderBackend>& RendererSlot() {
    static std::shared_ptr<RenderBackend> renderer = std::make_shared<NullRenderBackend>();
    return renderer;
}

struct InputStep {
    int id;
    std::function<void()> run;
    bool removed = false;
};

/// Steps are held by pointer, so one keeps its place while a step run before it adds another.
std::vector<std::unique_ptr<InputStep>>& InputSteps() {
    static std::vector<std::unique_ptr<InputStep>> steps;
    return steps;
}

// Reset does not rewind this counter, so an id handed out before a Reset cannot match a step added
// afterwards.
int nextStepId = 1;
bool runningSteps = false;

// A step removed while the steps run (itself included) is only marked, and goes once they are done.
void RunInputSteps() {
    auto& steps = InputSteps();
    runningSteps = true;
    const std::size_t count = steps.size();  // steps added meanwhile start next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (!steps[i]->removed)
            steps[i]->run();
    }
    runningSteps = false;
    std::erase_if(steps, [](const auto& step) { return step->removed; });
}

/// The cameras of the frame, kept from frame to frame so drawing them allocates nothing.
std::vector<Camera*>& FrameCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Loop::Tick(float deltaSeconds) {
    if (quit_)
        return;
    Time::BeginFrame(deltaSeconds);
    Base::MainThread::Drain();
    SceneOperations::Process();
    // Input is applied before the input steps run, so a step already sees this frame's key and
    // button state.
    Input::BeginFrame();
    RunInputSteps();
    World::RunPendingStarts();
    World::RunUpdate();
    RoutineScheduler::ResumeFrameWaits();
    World::RunLateUpdate();
    Camera::AllCameras(FrameCameras());
    RendererSlot()->Render(FrameCameras());
    RoutineScheduler::ResumeEndOfFrame();
    World::ProcessDestroys();
    // Checked at the very end, so a frame in which a quit is requested still updates, renders and
    // processes its destroys.
    if (Application::IsQuitRequested())
        Shutdown();
}

void Loop::SetPaused(bool paused) {
    World::SendApplicationPause(paused);
}

void Loop::SetRenderer(std::shared_ptr<RenderBackend> renderer) {
    RendererSlot() = renderer ? std::move(renderer) : std::make_shared<NullRenderBackend>();
}

RenderBackend& Loop::Renderer() {
    return *RendererSlot();
}

int Loop::AddInputStep(std::function<void()> step) {
    int id = nextStepId++;
    InputSteps().push_back(std::make_unique<InputStep>(InputStep{id, std::move(step)}));
    return id;
}

void Loop::RemoveInputStep(int id) {
    auto& steps = InputSteps();
    for (auto& step : steps) {
        if (step->id == id)
            step->removed = true;
    }
    // While the steps run, erasing at once could destroy the function being executed and shift the
    // entries under the loop's index, so RunInputSteps does the erasing afterwards. An unknown id
    // matches nothing and is ignored.
    if (!runningSteps)
        std::erase_if(steps, [](const auto& step) { return step->removed; });
}

void Loop::Shutdown() {
    if (quit_)
        return;
    // The quit hooks run first, while the scenes and their objects still exist.
    World::SendApplicationQuit();
    World::TeardownAll();
    quit_ = true;
}

void Loop::Reset() {
    // Teardown precedes the clears, so main-thread posts or routines that its hooks queue are
    // dropped too instead of leaking into the next run.
    World::TeardownAll();
    SceneOperations::Clear();
    RoutineScheduler::Clear();
    Base::MainThread::Clear();
    Input::Reset();
    Application::Reset();
    Assets::ClearCache();
    Time::Reset();
    InputSteps().clear();
    FrameCameras().clear();
    quit_ = false;
}

}  // namespace Engine
