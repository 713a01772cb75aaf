/*
 * Counts the users of one process-wide SDL_mixer output. Acquire opens the device for the first
 * user and just adds one for later users; Release tears it down when the count returns to zero.
 * Opening tries the default driver unless silence was asked for, then falls back on SDL's dummy
 * driver. The state is plain globals without a lock, so calls must not overlap across threads.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "platform/base/Log.h"

namespace Audio {
namespace {

int users = 0;
bool silent = false;
bool forceSilent = false;

bool OpenWith(const char* driver) {
    if (driver)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Undoes the successful init above, since SDL picks its driver at the first init and a
        // second attempt with another driver needs a fresh one.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

bool Mixer::Acquire() {
    if (users > 0) {
        ++users;
        return true;
    }
    Mix_Init(MIX_INIT_OGG);
    const char* asked = SDL_getenv("SDL_AUDIODRIVER");
    bool opened = false;
    silent = forceSilent || (asked && std::strcmp(asked, "dummy") == 0);
    if (!silent) {
        opened = OpenWith(nullptr);
        if (!opened) {
            Base::Log::Warning(std::string("No sound device (") + SDL_GetError() + "); the game runs silent");
        }
    }
    if (!opened) {
        silent = true;
        opened = OpenWith("dummy");
    }
    if (!opened) {
        Base::Log::Error(std::string("Cannot start the audio mixer: ") + Mix_GetError());
        Mix_Quit();
        return false;
    }
    Mix_AllocateChannels(Channels);
    users = 1;
    return true;
}

void Mixer::Release() {
    // The zero test comes first so that an unmatched call cannot take the count negative.
    if (users == 0 || --users > 0)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::IsOpen() {
    return users > 0;
}

bool Mixer::IsSilent() {
    return silent;
}

void Mixer::SetForceSilent(bool value) {
    forceSilent = value;
}

}  // namespace Audio
