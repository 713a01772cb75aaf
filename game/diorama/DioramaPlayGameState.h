#pragma once

#include <memory>

#include "game/core/states/IColoringReturnState.h"
#include "game/core/states/ScreenFadeLoadingState.h"
#include "platform/engine/Routine.h"

namespace Content::GameData {
class DioramaGameData;
}
namespace Content::DioramaPlay {
class DioramaPlayWindow;
}

namespace Content::GameState {

/// The diorama-play state: behind the loading cover it has the diorama play window's view model open the
/// state's diorama, shows the window, waits 0.33 s of real time and fades the cover out; on leaving it
/// fades the cover in, hides the main windows and has the view model close the diorama. The diorama stays
/// set between visits until a caller replaces it. It lives with the diorama screen it drives.
class DioramaPlayGameState : public ScreenFadeLoadingState, public IColoringReturnState {
public:
    /// The real-time pause behind the cover once the diorama is open.
    static constexpr double ScreenSettleSeconds = 0.33;

    /// The diorama the state opens when it is next entered.
    void SetTargetDioramaGameData(std::shared_ptr<GameData::DioramaGameData> dioramaGameData);
    /// True without a diorama or for a test-play diorama (id 0).
    bool IsTestPlay() const;

    Engine::Routine Execute() override;
    /// Hides the main windows, then closes the diorama opened by this visit.
    Engine::Routine EndExit();

    const std::shared_ptr<GameData::DioramaGameData>& DioramaGameData() const { return dioramaGameData; }

private:
    DioramaPlay::DioramaPlayWindow* FindWindow() const;

    std::shared_ptr<GameData::DioramaGameData> dioramaGameData;
    /// Whether this visit had a diorama to open, and so one to close.
    bool opened_ = false;
};

}  // namespace Content::GameState
