/*
 * Maps SDL key codes to the few keys the engine is told about.
 */
#include "app/KeyMap.h"

namespace App {

Engine::KeyCode TranslateKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Engine::KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Engine::KeyCode::Return;
        case SDLK_SPACE:
            return Engine::KeyCode::Space;
        case SDLK_BACKSPACE:
            return Engine::KeyCode::Backspace;
        case SDLK_F1:
            return Engine::KeyCode::F1;
        case SDLK_F2:
            return Engine::KeyCode::F2;
        case SDLK_F3:
            return Engine::KeyCode::F3;
        // Desktop::Handle queues nothing for None, so a key has to be listed here before the game
        // can see it.
        default:
            return Engine::KeyCode::None;
    }
}

}  // namespace App
