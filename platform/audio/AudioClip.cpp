/*
 * Holds a sound file's bytes and turns them into SDL_mixer objects on demand, which the clip owns
 * and frees. Decode only checks the size and copies the bytes, so bad audio data first shows up in
 * Sound() or Music(). Each of the two remembers its own success or failure.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"

namespace Audio {

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {}

AudioClip::~AudioClip() {
    if (sound_)
        Mix_FreeChunk(static_cast<Mix_Chunk*>(sound_));
    if (music_)
        Mix_FreeMusic(static_cast<Mix_Music*>(music_));
}

void* AudioClip::Sound() {
    // A closed mixer gives null without setting the failure flag, so a call after it opens still
    // decodes. A real failure is not tried again.
    if (sound_ || soundFailed_ || !Mixer::IsOpen())
        return sound_;
    SDL_RWops* in = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    // The 1 hands the stream to SDL_mixer, which closes it.
    sound_ = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
    if (!sound_) {
        soundFailed_ = true;
        Base::Log::Error("Sound '" + name_ + "' does not decode: " + Mix_GetError());
    }
    return sound_;
}

void* AudioClip::Music() {
    if (music_ || musicFailed_ || !Mixer::IsOpen())
        return music_;
    // The stream reads from the clip's bytes while it plays; they live as long as the clip.
    SDL_RWops* in = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    music_ = in ? Mix_LoadMUS_RW(in, 1) : nullptr;
    if (!music_) {
        musicFailed_ = true;
        Base::Log::Error("Music '" + name_ + "' does not decode: " + Mix_GetError());
    }
    return music_;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes,
                                             const std::shared_ptr<Engine::AssetSource>&,
                                             const std::string& file, std::string& error) {
    // The limit is 2^30 bytes, which keeps the size within the int cast used when decoding.
    if (bytes.empty() || bytes.size() > std::size_t(1) << 30) {
        error = file + ": not a sound file of a usable size";
        return nullptr;
    }
    return std::make_shared<AudioClip>(file, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace Audio
