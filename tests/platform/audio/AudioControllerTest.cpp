/*
 * Plays short generated tones through the audio controller and checks which track or sound counts
 * as playing after each call. The fixture writes the WAV files and a controller template into a
 * temporary resource folder; a test then loads that template, hands it to the controller class and
 * lets the first Instance call build the controller. Most calls are static and act on that single
 * instance, so the fixture clears it and its template after each test. Two clocks are involved:
 * delays run on the frames a test ticks, while clips play out in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioController.h"
#include "platform/audio/Mixer.h"
#include "platform/base/ByteReader.h"
#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Template.h"
#include "tests/support/EngineTest.h"

namespace AudioTests {
namespace {

using Audio::AudioController;

// A mono 16-bit WAV file of a soft tone.
std::vector<std::uint8_t> ToneWav(int milliseconds, float hertz = 440.0f) {
    // Multiplying before dividing keeps the count exact: 60 ms gives 22050 * 60 / 1000 = 1323
    // samples, while dividing first would give 22 * 60 = 1320.
    const int rate = 22050;
    const int samples = rate * milliseconds / 1000;
    Base::ByteWriter w;
    w.WriteString("RIFF");
    // The RIFF size counts everything after this field: 4 bytes for WAVE, 24 for the format chunk
    // with its header and 8 for the data header make 36, plus two bytes per sample. For 1323
    // samples that is 2682.
    w.WriteUInt32(36 + samples * 2);
    w.WriteString("WAVE");
    w.WriteString("fmt ");
    w.WriteUInt32(16);
    w.WriteUInt16(1);  // PCM
    w.WriteUInt16(1);  // mono
    w.WriteUInt32(rate);
    // Bytes per second: one channel of two bytes at 22050 Hz, so 44100. The next two fields, 2
    // bytes per frame and 16 bits per sample, must agree with it.
    w.WriteUInt32(rate * 2);
    w.WriteUInt16(2);
    w.WriteUInt16(16);
    w.WriteString("data");
    w.WriteUInt32(samples * 2);
    for (int i = 0; i < samples; ++i) {
        // The amplitude of 6000 stays well inside the 16-bit range. The value goes through the
        // signed type first so that negative samples keep their two's complement bits: -6000 is
        // written as 59536.
        w.WriteUInt16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::sin(i * hertz * 6.2831853f / rate) * 6000)));
    }
    return w.Take();
}

class AudioControllerTest : public TestSupport::EngineTest {
protected:
    AudioControllerTest() {
        // Set before a controller exists, so the mixer is already silent when the first play opens
        // it.
        Audio::Mixer::SetForceSilent(true);
        // The files have to be in place before a test loads the template. The two SFX items leave
        // out category, volume and loop, so they also exercise the defaults: a sound that does not
        // loop.
        auto root = dataDir.Path() / "res";
        (void)Base::Files::WriteAtomic(root / "Audio/bgm_a.wav", ToneWav(400));
        (void)Base::Files::WriteAtomic(root / "Audio/bgm_b.wav", ToneWav(400, 660.0f));
        (void)Base::Files::WriteAtomic(root / "Audio/click.wav", ToneWav(60, 880.0f));
        (void)Base::Files::WriteAtomic(root / "Audio/broken.wav", std::string_view("not a sound at all"));
        (void)Base::Files::WriteAtomic(root / "Prefabs/Audio/AudioController.json", std::string_view(R"({
            "name": "AudioController",
            "components": [{"type": "AudioController", "items": [
                {"id": "BGM_A", "clip": {"asset": "Audio/bgm_a.wav"}, "category": "music", "loop": true},
                {"id": "BGM_B", "clip": {"asset": "Audio/bgm_b.wav"}, "category": "music", "volume": 0.5,
                 "loop": true},
                {"id": "SFX_Click", "clip": {"asset": "Audio/click.wav"}},
                {"id": "SFX_Broken", "clip": {"asset": "Audio/broken.wav"}}
            ]}]
        })"));
        source = std::make_shared<Engine::DirectoryAssetSource>(root, "test resources");
    }
    // The loop is reset while the template is still set, then the template is cleared. It is
    // static, so if it stayed, Instance would build a controller in the test that expects none.
    ~AudioControllerTest() override {
        Engine::Loop::Reset();
        AudioController::SetTemplate(nullptr);
    }

    // The template must be set before Instance is called, because Instance builds the controller
    // from it. A failed load is reported with EXPECT, since gtest's ASSERT macros cannot be used
    // in a function that returns a value.
    AudioController* MakeController() {
        std::string error;
        auto controllerTemplate =
            Engine::Assets::Load<Engine::Template>(source, "Prefabs/Audio/AudioController", &error);
        EXPECT_TRUE(controllerTemplate) << error;
        AudioController::SetTemplate(controllerTemplate);
        return AudioController::Instance();
    }

    // Waits (real time, bounded) until the condition holds while frames run.
    template <class Condition>
    bool Eventually(Condition condition) {
        // Gives up after 200 rounds of 10 ms, so about two seconds plus the time of the frames.
        // Both the sleep and the tick are needed: the clip advances in real time, and the
        // controller works in frames.
        for (int i = 0; i < 200; ++i) {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Tick();
        }
        // One last check, because the final sleep and frame may have been what fulfilled the
        // condition.
        return condition();
    }

    std::shared_ptr<Engine::AssetSource> source;
};

TEST_F(AudioControllerTest, ControllerIsMadeOnceFromItsTemplateWithItsItems) {
    // Asking whether an instance exists must not create one, unlike Instance itself.
    EXPECT_FALSE(AudioController::DoesInstanceExist());
    AudioController* controller = MakeController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(AudioController::Instance(), controller);
    ASSERT_NE(controller->FindItem("BGM_B"), nullptr);
    EXPECT_FLOAT_EQ(controller->FindItem("BGM_B")->volume, 0.5f);
    EXPECT_TRUE(controller->FindItem("BGM_B")->loop);
    EXPECT_EQ(controller->FindItem("BGM_B")->category, AudioController::Category::Music);
    EXPECT_FALSE(controller->FindItem("SFX_Click")->loop);
    EXPECT_EQ(controller->FindItem("SFX_Click")->category, AudioController::Category::Sound);
    EXPECT_EQ(controller->FindItem("BGM_C"), nullptr);
}

TEST_F(AudioControllerTest, MusicReplacesTheCurrentTrack) {
    MakeController();
    EXPECT_TRUE(AudioController::PlayMusic("BGM_A"));
    EXPECT_TRUE(AudioController::IsPlaying("BGM_A"));
    EXPECT_EQ(AudioController::CurrentMusicId(), "BGM_A");
    EXPECT_TRUE(AudioController::PlayMusic("BGM_B", 1.0f, 0.0f, 0.1f));
    // No frame runs between the call and this check: the old track stops counting as playing as
    // soon as its successor is accepted.
    EXPECT_FALSE(AudioController::IsPlaying("BGM_A"));
    EXPECT_TRUE(AudioController::IsPlaying("BGM_B"));
    EXPECT_EQ(AudioController::CurrentMusicId(), "BGM_B");
    // A looping track goes on past its length.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The track lasts 400 ms and the wait was 500 ms, so it can still be playing only because it
    // loops.
    Tick();
    EXPECT_TRUE(AudioController::IsPlaying("BGM_B"));
    AudioController::StopMusic();
    EXPECT_EQ(AudioController::CurrentMusicId(), "");
}

TEST_F(AudioControllerTest, MusicSwitchOffStopsTheTrackAndRefusesNewOnes) {
    MakeController();
    ASSERT_TRUE(AudioController::PlayMusic("BGM_A"));
    AudioController::SetMusicEnabled(false);
    EXPECT_FALSE(AudioController::IsMusicEnabled());
    EXPECT_FALSE(AudioController::IsPlaying("BGM_A"));
    EXPECT_EQ(AudioController::CurrentMusicId(), "");
    // A refused track returns false and is not kept for later; it has to be requested again once
    // music is back on.
    EXPECT_FALSE(AudioController::PlayMusic("BGM_B"));
    EXPECT_FALSE(AudioController::IsPlaying("BGM_B"));
    AudioController::SetMusicEnabled(true);
    EXPECT_TRUE(AudioController::PlayMusic("BGM_B"));
    EXPECT_TRUE(AudioController::IsPlaying("BGM_B"));
}

TEST_F(AudioControllerTest, SoundPlaysToItsEndAndMuteSilencesIt) {
    MakeController();
    ASSERT_TRUE(AudioController::Play("SFX_Click"));
    EXPECT_TRUE(AudioController::IsPlaying("SFX_Click"));
    // The click lasts 60 ms and does not loop, so it ends by itself well within the wait.
    EXPECT_TRUE(Eventually([] { return !AudioController::IsPlaying("SFX_Click"); }));

    ASSERT_TRUE(AudioController::Play("SFX_Click"));
    AudioController::SetSoundMuted(true);
    EXPECT_TRUE(AudioController::IsSoundMuted());
    // Muting ends the sound that is playing instead of just lowering it, and while muted a new
    // play is refused with false.
    EXPECT_FALSE(AudioController::IsPlaying("SFX_Click"));
    EXPECT_FALSE(AudioController::Play("SFX_Click"));
    AudioController::SetSoundMuted(false);
    EXPECT_TRUE(AudioController::Play("SFX_Click"));
}

TEST_F(AudioControllerTest, DelayedPlaysStartWhenTheirTimeComes) {
    MakeController();
    ASSERT_TRUE(AudioController::PlayMusic("BGM_A", 1.0f, 0.5f));
    ASSERT_TRUE(AudioController::Play("SFX_Click", 1.0f, 0.5f));
    EXPECT_TRUE(AudioController::IsPlaying("BGM_A"));  // waiting counts as playing
    EXPECT_EQ(AudioController::CurrentMusicId(), "BGM_A");
    Tick(10);  // 1/6 s
    EXPECT_TRUE(AudioController::IsPlaying("SFX_Click"));
    // Together with the first ten frames this makes 40, or 2/3 s, which is past the 0.5 s delay.
    // After ten frames (about 0.17 s) both items were still waiting.
    Tick(30);  // past the delay
    EXPECT_TRUE(AudioController::IsPlaying("BGM_A"));
    EXPECT_EQ(AudioController::CurrentMusicId(), "BGM_A");
    EXPECT_TRUE(Eventually([] { return !AudioController::IsPlaying("SFX_Click"); }));
}

TEST_F(AudioControllerTest, UnknownIdsAndUndecodableClipsPlayNothing) {
    MakeController();
    EXPECT_FALSE(AudioController::PlayMusic("BGM_Missing"));
    EXPECT_FALSE(AudioController::Play("SFX_Missing"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "No audio item 'SFX_Missing'"));
    EXPECT_FALSE(AudioController::Play("SFX_Broken"));
    // The second attempt fails like the first but must not log again, which is why the error count
    // below stays at one.
    EXPECT_FALSE(AudioController::Play("SFX_Broken"));
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 1);  // one line per clip, not per play
    EXPECT_FALSE(AudioController::IsPlaying("SFX_Broken"));
}

TEST_F(AudioControllerTest, ItemsPlayOnlyInTheirOwnCategory) {
    MakeController();
    EXPECT_FALSE(AudioController::Play("BGM_A"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "Audio item 'BGM_A' is music, not a sound"));
    EXPECT_FALSE(AudioController::PlayMusic("SFX_Click"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "Audio item 'SFX_Click' is a sound, not music"));
    EXPECT_FALSE(AudioController::IsPlaying("BGM_A"));
    EXPECT_EQ(AudioController::CurrentMusicId(), "");
}

TEST_F(AudioControllerTest, AnUnknownCategoryIsATemplateError) {
    (void)Base::Files::WriteAtomic(dataDir.Path() / "res/Prefabs/Audio/Odd.json", std::string_view(R"({
        "name": "Odd",
        "components": [{"type": "AudioController", "items": [
            {"id": "SFX_Odd", "clip": {"asset": "Audio/click.wav"}, "category": "ambience"}
        ]}]
    })"));
    // The template itself loads without complaint. The category is read only when Instance builds
    // the controller, so the error is logged there, and a controller still comes into being.
    std::string error;
    auto odd = Engine::Assets::Load<Engine::Template>(source, "Prefabs/Audio/Odd", &error);
    ASSERT_TRUE(odd) << error;
    AudioController::SetTemplate(odd);
    ASSERT_NE(AudioController::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "expected \"music\" or \"sound\", not \"ambience\""));
}

TEST_F(AudioControllerTest, WithoutAControllerEveryCallIsQuiet) {
    EXPECT_EQ(AudioController::Instance(), nullptr);
    EXPECT_FALSE(AudioController::PlayMusic("BGM_A"));
    EXPECT_FALSE(AudioController::Play("SFX_Click"));
    EXPECT_FALSE(AudioController::IsPlaying("BGM_A"));
    EXPECT_EQ(AudioController::CurrentMusicId(), "");
    // The setters must also cope with having no controller, and none of these calls may open the
    // mixer.
    AudioController::SetMusicEnabled(false);
    AudioController::SetSoundMuted(true);
    EXPECT_FALSE(Audio::Mixer::IsOpen());
}

TEST_F(AudioControllerTest, DestroyedControllerClosesTheMixer) {
    AudioController* controller = MakeController();
    ASSERT_TRUE(AudioController::PlayMusic("BGM_A"));
    EXPECT_TRUE(Audio::Mixer::IsOpen());
    EXPECT_TRUE(Audio::Mixer::IsSilent());
    Engine::Object::Destroy(controller->GetGameObject());
    Tick();
    EXPECT_FALSE(AudioController::DoesInstanceExist());
    EXPECT_FALSE(Audio::Mixer::IsOpen());
    // The static query still works after its controller is gone and answers false instead of
    // reaching into the destroyed object.
    EXPECT_FALSE(AudioController::IsPlaying("BGM_A"));
}

}  // namespace
}  // namespace AudioTests
