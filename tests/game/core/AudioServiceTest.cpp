/*
 * Drives the audio service through its public calls and checks the outcome on AudioController,
 * whose instance and template are static and outlive a single service. The fixture silences the
 * mixer, points resource loading at the built resources and registers the loader; Load then runs
 * the service's coroutine by ticking frames. Tests differ mainly in what they ask before and after
 * that load: switches set early are kept, while play requests made early are dropped. Because the
 * controller is shared state, the template is cleared after each test, and the test that loads
 * repeatedly also destroys the instance between rounds.
 */
#include "game/core/AudioService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioController.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/mvvm/LocalResources.h"
#include "platform/mvvm/RoutineExecutor.h"
#include "tests/game/GameTest.h"

namespace {

using Audio::AudioController;
using Content::Service::AudioService;
using PlayType = AudioService::AudioPlayType;

/// The service over the resources the build ships (the controller template and the synthesised clips).
class AudioServiceTest : public GameTests::GameTest {
protected:
    // The service member is constructed before this body runs, so its constructor cannot count on
    // the resource root or on the registration made here. Both only have to be in place by the
    // time a test calls Load.
    AudioServiceTest() {
        Audio::Mixer::SetForceSilent(true);
        Engine::Resources::SetRoot(TestSupport::BuildDir() / "app" / "resources");
        Container().Register<Mvvm::LocalResources>(std::make_shared<Mvvm::LocalResources>());
    }
    // The template is static, so without this a controller template loaded by one test would still
    // be set in the next.
    ~AudioServiceTest() override { AudioController::SetTemplate(nullptr); }

    /// Runs the service's load routine to its end.
    void Load(AudioService& target) {
        bool ended = false;
        Mvvm::RoutineExecutor().RunOnCoroutine(LoadAndMark(target, ended));
        // The load may need several frames; ten is the upper bound, and the loop stops as soon as
        // the flag is set. The assertion below leaves only this helper when it fails, so the
        // calling test carries on.
        for (int i = 0; i < 10 && !ended; ++i)
            Tick();
        ASSERT_TRUE(ended);
    }
    void Load() { Load(service); }

    // The coroutine frame keeps both parameters as references, so the service and the flag must
    // outlive the routine. The flag is reached after a failed load too, which the test of the
    // failing load depends on.
    static Engine::Routine LoadAndMark(AudioService& target, bool& ended) {
        co_await target.LoadAudioAll(Mvvm::ProgressResult<float>::Create());
        ended = true;
    }

    AudioService service;
};

TEST_F(AudioServiceTest, SwitchesSetBeforeTheLoadAreAppliedOnceTheControllerLoads) {
    // An empty optional means the switch is never touched, which tests the default and not an
    // explicit true.
    struct Case {
        std::optional<bool> bgm;
        std::optional<bool> sfx;
        bool musicEnabled;
        bool soundMuted;
    };
    // Music enabled follows the bgm switch directly, while muted is the reverse of the sfx switch:
    // {true, false} gives music on and sound muted. The first row pins the defaults, music on and
    // sound not muted.
    const Case cases[] = {
        {std::nullopt, std::nullopt, true, false},
        {false, false, false, true},
        {false, true, false, false},
        {true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bgm " << c.bgm.value_or(-1) << ", sfx " << c.sfx.value_or(-1));
        AudioService fresh;
        if (c.bgm)
            fresh.SetBGMEnabled(*c.bgm);
        if (c.sfx)
            fresh.SetSFXEnabled(*c.sfx);
        // Setting a switch must not bring a controller into being. From the second round on, this
        // also confirms that the previous round cleaned up.
        EXPECT_FALSE(AudioController::DoesInstanceExist());
        Load(fresh);
        EXPECT_EQ(AudioController::IsMusicEnabled(), c.musicEnabled);
        EXPECT_EQ(AudioController::IsSoundMuted(), c.soundMuted);

        // Instance and template are both removed, since either one left behind would carry the
        // state of this case into the next.
        Engine::Object::DestroyImmediate(AudioController::Instance()->GetGameObject());
        AudioController::SetTemplate(nullptr);
    }
}

// Requests made before the load are dropped, not queued: neither the load itself nor switching
// music on afterwards starts any of them.
TEST_F(AudioServiceTest, BeforeTheLoadNothingPlaysAndNoTrackIsRemembered) {
    service.PlayBGM(AudioService::BGM_ColoringPlay);
    service.PlaySFX(AudioService::SFX_ButtonClick);
    service.Play(PlayType::BGM, AudioService::BGM_LobbyAndDioramaPlay);
    EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), "");
    EXPECT_FALSE(AudioController::DoesInstanceExist());

