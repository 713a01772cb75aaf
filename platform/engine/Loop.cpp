#include "platform/engine/Loop.h"

#include <utility>
#include <vector>

#include "platform/base/MainThread.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/RenderBackend.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneOperations.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Engine {
namespace {

std::shared_ptr<RenderBackend>& RendererSlot() {
    static std::shared_ptr<RenderBackend> renderer = std::make_shared<NullRenderBackend>();
    return renderer;
}

std::vector<std::pair<int, std::function<void()>>>& InputSteps() {
    static std::vector<std::pair<int, std::function<void()>>> steps;
    return steps;
}

int nextStepId = 1;

}  // namespace

void Loop::Tick(float deltaSeconds) {
    if (quit_)
        return;
    Time::BeginFrame(deltaSeconds);
    Base::MainThread::Drain();
    SceneOperations::Process();
    Input::BeginFrame();
    auto steps = InputSteps();
    for (auto& [id, step] : steps)
        step();
    World::RunPendingStarts();
    World::RunUpdate();
    RoutineScheduler::ResumeFrameWaits();
    World::RunLateUpdate();
    RendererSlot()->Render(Camera::AllCameras());
    RoutineScheduler::ResumeEndOfFrame();
    World::ProcessDestroys();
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
    InputSteps().emplace_back(id, std::move(step));
    return id;
}

void Loop::RemoveInputStep(int id) {
    std::erase_if(InputSteps(), [id](const auto& entry) { return entry.first == id; });
}

void Loop::Shutdown() {
    if (quit_)
        return;
    World::SendApplicationQuit();
    World::TeardownAll();
    quit_ = true;
}

void Loop::Reset() {
    World::TeardownAll();
    SceneOperations::Clear();
    RoutineScheduler::Clear();
    Base::MainThread::Clear();
    Input::Reset();
    Application::Reset();
    Assets::ClearCache();
    Time::Reset();
    InputSteps().clear();
    quit_ = false;
}

}  // namespace Engine
