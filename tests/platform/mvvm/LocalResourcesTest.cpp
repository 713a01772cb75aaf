/*
 * Loads assets and scenes from a temporary resource folder and runs routines through an executor.
 * The fixture writes one scene and one prefab file and then points the engine's resource root at
 * them. Asset loads are finished when the call returns, even in their asynchronous form, while
 * scene loads need engine ticks and report through a result that can be polled or listened to. In
 * the executor test, recorded frame numbers show when each routine ran.
 */
#include "platform/mvvm/LocalResources.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/base/Files.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/mvvm/RoutineExecutor.h"
#include "tests/support/EngineTest.h"

namespace {

using Mvvm::LoadState;

class LocalResourcesTest : public TestSupport::EngineTest {
protected:
    LocalResourcesTest() {
        // Stored with a .json extension but asked for without it: "Prefabs/Box" finds
        // Prefabs/Box.json under the root.
        Base::Files::WriteAtomic(resources / "Scenes" / "Small.json",
                                 R"({"scene": "Small", "objects": [{"name": "Thing"}]})");
        Base::Files::WriteAtomic(resources / "Prefabs" / "Box.json", R"({"name": "Box"})");
        Engine::Resources::SetRoot(resources.Path());
    }

    // Declared before the loader, so it is destroyed after it.
    TestSupport::TempDir resources;
    Mvvm::LocalResources local;
};

TEST_F(LocalResourcesTest, LoadsAssetsByPathOrNothing) {
    auto box = local.LoadAsset<Engine::Template>("Prefabs/Box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Name(), "Box");
    // A missing asset gives an empty handle, not an exception; the asynchronous form below reports
    // a failure instead.
    EXPECT_FALSE(local.LoadAsset<Engine::Template>("Prefabs/Missing"));
    // The forms the game writes paths in, a file extension included, name the same resource.
    for (std::string_view path : {"Prefabs/Box.prefab", "Prefabs/Box.prefab.json", "Prefabs/Box."})
        EXPECT_EQ(local.LoadAsset<Engine::Template>(path), box) << path;
    // Dropping the extension must not make an absent resource resolve.
    EXPECT_FALSE(local.LoadAsset<Engine::Template>("Prefabs/Missing.prefab"));
}

TEST_F(LocalResourcesTest, AScenePathWithItsFileExtensionLoadsTheScene) {
    Tick();
    Mvvm::SceneLoadingResult result = local.LoadSceneAsync("Small.unity", Engine::LoadSceneMode::Additive);
    Tick(3);
    ASSERT_TRUE(result.IsDone());
    EXPECT_EQ(result.State(), LoadState::Completed) << result.ErrorMessage();
    ASSERT_TRUE(result.Result());
    EXPECT_EQ(result.Result()->Name(), "Small");
}

TEST_F(LocalResourcesTest, AnAsynchronousAssetLoadHoldsTheAssetOrFailsWithTheReason) {
    auto box = local.LoadAssetAsync<Engine::Template>("Prefabs/Box");
    // No Tick has run since the call, so the result is already done on return.
    ASSERT_TRUE(box.IsDone());
    ASSERT_TRUE(box.Result());
    EXPECT_EQ(box.Result()->Name(), "Box");

    auto missing = local.LoadAssetAsync<Engine::Template>("Prefabs/Missing");
    ASSERT_TRUE(missing.IsDone());
    EXPECT_TRUE(missing.Exception());
    // The message has to name the path that was asked for.
    EXPECT_NE(missing.ErrorMessage().find("Prefabs/Missing"), std::string::npos) << missing.ErrorMessage();
}

TEST_F(LocalResourcesTest, ASceneLoadHeldBackWaitsAtActivationReadyUntilAllowed) {
    Tick();
    Mvvm::SceneLoadingResult result = local.LoadSceneAsync("Small", Engine::LoadSceneMode::Additive);
    std::vector<LoadState> states;
    result.OnStateChanged([&](LoadState s) { states.push_back(s); });
    // Has to be set before the ticks: left alone, a load of this scene completes within three
    // frames, as an earlier test shows.
    result.SetAllowSceneActivation(false);
    Tick(3);
    EXPECT_EQ(result.State(), LoadState::SceneActivationReady);
    EXPECT_FALSE(result.IsDone());
    // While held back, the scene cannot be found by name yet, and progress rests at 0.9; it
    // reaches 1.0 only with completion.
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Small"), nullptr);
    EXPECT_FLOAT_EQ(result.Progress(), 0.9f);

    result.SetAllowSceneActivation(true);
    Tick(2);
    ASSERT_TRUE(result.IsDone());
    EXPECT_EQ(states, (std::vector<LoadState>{LoadState::SceneActivationReady, LoadState::Completed}));
    EXPECT_FLOAT_EQ(result.Progress(), 1.0f);
    ASSERT_TRUE(result.Result());
    EXPECT_EQ(result.Result()->Name(), "Small");
    EXPECT_TRUE(result.Result()->IsLoaded());
}

TEST_F(LocalResourcesTest, AMissingSceneFailsWithTheEnginesError) {
    Tick();
    Mvvm::SceneLoadingResult result = local.LoadSceneAsync("Nowhere", Engine::LoadSceneMode::Additive);
    Tick(3);
    // The call itself does not throw; the failure arrives through the result after some frames.
    ASSERT_TRUE(result.IsDone());
    EXPECT_EQ(result.State(), LoadState::Failed);
    EXPECT_FALSE(result.ErrorMessage().empty());
}

// Records the frame before waiting, so n entries stand for n consecutive frames. The vector is a
// reference and must outlive the routine.
Engine::Routine Count(std::vector<std::int64_t>& frames, int n) {
    for (int i = 0; i < n; ++i) {
        frames.push_back(Engine::Time::GetFrameCount());
        co_await Engine::NextFrame{};
    }
}

TEST_F(LocalResourcesTest, TheRoutineExecutorRunsAtOnceOnTheMainThreadAndNextFrameFromOthers) {
    Tick();
    Mvvm::RoutineExecutor executor;
    std::vector<std::int64_t> here, there;
    executor.RunOnCoroutine(Count(here, 3));
    // The first step ran inside RunOnCoroutine, still in frame 1.
    EXPECT_EQ(here, (std::vector<std::int64_t>{1}));
    std::thread worker([&] { executor.RunOnCoroutine(Count(there, 2)); });
    worker.join();
    // After the join the routine has been handed over but not begun; it waits for the main
    // thread's next frame.
    EXPECT_TRUE(there.empty());
    // Its routines survive a single-mode scene load.
    Engine::SceneManager::LoadScene("Small");
    // Frames 2 and 3: the first routine adds its remaining two entries, and the worker's starts in
    // frame 2 and ends with {2, 3}.
    Tick(2);
    EXPECT_EQ(here, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(there, (std::vector<std::int64_t>{2, 3}));
}

}  // namespace