    Load();
    EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), "");
    service.SetBGMEnabled(true);  // nothing remembered, so nothing starts
    EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), "");
    EXPECT_FALSE(AudioController::IsPlaying(AudioService::BGM_ColoringPlay));
}

TEST_F(AudioServiceTest, TheControllerIsMadeFromTheTemplateAndKeptAcrossScenes) {
    Load();
    ASSERT_TRUE(AudioController::DoesInstanceExist());
    Engine::GameObject* object = AudioController::Instance()->GetGameObject();
    EXPECT_TRUE(object->ActiveInHierarchy());
    // An object in this scene survives scene changes, so music is not cut off when another scene
    // is loaded.
    EXPECT_EQ(object->GetScene()->Name(), "DontDestroyOnLoad");
    EXPECT_EQ(log.Count(Base::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
}

TEST_F(AudioServiceTest, NewMusicReplacesTheTrackAndTheSameMusicIsLeftAlone) {
    Load();
    service.PlayBGM(AudioService::BGM_LobbyAndDioramaPlay);
    EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), AudioService::BGM_LobbyAndDioramaPlay);
    service.PlayBGM(AudioService::BGM_ColoringPlay);
    EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), AudioService::BGM_ColoringPlay);
    EXPECT_FALSE(AudioController::IsPlaying(AudioService::BGM_LobbyAndDioramaPlay));

    // Music started elsewhere and then asked for again is already playing: the service does not take it for
    // its own, so switching music off and on resumes the track the service started last.
    AudioController::PlayMusic(AudioService::BGM_DioramaPlay_CompleteEvent);
    service.PlayBGM(AudioService::BGM_DioramaPlay_CompleteEvent);
    service.SetBGMEnabled(false);
    EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), "");
    service.SetBGMEnabled(true);
    EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), AudioService::BGM_ColoringPlay);
}

TEST_F(AudioServiceTest, MusicAskedForWhileSwitchedOffStartsWhenSwitchedOn) {
    Load();
    service.PlayBGM(AudioService::BGM_LobbyAndDioramaPlay);
    // Switching off empties the current id but not the memory of what to resume. The request that
    // follows replaces the remembered track, so switching on starts the second track and not the
    // interrupted first one.
    service.SetBGMEnabled(false);
    service.PlayBGM(AudioService::BGM_ColoringPlay);
    EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), "");
    service.SetBGMEnabled(true);
    EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), AudioService::BGM_ColoringPlay);
    EXPECT_FALSE(AudioController::IsPlaying(AudioService::BGM_LobbyAndDioramaPlay));
}

TEST_F(AudioServiceTest, SoundSwitchMutesTheEffects) {
    Load();
    service.PlaySFX(AudioService::SFX_ItemMagicEff);
    EXPECT_TRUE(AudioController::IsPlaying(AudioService::SFX_ItemMagicEff));
    service.SetSFXEnabled(false);
    // No frame passes between the switch and this check, so muting has to silence an effect that
    // is already sounding at once.
    EXPECT_FALSE(AudioController::IsPlaying(AudioService::SFX_ItemMagicEff));
    service.PlaySFX(AudioService::SFX_ItemMagicEff);
    EXPECT_FALSE(AudioController::IsPlaying(AudioService::SFX_ItemMagicEff));
    service.SetSFXEnabled(true);
    // The effect is asked for again after unmuting; the test makes no claim about the request made
    // while muted.
    service.PlaySFX(AudioService::SFX_ItemMagicEff);
    EXPECT_TRUE(AudioController::IsPlaying(AudioService::SFX_ItemMagicEff));
}

TEST_F(AudioServiceTest, PlayByTypeRoutesMusicAndSoundsAndIgnoresOtherTypes) {
    Load();
    service.Play(PlayType::BGM, AudioService::BGM_DioramaPlay_CompleteEvent);
    EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), AudioService::BGM_DioramaPlay_CompleteEvent);
    service.Play(PlayType::SFX, AudioService::SFX_DioramaPlay_CompleteEventEffect);
    EXPECT_TRUE(AudioController::IsPlaying(AudioService::SFX_DioramaPlay_CompleteEventEffect));

    // The value 2 is neither BGM nor SFX. A music id and a sound id are both tried, so a fallback
    // to either route would show up as a changed track or a playing click.
    service.Play(static_cast<PlayType>(2), AudioService::BGM_ColoringPlay);
    service.Play(static_cast<PlayType>(2), AudioService::SFX_ButtonClick);
    EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), AudioService::BGM_DioramaPlay_CompleteEvent);
    EXPECT_FALSE(AudioController::IsPlaying(AudioService::SFX_ButtonClick));
}

