/*
 * Puts a service in front of the static audio toolkit, whose controller arrives asynchronously.
 * LoadAudioAll fetches the template and its completion callback passes it to OnControllerLoaded,
 * which creates the controller and raises audioControllerIniailized. That flag gates the playing
 * methods, while the two switches are stored in optionals first and reach the toolkit through the
 * Apply methods, either at once or when the controller is ready.
 */
#include "game/core/AudioService.h"

#include "platform/audio/AudioController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/LocalResources.h"
#include "platform/mvvm/LogManager.h"

namespace Content::Service {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<AudioService>();
}

}  // namespace

Engine::Routine AudioService::LoadAudioAll(Mvvm::ProgressResult<float> promise) {
    (void)promise;
    auto localResources =
        Mvvm::ApplicationContext::GetApplicationContext().GetContainer().Resolve<Mvvm::LocalResources>();
    if (!localResources) {
        if (Log().IsWarnEnabled())
            Log().Warn("LoadAudioAll: no local-resources service; the game runs silent");
        co_return;
    }
    auto load = localResources->LoadAssetAsync<Engine::Template>(AudioControllerPath);
    // Success and failure are both dealt with in this callback; after the co_await below the
    // routine does nothing with the result.
    load.OnCompleted([this](const Mvvm::AsyncResult<std::shared_ptr<Engine::Template>>& result) {
        if (result.Exception()) {
            if (Log().IsWarnEnabled())
                Log().Warn("LoadAudioAll: " + result.ErrorMessage());
            return;
        }
        OnControllerLoaded(result.Result());
    });
    co_await load;
}

void AudioService::OnControllerLoaded(const std::shared_ptr<Engine::Template>& controllerTemplate) {
    // The template has to be set before Instance is asked for, since the controller is made from
    // it.
    Audio::AudioController::SetTemplate(controllerTemplate);
    Audio::AudioController* controller = Audio::AudioController::Instance();
    if (!controller) {
        if (Log().IsWarnEnabled())
            Log().Warn("LoadAudioAll: the template at " + std::string(AudioControllerPath) +
                       " makes no audio controller");
        return;
    }
    Engine::GameObject* object = controller->GetGameObject();
    object->SetActive(true);
    Engine::SceneManager::DontDestroyOnLoad(object);
    // Raised before the switches are applied, because ApplyBGMEnabled goes through PlayBGM, which
    // returns at once while the flag is false.
    audioControllerIniailized = true;
    // An empty optional means the switch was never set, and the toolkit then keeps its own state.
    // A stored false still counts as set and is applied.
    if (bgmEnabled_)
        ApplyBGMEnabled(*bgmEnabled_);
    if (sfxEnabled_)
        ApplySFXEnabled(*sfxEnabled_);
}

void AudioService::PlayBGM(std::string_view audioId) {
    if (!audioControllerIniailized || audioId.empty() || Audio::AudioController::IsPlaying(audioId))
        return;
    Audio::AudioController::PlayMusic(audioId, 1.0f, 0.0f, 0.0f);
    // Stored whatever the music switch says, so a track asked for while music is off is the one
    // requested when it is switched on. The temporary std::string also matters when
    // ApplyBGMEnabled passes a view of this same member: the text is copied before the member is
    // overwritten.
    lastPlayBGMAudioId = std::string(audioId);
}

void AudioService::PlaySFX(std::string_view audioId) {
    if (!audioControllerIniailized || audioId.empty())
        return;
    Audio::AudioController::Play(audioId);
}

void AudioService::Play(AudioPlayType audioPlayType, std::string_view audioId) {
    switch (audioPlayType) {
        case AudioPlayType::SFX:
            PlaySFX(audioId);
            break;
        case AudioPlayType::BGM:
            PlayBGM(audioId);
            break;
    }
}

std::string AudioService::GetCurrentplayingBGMAudioId() const {
    if (!audioControllerIniailized)
        return "";
    return Audio::AudioController::CurrentMusicId();
}

void AudioService::SetBGMEnabled(bool enabled) {
    bgmEnabled_ = enabled;
    if (audioControllerIniailized)
        ApplyBGMEnabled(enabled);
}

void AudioService::SetSFXEnabled(bool enabled) {
    sfxEnabled_ = enabled;
    if (audioControllerIniailized)
        ApplySFXEnabled(enabled);
}

void AudioService::ApplyBGMEnabled(bool enabled) {
    Audio::AudioController::SetMusicEnabled(enabled);
    // Asks the toolkit for its state rather than testing the argument. If no track was ever
    // requested, the remembered id is empty and PlayBGM returns without playing.
    if (Audio::AudioController::IsMusicEnabled())
        PlayBGM(lastPlayBGMAudioId);
}

void AudioService::ApplySFXEnabled(bool enabled) {
    // The toolkit takes a mute flag, so the value is inverted: enabled true becomes muted false.
    Audio::AudioController::SetSoundMuted(!enabled);
}

}  // namespace Content::Service
