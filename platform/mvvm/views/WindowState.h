#pragma once

namespace Mvvm {

/// The states a window passes through. A show runs ENTER_ANIMATION_BEGIN, VISIBLE, ENTER_ANIMATION_END; a
/// hide EXIT_ANIMATION_BEGIN, INVISIBLE, EXIT_ANIMATION_END; a dismiss hides first, then DISMISS_BEGIN and
/// DISMISS_END.
enum class WindowState {
    NONE,
    CREATE_BEGIN,
    CREATE_END,
    ENTER_ANIMATION_BEGIN,
    VISIBLE,
    ENTER_ANIMATION_END,
    ACTIVATED,
    PASSIVATED,
    EXIT_ANIMATION_BEGIN,
    INVISIBLE,
    EXIT_ANIMATION_END,
    DISMISS_BEGIN,
    DISMISS_END
};

/// The state's name ("ENTER_ANIMATION_END").
const char* ToString(WindowState state);

}  // namespace Mvvm
