#pragma once

#include <functional>
#include <memory>

#include "platform/mvvm/Messenger.h"
#include "platform/mvvm/ViewModelBase.h"

namespace Content::GameData {
class ColoringObjectGameData;
class DioramaGameData;
}  // namespace Content::GameData

namespace Content::Startup {

/// The start-up view model as the start-up states drive it. The start-up sequence implements it and
/// installs the maker of its view model with `SetFactory`; the states make one per entry with `Create`.
class IStartupViewModel : public Mvvm::ViewModelBase {
public:
    using Factory = std::function<std::shared_ptr<IStartupViewModel>(Mvvm::Messenger* messenger,
                                                                     bool testPlay, bool dioramaTestPlay)>;

    using Mvvm::ViewModelBase::ViewModelBase;

    /// Sets the version text and starts the whole start-up sequence; returns at once. The sequence ends by
    /// requesting the next state from the state machine.
    virtual void Startup() = 0;
    /// The test-play targets, given before the start-up window is loaded.
    virtual void SetColoringObjectGameData(std::shared_ptr<GameData::ColoringObjectGameData> data) = 0;
    virtual void SetDioramaGameData(std::shared_ptr<GameData::DioramaGameData> data) = 0;

    static void SetFactory(Factory factory);
    /// A new view model on the messenger with the two test-play flags; null while no maker is installed.
    static std::shared_ptr<IStartupViewModel> Create(Mvvm::Messenger* messenger, bool testPlay,
                                                     bool dioramaTestPlay);
};

}  // namespace Content::Startup
