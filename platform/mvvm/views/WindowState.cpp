/*
 * Gives the enumerator name of a window state as a string literal, so the result needs no freeing
 * and stays valid for the whole run.
 */
#include "platform/mvvm/views/WindowState.h"

namespace Mvvm {

const char* ToString(WindowState state) {
    // There is no default case, which lets a compiler that checks enum switches report an
    // enumerator added without a name.
    switch (state) {
        case WindowState::NONE:
            return "NONE";
        case WindowState::CREATE_BEGIN:
            return "CREATE_BEGIN";
        case WindowState::CREATE_END:
            return "CREATE_END";
        case WindowState::ENTER_ANIMATION_BEGIN:
            return "ENTER_ANIMATION_BEGIN";
        case WindowState::VISIBLE:
            return "VISIBLE";
        case WindowState::ENTER_ANIMATION_END:
            return "ENTER_ANIMATION_END";
        case WindowState::ACTIVATED:
            return "ACTIVATED";
        case WindowState::PASSIVATED:
            return "PASSIVATED";
        case WindowState::EXIT_ANIMATION_BEGIN:
            return "EXIT_ANIMATION_BEGIN";
        case WindowState::INVISIBLE:
            return "INVISIBLE";
        case WindowState::EXIT_ANIMATION_END:
            return "EXIT_ANIMATION_END";
        case WindowState::DISMISS_BEGIN:
            return "DISMISS_BEGIN";
        case WindowState::DISMISS_END:
            return "DISMISS_END";
    }
    // Reached only for a value that matches none of the enumerators, such as one cast from an
    // integer.
    return "UNKNOWN";
}

}  // namespace Mvvm
