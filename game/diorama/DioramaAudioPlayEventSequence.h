#pragma once

#include <string>

#include "game/core/AudioService.h"
#include "game/diorama/DioramaEventSequenceBase.h"

/// Plays music or a sound effect through the audio service of the application context.
class DioramaAudioPlayEventSequence : public DioramaEventSequenceBase {
public:
    std::string AudioID;
    Content::Service::AudioService::AudioPlayType AudioPlayType =
        Content::Service::AudioService::AudioPlayType::BGM;

    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;

    /// Reads "AudioID" and "AudioPlayType" ("BGM", "SFX" or a number).
    void Deserialize(Engine::FieldReader& fields) override;
};
