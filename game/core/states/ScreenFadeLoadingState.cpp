/*
 * Finds the loading cover through the client's window manager and turns its show and hide
 * transitions into waits a state can await. A state awaits `LoadingStart` before its exit steps
 * and `LoadingEnd` once its screen is up. Both look the cover up afresh and end at once if it is
 * missing or already as wanted.
 */
#include "game/core/states/ScreenFadeLoadingState.h"

#include <memory>

#include "game/core/BrimlowGameClient.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/LoadingWindow.h"
#include "platform/mvvm/LogManager.h"

namespace Content::GameState {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<ScreenFadeLoadingState>();
}

/// Goes on once the transition has passed the state, or has ended without it (its window destroyed).
Engine::WaitUntil UntilPassed(const Mvvm::Transition& transition, Mvvm::WindowState mark) {
    // Shared by the callback and the wait condition, which both outlive this function. It stays
    // true once set, so a mark passed between two checks is not missed.
    auto seen = std::make_shared<bool>(false);
    transition.OnStateChanged([seen, mark](Mvvm::Window&, Mvvm::WindowState state) {
        if (state == mark)
            *seen = true;
    });
    return Engine::WaitUntil([seen, transition] { return *seen || transition.IsDone(); });
}

Common::LoadingWindow* FindCover(Game::BrimlowGameClient* client) {
    BrimlowGUIManager* gui = client ? client->GUIManager().Get() : nullptr;
    Mvvm::WindowContainer* forground = gui ? gui->ForgroundWindowContainer() : nullptr;
    // A missing client, window manager or container ends up as a null cover here, so one warning
    // serves them all and the callers need a single test.
    Common::LoadingWindow* cover = forground ? forground->Find<Common::LoadingWindow>() : nullptr;
    if (!cover)
        Log().Warn("No loading cover in the FORGROUND container; the fade is skipped");
    return cover;
}

}  // namespace

Game::BrimlowGameClient* ScreenFadeLoadingState::Client() const {
    // Null as well when the context is some other kind of object, so callers must test the result.
    return dynamic_cast<Game::BrimlowGameClient*>(_FSMContext.Get());
}

void ScreenFadeLoadingState::HideMainWindows() const {
    Game::BrimlowGameClient* client = Client();
    BrimlowGUIManager* gui = client ? client->GUIManager().Get() : nullptr;
    Mvvm::WindowContainer* main = gui ? gui->MainWindowContainer() : nullptr;
    if (!main || !main->Visibility())
        return;
    for (Mvvm::Window* window : main->Windows())
        window->Hide();
}

Engine::Routine ScreenFadeLoadingState::LoadingStart() {
    Common::LoadingWindow* cover = FindCover(Client());
    if (!cover || cover->Visibility())
        co_return;
    co_await UntilPassed(cover->Show(false), Mvvm::WindowState::ENTER_ANIMATION_END);
}

Engine::Routine ScreenFadeLoadingState::LoadingEnd() {
    Common::LoadingWindow* cover = FindCover(Client());
    // Mirrors `LoadingStart`: a hidden cover starts no transition, so there would be no animation
    // end to wait for.
    if (!cover || !cover->Visibility())
        co_return;
    co_await UntilPassed(cover->Hide(false), Mvvm::WindowState::EXIT_ANIMATION_END);
}

}  // namespace Content::GameState
