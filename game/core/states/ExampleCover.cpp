/*
 * Loads a canvas copy, finds its image and changes that image's alpha as time passes. `Load` has
 * to come first: without a cover, `SetAlpha` and `SetVisible` do nothing, while `Fade` still takes
 * its full time.
 */
#include "game/core/states/ExampleCover.h"

#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace GameFramework::FSM {

Engine::GameObject* LoadExampleCanvas(const char* path) {
    auto source = Engine::Resources::Load(path);
    return source ? Engine::Instantiate(source) : nullptr;
}

void ExampleCover::Load() {
    canvas_ = LoadExampleCanvas("ScreenFade");
    cover_ = FindExampleWidget<Widgets::Image>(canvas_.Get(), "Cover");
}

Engine::Routine ExampleCover::Fade(float from, float to) {
    const double start = Engine::Time::GetTimeAsDouble();
    while (true) {
        double elapsed = Engine::Time::GetTimeAsDouble() - start;
        // Tested before the blend, so the factor stays below 1. Fading 0 to 1, frames at 0.4 s and
        // 0.9 s give 0.4 and 0.9; one at 1.05 s leaves the loop and the last call sets exactly 1.
        if (elapsed >= FadeSeconds)
            break;
        SetAlpha(Engine::Mathf::Lerp(from, to, static_cast<float>(elapsed / FadeSeconds)));
        co_await Engine::NextFrame{};
    }
    SetAlpha(to);
}

void ExampleCover::SetVisible(bool visible) {
    if (cover_)
        cover_->GetGameObject()->SetActive(visible);
}

void ExampleCover::Destroy() {
    if (canvas_)
        Engine::Object::Destroy(canvas_.Get());
    canvas_.Reset();
    cover_.Reset();
}

void ExampleCover::SetAlpha(float alpha) {
    if (!cover_)
        return;
    Engine::Color color = cover_->GetColor();
    color.a = alpha;
    cover_->SetColor(color);
}

}  // namespace GameFramework::FSM
