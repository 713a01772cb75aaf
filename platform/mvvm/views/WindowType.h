#pragma once

namespace Mvvm {

/// What kind of window a window is; screens set it when they are created.
enum class WindowType { FULL = 0, POPUP = 1, DIALOG = 2, PROGRESS = 3 };

}  // namespace Mvvm
