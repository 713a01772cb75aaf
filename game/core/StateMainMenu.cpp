/*
 * Runs the example main menu as one coroutine: it copies the two canvases, fades the cover out,
 * counts frames until the state is told to leave, fades back in, destroys the canvases and
 * switches state. Widgets that are not found are skipped, so a missing template does not stop the
 * flow.
 */
#include "game/core/StateMainMenu.h"

#include <cstdint>

#include "game/core/FiniteStateMachine.h"
#include "game/core/StatePlay.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/widgets/Button.h"

namespace GameFramework::FSM {
namespace {

/// A copy of the named canvas template as a root of the active scene, or empty when it is missing.
Engine::GameObject* LoadCanvas(const char* path) {
    auto source = Engine::Resources::Load(path);
    return source ? Engine::Instantiate(source) : nullptr;
}

template <class T>
T* FindWidget(Engine::GameObject* root, const char* path) {
    // Accepting an empty root lets Execute pass on the result of a failed LoadCanvas unchecked.
    if (!root)
        return nullptr;
    Engine::Transform* child = root->GetTransform()->Find(path);
    return child ? child->GetGameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

Engine::Routine StateMainMenu::Execute() {
    const std::int64_t startFrame = Engine::Time::GetFrameCount();
    mainMenu_ = LoadCanvas("MainMenu");
    screenFade_ = LoadCanvas("ScreenFade");
    cover_ = FindWidget<Widgets::Image>(screenFade_.Get(), "Cover");
    frameCount_ = FindWidget<Widgets::Text>(mainMenu_.Get(), "FrameCount");
    if (auto* play = FindWidget<Widgets::Button>(mainMenu_.Get(), "PlayButton")) {
        // The click only requests the next state; the loop below ends once _stateInternalState
        // leaves Execute.
        play->onClick.AddListener([this] { _fsm->SetNextState<StatePlay>(true, false); });
    }

    co_await Engine::Inline(FadeCover(1.0f, 0.0f));
    if (cover_)
        cover_->GetGameObject()->SetActive(false);

    while (_stateInternalState == StateInternalStates::Execute) {
        if (frameCount_)
            frameCount_->SetText(FrameCountPrefix +
                                 std::to_string(Engine::Time::GetFrameCount() - startFrame));
        co_await Engine::NextFrame{};
    }

    // The cover was deactivated after the first fade and must be active again for the second to be
    // seen.
    if (cover_)
        cover_->GetGameObject()->SetActive(true);
    co_await Engine::Inline(FadeCover(0.0f, 1.0f));
    if (mainMenu_)
        Engine::Object::Destroy(mainMenu_.Get());
    if (screenFade_)
        Engine::Object::Destroy(screenFade_.Get());
    mainMenu_.Reset();
    screenFade_.Reset();
    cover_.Reset();
    frameCount_.Reset();
    _fsm->SwitchState();
}

// Blends by elapsed time and not by frame count, so the frame rate does not change the duration.
// Halfway through a fade from 1 to 0 the alpha is 0.5.
Engine::Routine StateMainMenu::FadeCover(float from, float to) {
    const double start = Engine::Time::GetTimeAsDouble();
    while (true) {
        double elapsed = Engine::Time::GetTimeAsDouble() - start;
        if (elapsed >= FadeSeconds)
            break;
        SetCoverAlpha(Engine::Mathf::Lerp(from, to, static_cast<float>(elapsed / FadeSeconds)));
        co_await Engine::NextFrame{};
    }
    // The loop ends without drawing the last step, so the exact end value is set here.
    SetCoverAlpha(to);
}

void StateMainMenu::SetCoverAlpha(float alpha) {
    if (!cover_)
        return;
    Engine::Color color = cover_->GetColor();
    color.a = alpha;
    cover_->SetColor(color);
}

}  // namespace GameFramework::FSM
