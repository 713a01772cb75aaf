/*
 * Looks up the audio service afresh at each play and hands it the configured type and ID; without
 * a service the play passes silently.
 */
#include "game/diorama/DioramaAudioPlayEventSequence.h"

#include <array>
#include <string_view>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/widgets/EnumField.h"

REGISTER_COMPONENT(DioramaAudioPlayEventSequence)

namespace {

constexpr std::array<std::string_view, 2> AudioPlayTypeNames = {"BGM", "SFX"};

}  // namespace

// The step, world and target go unused, so the sound is the same whichever object the event is
// about.
void DioramaAudioPlayEventSequence::Play(DioramaEventStep*, VoxelDioramaWorld*, Engine::GameObject*) {
    auto audio =
        Mvvm::ApplicationContext::GetApplicationContext().GetService<Content::Service::AudioService>();
    if (audio)
        audio->Play(AudioPlayType, AudioID);
}

void DioramaAudioPlayEventSequence::Deserialize(Engine::FieldReader& fields) {
    fields.Read("AudioID", AudioID);
    Widgets::ReadEnumField(fields, "AudioPlayType", AudioPlayTypeNames, AudioPlayType);
}
