#pragma once

#include <string>

#include "game/core/states/BaseState.h"
#include "game/core/states/ExampleCover.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Text.h"

namespace GameFramework::FSM {

/// The example menu state. It loads the canvases "MainMenu" (button "PlayButton", text "FrameCount") and
/// "ScreenFade" (image "Cover"), fades the cover out over 1 s and hides it, then shows the frames spent on
/// the menu each frame until asked to leave; the play button requests `StatePlay`. On leaving it fades the
/// cover in over 1 s, destroys both canvases and switches.
class StateMainMenu : public BaseState {
public:
    static constexpr float FadeSeconds = ExampleCover::FadeSeconds;
    static constexpr const char* FrameCountPrefix = "Frames spent on menu: ";

    Engine::Routine Execute() override;

private:
    Engine::Ref<Engine::GameObject> mainMenu_;
    Engine::Ref<Widgets::Text> frameCount_;
    ExampleCover cover_;
};

}  // namespace GameFramework::FSM
