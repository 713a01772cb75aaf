#pragma once

#include <SDL_keycode.h>

#include "platform/engine/Input.h"

namespace App {

/// The engine key of a platform key: Escape and Android's back key are both the back key (Escape);
/// keys the engine does not know are None.
Engine::KeyCode TranslateKey(SDL_Keycode key);

}  // namespace App
