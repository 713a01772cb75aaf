#pragma once

#include <memory>

#include "game/core/states/IStartupViewModel.h"

namespace Content::Startup {

/// The start-up window ("Prefabs/GUI/StartupWindow", in "MAIN") as the start-up states use it; the window
/// class of the start-up screen implements it next to `Mvvm::Window`.
class IStartupWindow {
public:
    virtual ~IStartupWindow() = default;
    /// The view model bound when the window was created.
    virtual std::shared_ptr<IStartupViewModel> ViewModel() const = 0;
};

}  // namespace Content::Startup
