/*
 * Runs the menu from loading to clean-up in one coroutine. The play button only requests the next
 * state; the frame loop ends once the internal state is no longer Execute, and the exit steps
 * follow in order. SwitchState comes last, after everything loaded here has been released.
 */
#include "game/core/states/StateMainMenu.h"

#include <cstdint>

#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/StatePlay.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Button.h"

namespace GameFramework::FSM {

Engine::Routine StateMainMenu::Execute() {
    // The count is relative to this frame and includes the opening fade: entered at frame 500, the
    // text reads 60 at frame 560.
    const std::int64_t startFrame = Engine::Time::GetFrameCount();
    mainMenu_ = LoadExampleCanvas("MainMenu");
    cover_.Load();
    frameCount_ = FindExampleWidget<Widgets::Text>(mainMenu_.Get(), "FrameCount");
    if (auto* play = FindExampleWidget<Widgets::Button>(mainMenu_.Get(), "PlayButton")) {
        play->onClick.AddListener([this] { _FSM->SetNextState<StatePlay>(true, false); });
    }

    co_await Engine::Inline(cover_.Fade(1.0f, 0.0f));
    cover_.SetVisible(false);

    while (_stateInternalState == StateInternalStates::Execute) {
        if (frameCount_)
            frameCount_->SetText(FrameCountPrefix +
                                 std::to_string(Engine::Time::GetFrameCount() - startFrame));
        co_await Engine::NextFrame{};
    }

    // The cover was hidden after the opening fade, so it must be made visible before it can fade
    // in.
    cover_.SetVisible(true);
    co_await Engine::Inline(cover_.Fade(0.0f, 1.0f));
    if (mainMenu_)
        Engine::Object::Destroy(mainMenu_.Get());
    mainMenu_.Reset();
    frameCount_.Reset();
    cover_.Destroy();
    _FSM->SwitchState();
}

}  // namespace GameFramework::FSM
