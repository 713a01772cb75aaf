#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {
class Template;
}

namespace Audio {

class AudioClip;

/// The audio toolkit's controller: a component holding the game's audio items (id, clip, music or sound,
/// volume, loop), playing music and sounds by id through the mixer, with a music switch and a sound mute.
/// One controller serves the game: the first one made is the instance the static calls use; it can be made
/// from a template given beforehand.
///
/// Template fields: "items": [{"id": text, "clip": {"asset": path}, "category": "music" or "sound" (the
/// default), "volume": 0..1, "loop": bool}]. Music items play only as music, sound items only as sounds.
class AudioController : public Engine::Component {
public:
    enum class Category { Sound, Music };

    struct Item {
        std::string id;
        std::shared_ptr<AudioClip> clip;
        Category category = Category::Sound;
        float volume = 1.0f;
        bool loop = false;
    };

    AudioController();
    ~AudioController() override;

    void Deserialize(Engine::FieldReader& fields) override;
    void Update() override;
    void OnDestroy() override;

    /// Adds or replaces an item.
    void AddItem(Item item);
    const Item* FindItem(std::string_view id) const;

    // The toolkit's calls. Without a controller they do nothing and report nothing playing.

    /// The template the instance is made from when none exists yet.
    static void SetTemplate(std::shared_ptr<const Engine::Template> source);
    /// The controller, made from the template on first use; null without either.
    static AudioController* Instance();
    static bool DoesInstanceExist();

    /// Plays a music item, replacing the current track; `delay` seconds (real time) later, from `startTime`
    /// seconds into the track. False when the music is switched off or the id is not a known music item.
    static bool PlayMusic(std::string_view id, float volume = 1.0f, float delay = 0.0f,
                          float startTime = 0.0f);
    /// Plays a sound item once (looped when the item says so). False while muted or when the id is not a
    /// known sound item.
    static bool Play(std::string_view id, float volume = 1.0f, float delay = 0.0f);
    /// True while the item sounds as music or as a sound, or waits for its delay.
    static bool IsPlaying(std::string_view id);
    /// The id of the music playing (or waiting to), "" for none.
    static std::string CurrentMusicId();
    static void StopMusic();
    static void StopSounds();

    /// The music switch: off stops the music at once and keeps new music from playing.
    static void SetMusicEnabled(bool enabled);
    static bool IsMusicEnabled();
    /// The sound mute: on stops every sound at once and keeps new ones from playing.
    static void SetSoundMuted(bool muted);
    static bool IsSoundMuted();

private:
    struct Pending {
        std::string id;
        bool music;
        float volume;
        float startTime;
        double due;
    };
    struct Voice {
        std::string id;
        int channel;
        void* chunk;
        /// Its channel still plays its chunk (a channel is reused once its sound ends).
        bool Sounding() const;
    };

    /// The item of that id and category, or null with a warning line.
    static const Item* FindPlayable(AudioController& controller, std::string_view id, Category category);
    bool EnsureMixer();
    bool StartMusic(const Item& item, float volume, float startTime);
    bool StartSound(const Item& item, float volume);
    bool MusicSounding() const;

    std::vector<Item> items_;
    std::vector<Pending> pending_;
    std::vector<Voice> voices_;
    std::string musicId_;
    bool musicEnabled_ = true;
    bool soundMuted_ = false;
    bool mixerHeld_ = false;
    bool mixerFailed_ = false;
};

}  // namespace Audio
