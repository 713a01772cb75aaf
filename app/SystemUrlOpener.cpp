/*
 * Filters addresses by their prefix before handing them to SDL.
 */
#include "app/SystemUrlOpener.h"

#include <SDL.h>

#include <string>

#include "platform/base/Log.h"

namespace App {

bool MaySystemOpen(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("mailto:");
}

void OpenWithSystem(std::string_view url) {
    // A string_view need not end in a null, which SDL_OpenURL needs.
    const std::string address(url);
    if (!MaySystemOpen(url)) {
        Base::Log::Warning("Not opened (only https and mailto addresses go to the system): " + address);
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0)
        Base::Log::Warning("The system could not open " + address + ": " + SDL_GetError());
}

}  // namespace App
