/*
 * Plays music and sounds by id through SDL_mixer. Deserialize fills the item table; the static
 * calls look an item up there and either start it at once or queue it in pending_ for Update to
 * start when due. musicId_ names the music playing or waiting, and voices_ records which channel
 * each started sound went to. The mixer is acquired at the first start and released in OnDestroy.
 */
#include "platform/audio/AudioController.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Time.h"

REGISTER_COMPONENT(Audio::AudioController)

namespace Audio {
namespace {

AudioController* instance = nullptr;

std::shared_ptr<const Engine::Template>& TemplateSlot() {
    static std::shared_ptr<const Engine::Template> source;
    return source;
}

// Clamping first keeps the result within SDL_mixer's 0 to 128: 0.5 gives 64, and 1.5 gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

double Now() {
    return Engine::Time::GetRealtimeSinceStartupAsDouble();
}

}  // namespace

AudioController::AudioController() {
    // The first controller made becomes the instance; a later one leaves it in place.
    if (!instance)
        instance = this;
}

AudioController::~AudioController() {
    OnDestroy();
    if (instance == this)
        instance = nullptr;
}

void AudioController::Deserialize(Engine::FieldReader& fields) {
    // A missing list leaves the table as it is without an error; a value that is not an array is
    // reported.
    const nlohmann::json* list = fields.Raw("items");
    if (!list)
        return;
    if (!list->is_array()) {
        fields.Error("items", "expected an array of audio items");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        Engine::FieldReader itemFields((*list)[i], fields.Context(),
                                       fields.Place() + ".items[" + std::to_string(i) + "]");
        Item item;
        itemFields.Read("id", item.id);
        itemFields.ReadAsset("clip", item.clip);
        std::string category = "sound";
        itemFields.Read("category", category);
        // "sound" assigns nothing and relies on Item's default category. An unknown name is
        // reported, yet the item is still added with that default.
        if (category == "music") {
            item.category = Category::Music;
        } else if (category != "sound") {
            itemFields.Error("category", "expected \"music\" or \"sound\", not \"" + category + "\"");
        }
        itemFields.Read("volume", item.volume);
        itemFields.Read("loop", item.loop);
        if (item.id.empty()) {
            fields.Error("items", "an item has no id");
            continue;
        }
        AddItem(std::move(item));
    }
}

void AudioController::AddItem(Item item) {
    // A repeated id replaces the earlier item in its place, so ids stay unique.
    for (Item& existing : items_) {
        if (existing.id == item.id) {
            existing = std::move(item);
            return;
        }
    }
    items_.push_back(std::move(item));
}

// The pointer leads into items_, so adding an item may invalidate it.
const AudioController::Item* AudioController::FindItem(std::string_view id) const {
    for (const Item& item : items_) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

const AudioController::Item* AudioController::FindPlayable(AudioController& controller, std::string_view id,
                                                           Category category) {
    const Item* item = controller.FindItem(id);
    if (!item) {
        Base::Log::Warning("No audio item '" + std::string(id) + "'");
        return nullptr;
    }
    if (item->category != category) {
        Base::Log::Warning("Audio item '" + item->id + "' is " +
                           (item->category == Category::Music ? "music, not a sound" : "a sound, not music"));
        return nullptr;
    }
    return item;
}

// SDL_mixer reuses channels, so a busy channel is not enough: it must still hold this voice's
// chunk.
bool AudioController::Voice::Sounding() const {
    return Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

bool AudioController::EnsureMixer() {
    if (mixerHeld_)
        return true;
    // A failed acquire is remembered, so later starts give up at once.
    if (mixerFailed_)
        return false;
    mixerHeld_ = Mixer::Acquire();
    mixerFailed_ = !mixerHeld_;
    return mixerHeld_;
}

bool AudioController::MusicSounding() const {
    // Mix_PlayingMusic does not say which music is on, so an id must be set as well.
    return !musicId_.empty() && Mix_PlayingMusic() != 0;
}

bool AudioController::StartMusic(const Item& item, float volume, float startTime) {
    if (!EnsureMixer() || !item.clip)
        return false;
    auto* music = static_cast<Mix_Music*>(item.clip->Music());
    if (!music)
        return false;
    // Request and item volumes multiply: 0.5 on an item of 0.8 is 0.4, which becomes 51 of 128.
    Mix_VolumeMusic(MixVolume(volume * item.volume));
    // The count here is the number of plays, so 1 means once and -1 loops without end.
    if (Mix_PlayMusic(music, item.loop ? -1 : 1) != 0) {
        Base::Log::Warning("Music '" + item.id + "' does not start: " + Mix_GetError());
        return false;
    }
    // The position applies to music already started, so it is set after the play call.
    if (startTime > 0.0f)
        Mix_SetMusicPosition(startTime);
    musicId_ = item.id;
    return true;
}

bool AudioController::StartSound(const Item& item, float volume) {
    if (!EnsureMixer() || !item.clip)
        return false;
    auto* chunk = static_cast<Mix_Chunk*>(item.clip->Sound());
    if (!chunk)
        return false;
    // Here the count is of extra repeats, so 0 plays the sound once. The first -1 asks for any
    // free channel.
    int channel = Mix_PlayChannel(-1, chunk, item.loop ? -1 : 0);
    if (channel < 0)
        return false;  // every channel busy: the sound is dropped
    // Volume belongs to the channel and would carry over from its previous sound, so it is set at
    // each start.
    Mix_Volume(channel, MixVolume(volume * item.volume));
    // A voice still listed for this channel has ended, since the channel was free; dropping it
    // avoids a stale entry.
    std::erase_if(voices_, [channel](const Voice& v) { return v.channel == channel; });
    voices_.push_back({item.id, channel, chunk});
    return true;
}

void AudioController::Update() {
    if (!pending_.empty()) {
        const double now = Now();
        // Due entries leave the queue before they are started. The loop walks a copy that also
        // holds those not yet due, hence the second check against the same now.
        auto due = pending_;
        std::erase_if(pending_, [now](const Pending& p) { return p.due <= now; });
        for (const Pending& p : due) {
            if (p.due > now)
                continue;
            // Looked up again by id, because the table may have changed since the request was
            // queued.
            const Item* item = FindItem(p.id);
            if (!item)
                continue;
            if (p.music) {
                // Music starts only if it is still the chosen one and music is still enabled.
                if (musicEnabled_ && musicId_ == p.id)
                    StartMusic(*item, p.volume, p.startTime);
            } else if (!soundMuted_) {
                StartSound(*item, p.volume);
            }
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.Sounding(); });
}

void AudioController::OnDestroy() {
    // Makes a second call harmless, such as the destructor's after an earlier OnDestroy.
    if (!mixerHeld_)
        return;
    // Playback is halted while the mixer is still held; Release comes last.
    Mix_HaltMusic();
    for (const Voice& v : voices_)
        Mix_HaltChannel(v.channel);
    voices_.clear();
    pending_.clear();
    musicId_.clear();
    mixerHeld_ = false;
    Mixer::Release();
}

void AudioController::SetTemplate(std::shared_ptr<const Engine::Template> source) {
    TemplateSlot() = std::move(source);
}

AudioController* AudioController::Instance() {
    if (!instance && TemplateSlot()) {
        // The new controller's constructor sets instance, so the returned object serves only to
        // check the template's root.
        Engine::GameObject* made = Engine::Instantiate(TemplateSlot());
        if (made && !made->GetComponent<AudioController>()) {
            Base::Log::Error("The audio controller template has no AudioController on its root");
        }
    }
    return instance;
}

bool AudioController::DoesInstanceExist() {
    return instance != nullptr;
}

bool AudioController::PlayMusic(std::string_view id, float volume, float delay, float startTime) {
    // Works on an existing controller only; unlike Instance(), it does not create one.
    AudioController* c = instance;
    if (!c || !c->musicEnabled_)
        return false;
    const Item* item = FindPlayable(*c, id, Category::Music);
    if (!item)
        return false;
    // At most one music waits at a time: a new request replaces the queued one.
    std::erase_if(c->pending_, [](const Pending& p) { return p.music; });
    if (delay > 0.0f) {
        // With a delay the current music stops now, not when the new one starts. Taking the id at
        // once lets Update recognise the entry later: a request at 10.0 with delay 0.5 starts at
        // the first update from 10.5 on.
        Mix_HaltMusic();
        c->musicId_ = item->id;
        c->pending_.push_back({item->id, true, volume, startTime, Now() + delay});
        return true;
    }
    if (!c->StartMusic(*item, volume, startTime)) {
        c->musicId_.clear();
        return false;
    }
    return true;
}

bool AudioController::Play(std::string_view id, float volume, float delay) {
    AudioController* c = instance;
    if (!c || c->soundMuted_)
        return false;
    const Item* item = FindPlayable(*c, id, Category::Sound);
    if (!item)
        return false;
    // Delayed sounds add up, so the same id can wait several times. True here means queued, not
    // yet started.
    if (delay > 0.0f) {
        c->pending_.push_back({item->id, false, volume, 0.0f, Now() + delay});
        return true;
    }
    return c->StartSound(*item, volume);
}

bool AudioController::IsPlaying(std::string_view id) {
    AudioController* c = instance;
    if (!c)
        return false;
    if (c->musicId_ == id && !id.empty() && c->MusicSounding())
        return true;
    // A queued item counts as playing from the moment it was requested.
    for (const Pending& p : c->pending_) {
        if (p.id == id)
            return true;
    }
    for (const Voice& v : c->voices_) {
        if (v.id == id && v.Sounding())
            return true;
    }
    return false;
}

std::string AudioController::CurrentMusicId() {
    AudioController* c = instance;
    if (!c || c->musicId_.empty())
        return "";
    bool waiting =
        std::any_of(c->pending_.begin(), c->pending_.end(), [](const Pending& p) { return p.music; });
    // Waiting music is reported before it sounds. Music that has run out is not, although musicId_
    // still holds its id.
    return waiting || c->MusicSounding() ? c->musicId_ : "";
}

void AudioController::StopMusic() {
    AudioController* c = instance;
    if (!c)
        return;
    // Queued music goes too, or IsPlaying would still answer true for it.
    std::erase_if(c->pending_, [](const Pending& p) { return p.music; });
    if (c->mixerHeld_)
        Mix_HaltMusic();
    c->musicId_.clear();
}

void AudioController::StopSounds() {
    AudioController* c = instance;
    if (!c)
        return;
    std::erase_if(c->pending_, [](const Pending& p) { return !p.music; });
    if (c->mixerHeld_) {
        // Halts only the channels recorded in voices_ and leaves music alone.
        for (const Voice& v : c->voices_)
            Mix_HaltChannel(v.channel);
    }
    c->voices_.clear();
}

void AudioController::SetMusicEnabled(bool enabled) {
    AudioController* c = instance;
    if (!c)
        return;
    c->musicEnabled_ = enabled;
    // Stopping also clears the id and the queued music, so enabling music later resumes nothing;
    // it takes a new PlayMusic.
    if (!enabled)
        StopMusic();
}

bool AudioController::IsMusicEnabled() {
    return instance ? instance->musicEnabled_ : false;
}

void AudioController::SetSoundMuted(bool muted) {
    AudioController* c = instance;
    if (!c)
        return;
    c->soundMuted_ = muted;
    // Looping and queued sounds are dropped for good; unmuting only lets later Play calls through.
    if (muted)
        StopSounds();
}

bool AudioController::IsSoundMuted() {
    // Without a controller this is false, so sound counts as not muted, while IsMusicEnabled then
    // reports music as off.
    return instance ? instance->soundMuted_ : false;
}

}  // namespace Audio
