#pragma once

namespace Mvvm {

/// When a window animation plays: while the window is shown, or while it is hidden.
enum class AnimationType { EnterAnimation = 0, ExitAnimation = 1 };

}  // namespace Mvvm
