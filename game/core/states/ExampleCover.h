#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Image.h"

namespace GameFramework::FSM {

/// The full-screen cover of the example states: a copy of the "ScreenFade" canvas with its image "Cover",
/// faded by game time.
class ExampleCover {
public:
    static constexpr float FadeSeconds = 1.0f;

    /// Loads a fresh copy of the canvas (nothing when the template is missing).
    void Load();
    /// Moves the cover's alpha linearly over `FadeSeconds` of game time; ends at the first frame at or past
    /// the end time, with the alpha at `to`.
    Engine::Routine Fade(float from, float to);
    void SetVisible(bool visible);
    void Destroy();

private:
    void SetAlpha(float alpha);

    Engine::Ref<Engine::GameObject> canvas_;
    Engine::Ref<Widgets::Image> cover_;
};

/// A copy of the named canvas template as a root of the active scene, or null when it is missing.
Engine::GameObject* LoadExampleCanvas(const char* path);

/// The component T on the object at `path` below `root`, or null.
template <class T>
T* FindExampleWidget(Engine::GameObject* root, const char* path) {
    if (!root)
        return nullptr;
    Engine::Transform* child = root->GetTransform()->Find(path);
    return child ? child->GetGameObject()->GetComponent<T>() : nullptr;
}

}  // namespace GameFramework::FSM
