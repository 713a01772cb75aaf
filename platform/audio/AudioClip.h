#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AssetSource;
}

namespace Audio {

/// A sound file (WAV, OGG, ...) as shipped; the mixer decodes it when it is first played, as a sound or as
/// music.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::uint8_t> bytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

    /// The decoded sound (a Mix_Chunk), made on first use; null with a log line when it does not decode.
    void* Sound();
    /// The decoded music stream (a Mix_Music), made on first use; null with a log line likewise.
    void* Music();

    // Asset protocol (see Engine::Assets): the file's bytes as they are.
    static std::string FileFor(std::string_view path) { return std::string(path); }
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes,
                                             const std::shared_ptr<Engine::AssetSource>&,
                                             const std::string& file, std::string& error);

private:
    std::string name_;
    std::vector<std::uint8_t> bytes_;
    void* sound_ = nullptr;
    void* music_ = nullptr;
    bool soundFailed_ = false;
    bool musicFailed_ = false;
};

}  // namespace Audio
