#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "game/core/states/IStartupViewModel.h"
#include "game/core/states/IStartupWindow.h"
#include "game/core/states/ScreenFadeLoadingState.h"
#include "platform/mvvm/views/Window.h"

namespace GameTests {

/// Stands in for the start-up sequence: `Startup` preloads the loading cover into "FORGROUND" (as the real
/// sequence's last loading step does), waits `framesBeforeHandOver` frames and requests AfterStartupState.
class TestStartupViewModel : public Content::Startup::IStartupViewModel {
public:
    TestStartupViewModel(Mvvm::Messenger* messenger, bool testPlay, bool dioramaTestPlay)
        : IStartupViewModel(messenger), testPlay(testPlay), dioramaTestPlay(dioramaTestPlay) {}

    void Startup() override;
    void SetColoringObjectGameData(std::shared_ptr<Content::GameData::ColoringObjectGameData>) override {
        ++testDataSets;
    }
    void SetDioramaGameData(std::shared_ptr<Content::GameData::DioramaGameData>) override { ++testDataSets; }

    bool testPlay;
    bool dioramaTestPlay;
    int testDataSets = 0;
    std::int64_t startupFrame = -1;

    static inline int framesBeforeHandOver = 0;
    static inline std::weak_ptr<TestStartupViewModel> last;
};

/// Stands in for the start-up window.
class TestStartupWindow : public Mvvm::Window, public Content::Startup::IStartupWindow {
public:
    std::shared_ptr<Content::Startup::IStartupViewModel> ViewModel() const override { return viewModel; }

    std::int64_t createdFrame = -1;
    double createdTime = -1.0;

protected:
    void OnCreate(const Mvvm::Bundle* bundle) override;

private:
    std::shared_ptr<Content::Startup::IStartupViewModel> viewModel;
};

/// Where the stand-in sequence hands over to: fades the cover out once it runs, then waits to be told to
/// leave, as a screen state would.
class AfterStartupState : public Content::GameState::ScreenFadeLoadingState {
public:
    Engine::Routine Execute() override;
    std::int64_t coverGoneFrame = -1;
};

/// Installs the stand-in's view-model maker and writes its window template at "Prefabs/GUI/StartupWindow"
/// under `resources`; `Uninstall` removes the maker.
void InstallStartupDouble(const std::filesystem::path& resources);
void UninstallStartupDouble();

}  // namespace GameTests
