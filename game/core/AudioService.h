#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"
#include "platform/mvvm/ProgressResult.h"

namespace Engine {
class Template;
}

namespace Content::Service {

/// Music and sound effects by audio id over the audio toolkit. `LoadAudioAll` makes the toolkit's
/// controller from the shipped template and keeps it for the whole run; until then every call does nothing
/// but remember the music and sound switches, which are applied once the controller has loaded. The service
/// remembers the last music asked for, so switching music back on resumes it.
class AudioService {
public:
    static constexpr std::string_view AudioControllerPath = "Prefabs/Audio/AudioController";

    static constexpr std::string_view BGM_LobbyAndDioramaPlay = "BGM_LobbyAndDioramaPlay";
    static constexpr std::string_view BGM_ColoringPlay = "BGM_ColoringPlay";
    static constexpr std::string_view BGM_DioramaPlay_CompleteEvent = "BGM_DioramaPlay_CompleteEvent";
    static constexpr std::string_view SFX_ButtonClick = "SFX_ButtonClick";
    static constexpr std::string_view SFX_ItemBombEff = "SFX_ItemBombEff";
    static constexpr std::string_view SFX_ItemMagicEff = "SFX_ItemMagicEff";
    static constexpr std::string_view SFX_ItemHintEff = "SFX_ItemHintEff";
    static constexpr std::string_view SFX_ColoringPlay_VoxelColoringStart = "SFX_ColoringPlay_VoxelColored";
    static constexpr std::string_view SFX_ColoringPlay_VoxelColoringDraging =
        "SFX_ColoringPlay_VoxelDragColored";
    static constexpr std::string_view SFX_ColoringPlay_CompleteCongratulation =
        "SFX_ColoringPlay_CompleteCongratulation";
    static constexpr std::string_view SFX_DioramaPlay_ObjSelect = "SFX_DioramaPlay_ObjSelect";
    static constexpr std::string_view SFX_DioramaPlay_ObjComplete = "SFX_DioramaPlay_ObjComplete";
    static constexpr std::string_view SFX_DioramaPlay_CompleteEventEffect =
        "SFX_DioramaPlay_CompleteEventEffect";

    enum class AudioPlayType : int { BGM = 0, SFX = 1 };

    /// Loads the controller template through the local-resources service of the application context and
    /// starts the toolkit with it as a persistent object. A failed load leaves a warning and the service
    /// silent. The promise is not used. The service must outlive the routine.
    Engine::Routine LoadAudioAll(Mvvm::ProgressResult<float> promise);

    /// Starts a music track (volume 1, no delay, from the start), replacing the current one, and remembers
    /// it; an empty id or a track already playing changes nothing.
    void PlayBGM(std::string_view audioId);
    /// Plays a sound effect once; an empty id is ignored.
    void PlaySFX(std::string_view audioId);
    /// `SFX` plays a sound effect, `BGM` a music track; any other type does nothing.
    void Play(AudioPlayType audioPlayType, std::string_view audioId);
    /// The id of the music playing now, "" when none plays or the controller is not loaded.
    std::string GetCurrentplayingBGMAudioId() const;

    /// The music switch; switched on, the remembered track starts again unless it already plays.
    void SetBGMEnabled(bool enabled);
    /// The sound switch: off mutes the sound effects.
    void SetSFXEnabled(bool enabled);

private:
    void OnControllerLoaded(const std::shared_ptr<Engine::Template>& controllerTemplate);
    void ApplyBGMEnabled(bool enabled);
    void ApplySFXEnabled(bool enabled);

    bool audioControllerIniailized = false;
    std::string lastPlayBGMAudioId;
    // The switches as last set, so that those set before the controller loads are applied when it does.
    std::optional<bool> bgmEnabled_;
    std::optional<bool> sfxEnabled_;
};

}  // namespace Content::Service