TEST_F(AudioServiceTest, UnknownAndEmptyIdsPlayNothing) {
    Load();
    service.PlayBGM(AudioService::BGM_ColoringPlay);
    // The flag separates two kinds of nothing: an id that is not found logs one warning, while an
    // empty id is passed over silently.
    struct Case {
        PlayType type;
        std::string_view id;
        bool warned;
    };
    const Case cases[] = {
        {PlayType::SFX, "SFX_NoSuchSound", true},
        {PlayType::SFX, "", false},
        {PlayType::BGM, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id));
        // The log is cleared for each case so that the count belongs to this request alone.
        log.Clear();
        service.Play(c.type, c.id);
        EXPECT_EQ(log.Count(Base::LogLevel::Warning), c.warned ? 1 : 0);
        EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), AudioService::BGM_ColoringPlay);
    }

    // An unknown music id stops nothing, but it is the track the service asked for last.
    service.PlayBGM("BGM_NoSuchTrack");
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "No audio item 'BGM_NoSuchTrack'"));
    EXPECT_FALSE(AudioController::IsPlaying("BGM_NoSuchTrack"));
}

TEST_F(AudioServiceTest, AFailedLoadWarnsAndLeavesTheServiceSilent) {
    TestSupport::TempDir empty;
    // The fixture has already set a working root, so it is replaced by an empty directory before
    // the load. The directory object stays in scope until the test ends.
    Engine::Resources::SetRoot(empty.Path());
    service.SetBGMEnabled(false);
    Load();
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "LoadAudioAll"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "Prefabs/Audio/AudioController"));
    EXPECT_FALSE(AudioController::DoesInstanceExist());
    // With no controller, requests and switches must still be harmless calls: the track is asked
    // for, music is switched on, and still nothing is reported as playing.
    service.PlayBGM(AudioService::BGM_ColoringPlay);
    service.SetBGMEnabled(true);
    EXPECT_EQ(service.GetCurrentplayingBGMAudioId(), "");
}

TEST_F(AudioServiceTest, TheShippedControllerHasEveryIdTheGamePlaysWithAClipThatDecodes) {
    Load();
    ASSERT_TRUE(AudioController::DoesInstanceExist());
    ASSERT_TRUE(Audio::Mixer::Acquire());  // clips decode only while the output is open
    struct Case {
        std::string_view id;
        AudioController::Category category;
    };
    using enum AudioController::Category;
    // The table ties each id to its category, and the loop derives the other expectations from
    // that. An id missing from the shipped controller fails at the lookup with the id shown by the
    // trace.
    const Case cases[] = {
        {AudioService::BGM_LobbyAndDioramaPlay, Music},
        {AudioService::BGM_ColoringPlay, Music},
        {AudioService::BGM_DioramaPlay_CompleteEvent, Music},
        {AudioService::SFX_ButtonClick, Sound},
        {AudioService::SFX_ItemBombEff, Sound},
        {AudioService::SFX_ItemMagicEff, Sound},
        {AudioService::SFX_ItemHintEff, Sound},
        {AudioService::SFX_ColoringPlay_VoxelColoringStart, Sound},
        {AudioService::SFX_ColoringPlay_VoxelColoringDraging, Sound},
        {AudioService::SFX_ColoringPlay_CompleteCongratulation, Sound},
        {AudioService::SFX_DioramaPlay_ObjSelect, Sound},
        {AudioService::SFX_DioramaPlay_ObjComplete, Sound},
        {AudioService::SFX_DioramaPlay_CompleteEventEffect, Sound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id));
        const AudioController::Item* item = AudioController::Instance()->FindItem(c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->category, c.category);
        // Music has to loop and sounds must play once, so the loop flag is expected to equal the
        // category test.
        EXPECT_EQ(item->loop, c.category == Music);
        ASSERT_TRUE(item->clip);
        // The clip is asked for the form its category plays in, and a null result means that this
        // form could not be decoded.
        EXPECT_NE(c.category == Music ? item->clip->Music() : item->clip->Sound(), nullptr);
    }
    // This pairs with the Acquire above and comes after the last clip has been decoded.
    Audio::Mixer::Release();
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
}

}  // namespace
