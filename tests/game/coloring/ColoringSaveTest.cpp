/*
 * Checks when colouring progress reaches the disk and what a later visit gets back. The tests
 * paint through the fixture, trigger a save directly, by going back or by pausing the loop, then
 * compare three places: the progress file, the percent in the object's game data and the game
 * save. The path of the progress file is asked of the placed voxel object, so it can be had only
 * while the colouring screen has one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "platform/base/Files.h"
#include "platform/engine/Loop.h"
#include "tests/game/coloring/ColoringScreenFixture.h"

namespace ColoringTests {
namespace {

using State = Content::GameData::ColoringObjectGameData::ColoringCompleteState;

class ColoringSaveTest : public ColoringScreenTest {
protected:
    /// The percent the save file holds for the object, read into a fresh data service.
    int SavedPercent() const {
        // The save is loaded into a service of its own, so a percent that exists only in the
        // client's memory cannot pass for a saved one. The result is -1 when the save does not
        // load or lacks the object, which no real percent equals.
        Content::Service::GameDataService fresh;
        Content::GameData::GameDataSave save;
        if (!save.Load(fresh))
            return -1;
        auto object = fresh.GetColoringObjectGameData(ObjectId);
        return object ? object->CompleteProgress().Value() : -1;
    }
    // Needs a placed object, since Voxels() is dereferenced; take a copy of the path before
    // leaving the screen.
    std::filesystem::path ProgressFile() const { return Voxels()->GetVoxelColoringProgressDataFullPath(); }
    int VoxelCount() const { return static_cast<int>(Voxels()->GetVoxelColoringStructure()->voxels.size()); }
};

TEST_F(ColoringSaveTest, WhatWasColouredIsWrittenWhetherOrNotTheWholePercentMoved) {
    auto object = AddObject(SmallModel());
    ASSERT_TRUE(EnterFromDiorama(object));
    const int n = VoxelCount();
    // A count of voxels after which one more leaves the whole percent as it is.
    int k = 1;
    // Needs a model of more than 100 voxels, because with 100 or fewer each voxel moves the whole
    // percent and no k fits. With n = 144, k = 3 is the first match: 300 / 144 and 400 / 144 both
    // give 2.
    while ((k * 100) / n != ((k + 1) * 100) / n)
        ++k;
    PaintMore(k);
    ASSERT_TRUE(viewModel->SaveCurrentColoringObjectState());
    const int percent = object->CompleteProgress().Value();
    ASSERT_EQ(percent, Voxels()->GetColoringCompleteProgressPercent());

    struct Step {
        const char* what;
        int colour;
        bool writes;
    };
    const Step steps[] = {
        {"one more voxel, the same percent", 1, true},
        {"nothing new", 0, false},
    };
    for (const Step& s : steps) {
        PaintMore(s.colour);
        // Read after painting and before the save, so a difference below can come only from the
        // save.
        const auto before = Base::Files::ReadAll(ProgressFile());
        // The return value tells whether something was written: false here means there was nothing
        // new, not that a write failed.
        EXPECT_EQ(viewModel->SaveCurrentColoringObjectState(), s.writes) << s.what;
        EXPECT_EQ(object->CompleteProgress().Value(), percent) << s.what;
        EXPECT_EQ(Base::Files::ReadAll(ProgressFile()) != before, s.writes) << s.what;
        EXPECT_FALSE(Voxels()->NeedSaveColoringProgress()) << s.what;
    }

    // The next visit shows every voxel coloured before, the one that did not move the percent included.
    viewModel->BackToPrevStateCommand().Execute();
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); }));
    ASSERT_TRUE(EnterFromDiorama(object));
    // The exact fraction is compared, as the percent would hide the loss of one voxel. With n =
    // 144 and k = 3 it is 4 / 144, about 0.028, while 3 / 144 shows the same 2 percent.
    EXPECT_NEAR(Voxels()->GetColoringCompleteProgress(), static_cast<float>(k + 1) / static_cast<float>(n),
                1e-6f);
}

TEST_F(ColoringSaveTest, AFailedWriteIsReportedAndTheObjectStaysUnsavedUntilAWriteWorks) {
    auto object = AddObject(SmallModel());
    ASSERT_TRUE(EnterFromDiorama(object));
    PaintMore(30);
    // A folder where the file belongs: the write cannot replace it.
    std::filesystem::create_directories(ProgressFile() / "blocked");
    EXPECT_FALSE(viewModel->SaveCurrentColoringObjectState());
    EXPECT_TRUE(Voxels()->NeedSaveColoringProgress());
    // The folder has a child, so remove_all is needed. Nothing is painted before the second save:
    // it succeeds on the progress the failed one left pending.
    std::filesystem::remove_all(ProgressFile());
    EXPECT_TRUE(viewModel->SaveCurrentColoringObjectState());
    EXPECT_TRUE(std::filesystem::is_regular_file(ProgressFile()));
    EXPECT_FALSE(Voxels()->NeedSaveColoringProgress());
}

TEST_F(ColoringSaveTest, BackFromNinetyNineToAHundredWritesTheNoticeAndKeepsALaterState) {
    struct Case {
        State before, after;
    };
    const Case cases[] = {{State::NotCompleted, State::FirstCompleteNotice},
                          {State::FirstCompleteNotice, State::FirstCompleteNotice},
                          {State::Completed, State::Completed}};
    for (const Case& c : cases) {
        // The state's number goes into both name and id, giving each case its own template, table
        // row and progress file. With a shared name, a later case would start from the finished
        // progress of the one before.
        auto object = AddObject(SmallModel(), "Model" + std::to_string(static_cast<int>(c.before)),
                                ObjectId + static_cast<int>(c.before));
        object->SetComplteNotice(c.before);
        ASSERT_TRUE(EnterFromDiorama(object));
        // A last argument of 1 leaves the object at 99 percent, and 0 below finishes it.
        Voxels()->AutoColoring(true, false, 1);
        ASSERT_TRUE(viewModel->SaveCurrentColoringObjectState());
        EXPECT_EQ(object->CompleteProgress().Value(), 99);
        // No save is called after this step, so the hundred and the notice must come from leaving
        // the screen.
        Voxels()->AutoColoring(true, false, 0);
        viewModel->BackToPrevStateCommand().Execute();
        ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); }));
        EXPECT_EQ(object->CompleteProgress().Value(), 100);
        EXPECT_EQ(object->CurrColoringCompleteState(), c.after);
    }
}

TEST_F(ColoringSaveTest, APauseWritesTheObjectBeforeTheGameIsSavedAndNothingBetweenPlays) {
    auto object = AddObject(SmallModel());
    ASSERT_TRUE(EnterFromDiorama(object));
    PaintMore(VoxelCount() / 2);
    Engine::Loop::SetPaused(true);
    Engine::Loop::SetPaused(false);
    EXPECT_TRUE(std::filesystem::is_regular_file(ProgressFile()));
    EXPECT_EQ(object->CompleteProgress().Value(), Voxels()->GetColoringCompleteProgressPercent());
    // The save written on that pause already holds the percent.
    EXPECT_EQ(SavedPercent(), object->CompleteProgress().Value());

    // Copied now because the placed object is gone after going back, and ProgressFile() needs it.
    const std::filesystem::path file = ProgressFile();
    viewModel->BackToPrevStateCommand().Execute();
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); }));
    // With the file removed, a write by the pause below would show as a new file.
    std::filesystem::remove(file);
    Engine::Loop::SetPaused(true);
    Engine::Loop::SetPaused(false);
    EXPECT_FALSE(viewModel->SaveCurrentColoringObjectState());
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace ColoringTests
